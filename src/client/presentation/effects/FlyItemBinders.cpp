/*
 * Turns a model's event into a flight of icons across the interface. The base binder finds the
 * target, launches the icons one after another and reports the first landing to the model. Its two
 * subclasses decide where the icons go, how they look and what the target does when one arrives.
 * For each trigger the target is looked up first, and only then is any icon prepared, so the
 * preparation can count on it.
 */
#include "client/presentation/effects/FlyItemBinders.h"

#include "client/presentation/effects/IconSprite.h"
#include "client/presentation/effects/UIFlyItem.h"
#include "client/presentation/playables/IOstrelPlayable.h"
#include "client/presentation/playables/ParticleHelper.h"
#include "client/presentation/screens/CanvasSortingGroup.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"
#include "framework/binding/BindingUtility.h"
#include "framework/utility/MathUtility.h"

namespace ostrel {

namespace {

constexpr float shortestDelay = 0.001f;

// Draws points in the surrounding cube until one lies within the sphere, which keeps them evenly
// spread. About half the draws succeed.
Vector3 RandomPointInUnitSphere() {
    Random& random = App().Rng();
    while (true) {
        const Vector3 point{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        if (SquaredLength(point) <= 1) {
            return point;
        }
    }
}

} // namespace

OSTREL_REFLECT(FlyItemBinder) {
    OSTREL_FIELDS(sourcePath, numberPath, callbackPath, collectionIconPath, iconTemplate, positionRange, holdSpan,
                  endFx, minNumber, maxNumber, inverse, ignoreInactive, delayTime, playables, modifierDelay,
                  collectionIconName);
    OSTREL_WRITE_ONLY(TriggerEvent);
    OSTREL_READ_WRITE(Number, FlyDone, CollectionIconName);
}

void FlyItemBinder::CreateBinding() {
    // The upper end of an integer range is excluded, hence the 1 added: 2 and 4 give 2, 3 or 4.
    // The draw comes before the bindings, so that a bound number replaces it.
    number = App().Rng().Range(minNumber, maxNumber + 1);
    BindIfSet(sourcePath, *this, "TriggerEvent");
    BindIfSet(numberPath, *this, "Number");
    BindTarget();
    if (!callbackPath.empty()) {
        // This binding is kept because `SetFlyDone` writes back through it.
        flyDoneBinding = Bind(callbackPath, "FlyDone");
    }
    BindIfSet(collectionIconPath, *this, "CollectionIconName");
}

void FlyItemBinder::OnDestroy() {
    // Takes the handler off the event, which may live longer than this binder.
    SetTriggerEvent(nullptr);
    Binder::OnDestroy();
}

void FlyItemBinder::SetTriggerEvent(Ref<BooleanEvent> value) {
    if (triggerEvent) {
        triggerEvent->Remove(this, &FlyItemBinder::SetTrigger);
    }
    triggerEvent = std::move(value);
    if (triggerEvent) {
        triggerEvent->Add(this, &FlyItemBinder::SetTrigger);
    }
}

void FlyItemBinder::SetFlyDone(bool value) {
    // The old value is compared, so only a real change reaches the model. Without a bound binding
    // the value is just stored.
    if (std::exchange(flyDone, value) != value && flyDoneBinding && flyDoneBinding->IsBound()) {
        flyDoneBinding->UpdateSource();
    }
}

void FlyItemBinder::SetTrigger(bool value) {
    if (!value || (ignoreInactive && !Node().IsActiveInHierarchy())) {
        return;
    }
    const Ref<UIItemFlyManager> manager = UIItemFlyManager::Instance();
    const Ref<SceneObject> target = manager ? TargetObject(*manager) : nullptr;
    if (!target) {
        return;
    }
    // Clearing the flag first makes the next landing count as a change. Of three icons, the first
    // to land sets it without a delay, and the other two then change nothing.
    SetFlyDone(false);
    for (int i = 0; i < number; ++i) {
        Launch(i, *target, *manager);
    }
}

void FlyItemBinder::Launch(int index, const SceneObject& target, UIItemFlyManager& manager) {
    const Ref<UIFlyItem> icon = manager.CreateIcon(*iconTemplate);
    icon->indexOffset = static_cast<float>(index);
    // With a span of 0.1 the icons start at 0, 0.1 and 0.2 seconds.
    icon->delayTime = holdSpan * icon->indexOffset;

    // The icon may outlive this panel, so the target's part of the landing does not depend on the binder.
    const Action targetEffects = Prepare(*icon, manager);
    const Action ownEffects(this, &FlyItemBinder::PlayAnimation);
    const Action landing = [targetEffects, ownEffects] {
        targetEffects();
        ownEffects();
    };
    // An inverse flight starts exactly at the target; only a flight from the widget has its start
    // scattered.
    if (inverse) {
        icon->StartFlyingFromUI2UI(target.Position(), Node().Position(), landing, true);
    } else {
        const Vector3 start = Node().Position() + RandomPointInUnitSphere() * positionRange;
        icon->StartFlyingFromUI2UI(start, target.Position(), landing, true);
    }
}

void FlyItemBinder::PlayAnimation() {
    for (const Weak<SceneObject>& holder : playables) {
        holder->Find<IOstrelPlayable>()->Play();
    }
    ParticleHelper::PlayFx(endFx.Get());
    // An inactive widget, an absent binding or a delay of nearly nothing reports at once instead
    // of through a timer.
    if (flyDoneBinding && Node().IsActiveInHierarchy() && !MathUtility::Approximately(delayTime, 0, shortestDelay)) {
        CallAfter(delayTime, &FlyItemBinder::ReportDone);
    } else {
        ReportDone();
    }
}

OSTREL_REFLECT(UIFlyItemBinder) {
    OSTREL_FIELDS(textPath, targetTypePath, targetType, textStr);
    OSTREL_WRITE_ONLY(Text);
    OSTREL_READ_WRITE(TargetType);
}

void UIFlyItemBinder::BindTarget() {
    BindIfSet(textPath, *this, "Text");
    BindIfSet(targetTypePath, *this, "TargetType");
}

Ref<SceneObject> UIFlyItemBinder::TargetObject(const UIItemFlyManager& manager) const {
    const UIItemFlyManager::RewardTargetConfig* target = manager.GetTarget(targetType);
    return target ? target->targetTransform : nullptr;
}

Action UIFlyItemBinder::Prepare(UIFlyItem& icon, UIItemFlyManager& manager) {
    // `SetTrigger` has already found an entry for this type through `TargetObject`, so there is
    // one to dereference.
    const UIItemFlyManager::RewardTargetConfig& target = *manager.GetTarget(targetType);
    icon.targetType = targetType;
    if (icon.text) {
        icon.text->SetText(textStr);
    }
    // The target's own icon takes precedence over the one named by the binder.
    if (target.icon) {
        icon.SetIcon(target.icon, true);
    } else {
        icon.SetIcon(IconSprite(CollectionIconName()), false);
    }

    manager.StartFly(targetType, modifierDelay);
    for (const Weak<SortingGroupModifier>& modifier : target.sortingModifiers) {
        // With the widget's canvas at 20 and a modifier value of 5, the order passed is 20 + 100 -
        // 5 = 115.
        modifier->ApplySortingOrder(UIItemFlyManager::CanvasOrderOf(&Node()) + orderOffset - modifier->value);
    }
    return manager.ArrivalEffects(targetType, false);
}

OSTREL_REFLECT(CustomUIFlyItemBinder) {
    OSTREL_FIELDS(targetPath, target, targetName, bindDataContext);
    OSTREL_READ_WRITE(Target);
}

Ref<SceneObject> CustomUIFlyItemBinder::TargetObject(const UIItemFlyManager&) const {
    // A set target wins over the name; with neither, nothing flies.
    if (target || targetName.empty()) {
        return target ? &target->Node() : nullptr;
    }
    // The search climbs from the parent, so the nearest object with a match wins when several have
    // one.
    for (Ref<SceneObject> scope = Node().Parent(); scope; scope = scope->Parent()) {
        if (Ref<SceneObject> found = scope->FindChild(targetName)) {
            return found;
        }
    }
    return nullptr;
}

Action CustomUIFlyItemBinder::Prepare(UIFlyItem& icon, UIItemFlyManager& manager) {
    icon.targetType = UIItemFlyManager::TargetType::Custom;
    // Without a name the icon is left as its template made it.
    if (!CollectionIconName().empty()) {
        icon.SetIcon(IconSprite(CollectionIconName()), false);
    }
    if (bindDataContext) {
        icon.Node().Find<IDataContext>()->SetSource(BindingUtility::FindDataContext(Node())->Source());
    }
    manager.StartFly(icon.targetType, modifierDelay);
    if (target || targetName.empty()) {
        return nullptr;
    }
    // Held weakly, since the object may be destroyed while the icon is in the air; the landing
    // then plays nothing.
    const Weak<SceneObject> named = TargetObject(manager);
    return [named] {
        if (const Ref<IOstrelPlayable> playable = named ? named->Find<IOstrelPlayable>() : nullptr) {
            playable->Play();
        }
    };
}

} // namespace ostrel
