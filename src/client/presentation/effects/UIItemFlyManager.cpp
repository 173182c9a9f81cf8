/*
 * Sends icons to reward targets and puts the targets' drawing order back afterwards. OnStart
 * indexes the targets by type and notes the order of their canvases. DoItemFly spawns icons that
 * set off one after another; each landing calls OnItemReachTarget and then plays the target's
 * effects. OnItemReachTarget raises the event and, for a target with sorting modifiers, restores
 * the noted order at once or after modifierDelay.
 */
#include "client/presentation/effects/UIItemFlyManager.h"

#include "client/presentation/effects/IconSprite.h"
#include "client/presentation/effects/UIFlyItem.h"
#include "client/presentation/playables/IOstrelPlayable.h"
#include "client/presentation/screens/CanvasSortingGroup.h"
#include "engine/core/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/utility/MathUtility.h"

namespace ostrel {

namespace {

constexpr float shortestDelay = 0.001f;

List<Weak<IOstrelPlayable>> PlayablesOn(const List<Weak<SceneObject>>& holders) {
    List<Weak<IOstrelPlayable>> playables;
    for (const Weak<SceneObject>& holder : holders) {
        playables.AddRange(holder->FindAll<IOstrelPlayable>());
    }
    return playables;
}

void PlayAll(const List<Weak<IOstrelPlayable>>& playables) {
    for (const Weak<IOstrelPlayable>& playable : playables) {
        playable->Play();
    }
}

} // namespace

OSTREL_REFLECT(UIItemFlyManager) {
    OSTREL_FIELDS(mainCamera, uiCamera, flyItemParent, mapFlyItemParent, rewardTarget, genericTemplate, timeOffset);
}

void UIItemFlyManager::RewardTargetConfig::PlayArrival(bool first) const {
    if (first) {
        PlayAll(firstExtraOstrelPlayables);
    }
    PlayAll(ostrelPlayables);
}

int UIItemFlyManager::CanvasOrderOf(const SceneObject* node) {
    // A null object counts like one without a canvas.
    const Ref<Canvas> canvas = node ? node->FindInParents<Canvas>() : nullptr;
    return canvas ? canvas->SortingOrder() : 0;
}

Action UIItemFlyManager::ArrivalEffects(TargetType type, bool first) {
    // The target is looked up when the icon lands, not here, so the type must have one by then.
    return Action(this, [this, type, first] { targetTransformDic.At(type).PlayArrival(first); });
}

void UIItemFlyManager::OnStart() {
    if (!mainCamera) {
        mainCamera = Camera::Main();
    }
    if (!uiCamera) {
        uiCamera = Canvas::CameraOf(*flyItemParent);
    }
    // Taken as a copy, so rewardTarget stays as configured. The lists have to be filled before Add
    // stores the entry.
    for (RewardTargetConfig target : rewardTarget) {
        // Searched only once: playables that join a holder later are not played.
        target.firstExtraOstrelPlayables = PlayablesOn(target.firstExtraPlayable);
        target.ostrelPlayables = PlayablesOn(target.playable);
        targetTransformDic.Add(target.type, target);
        // RestoreOrder returns to this value, so it has to be read while the target is not lifted.
        modifierOrderDic.Add(target.type, CanvasOrderOf(target.targetTransform.Get()));
    }
}

void UIItemFlyManager::SetTargetIcon(TargetType type, Ref<Sprite> icon) {
    // Flights already under way keep their old icon, as DoItemFly picks the sprite at the start.
    if (RewardTargetConfig* target = targetTransformDic.Find(type)) {
        target->icon = std::move(icon);
    }
}

void UIItemFlyManager::DoItemFlyWorldPos(Vector3 startPosition, TargetType targetType, const std::string& iconName,
                                         int count, float delay) {
    // The screen point is fixed before the delay, so a camera that moves meanwhile does not shift
    // the start.
    StartRoutine(FlyLater(mainCamera->WorldToScreen(startPosition), targetType, iconName, count, delay));
}

// The name is passed by value because the routine can outlive the caller's string.
Routine UIItemFlyManager::FlyLater(Vector2 startPosition, TargetType targetType, std::string iconName, int count,
                                   float delay) {
    if (delay > 0) {
        co_await Seconds(delay);
    }
    DoItemFly(startPosition, targetType, iconName, count);
}

void UIItemFlyManager::DoItemFly(Vector2 startPosition, TargetType targetType, const std::string& iconName, int count) {
    const RewardTargetConfig* target = GetTarget(targetType);
    // Leaves before StartFly, so a call that flies nothing does not cancel a pending restoration.
    if (!target || count <= 0) {
        return;
    }
    const Vector3 goal = target->targetTransform->Position();
    // Takes its depth from the target, so the icons fly in the target's plane.
    const Vector3 start(uiCamera->ScreenToWorld(startPosition).XY(), goal.z);
    const bool named = !iconName.empty() && (targetType == TargetType::Handbook || targetType == TargetType::Material);
    const Ref<Sprite> sprite = named ? IconSprite(iconName) : target->icon;

    SceneObject* parent = mapFlyItemParent ? mapFlyItemParent.Get() : flyItemParent.Get();
    // Handing back the current delay leaves it unchanged; what counts here is that a pending
    // restoration is stopped.
    StartFly(targetType, modifierDelay);
    // A count of 25 still shows 10 icons, and with timeOffset at 0.05 the last sets off after 0.45
    // seconds.
    for (int i = 0; i < std::min(count, MaxIconCount); ++i) {
        const Ref<UIFlyItem> icon = CreateIcon(*genericTemplate, parent);
        icon->indexOffset = 0;
        icon->delayTime = timeOffset * static_cast<float>(i);
        icon->targetType = targetType;
        // With enablePrepare set, the icons keep the full scale that CreateIcon gave them.
        icon->StartFlyingFromUI2UI(start, goal, ArrivalEffects(targetType, i == 0), true);
        icon->SetIcon(sprite, false);
    }
}

Ref<UIFlyItem> UIItemFlyManager::CreateIcon(const SceneObject& source, SceneObject* parent) const {
    const Ref<SceneObject> icon = source.Instantiate(parent);
    icon->SetLocalScale(MathUtility::One2);
    return icon->Find<UIFlyItem>();
}

void UIItemFlyManager::StartFly(TargetType type, float delay) {
    modifierTask.Take(type).Stop();
    // One delay serves all types: the latest StartFly decides it for whichever target is reached
    // next.
    modifierDelay = delay;
}

void UIItemFlyManager::OnItemReachTarget(TargetType type, double delta) {
    // Raised before the checks, so listeners also hear of landings on types without a target or
    // modifiers.
    ItemReachTarget(type, delta);
    const RewardTargetConfig* target = GetTarget(type);
    if (!target || target->sortingModifiers.IsEmpty()) {
        return;
    }
    if (MathUtility::Approximately(modifierDelay, 0, shortestDelay)) {
        return RestoreOrder(type);
    }
    // Each landing restarts the wait. With a delay of 0.5 and landings at 1.0 and 1.2 seconds, the
    // order returns at 1.7, after the last icon.
    modifierTask.Take(type).Stop();
    modifierTask.Set(type, StartRoutine(RestoreOrderLater(type)));
}

void UIItemFlyManager::RestoreOrder(TargetType type) const {
    for (const Weak<SortingGroupModifier>& modifier : targetTransformDic.At(type).sortingModifiers) {
        modifier->ApplySortingOrder(modifierOrderDic.At(type));
    }
}

Routine UIItemFlyManager::RestoreOrderLater(TargetType type) {
    co_await Seconds(modifierDelay);
    RestoreOrder(type);
}

} // namespace ostrel
