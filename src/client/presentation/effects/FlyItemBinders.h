#pragma once

#include "client/presentation/effects/UIItemFlyManager.h"
#include "client/presentation/playables/BooleanEvent.h"
#include "framework/binding/Binder.h"

namespace ostrel {

class ParticleEffect;

/// Base of the binders that fly icons from their widget when a model's event fires, and report the landing back.
class FlyItemBinder : public Binder {
    OSTREL_OBJECT(FlyItemBinder, Binder)
public:
    /// False does nothing.
    void SetTrigger(bool value);
    void DoFly() { SetTrigger(true); }

    void SetTriggerEvent(Ref<BooleanEvent> value);
    int Number() const { return number; }
    void SetNumber(int value) { number = value; }
    /// False from each trigger to its first landing. A change is written to the model.
    bool FlyDone() const { return flyDone; }
    void SetFlyDone(bool value);
    const std::string& CollectionIconName() const { return collectionIconName; }
    void SetCollectionIconName(std::string value) { collectionIconName = std::move(value); }

protected:
    /// Binds what says where the icons go.
    virtual void BindTarget() = 0;
    /// Null when there is nowhere to fly.
    virtual Ref<SceneObject> TargetObject(const UIItemFlyManager& manager) const = 0;
    /// Readies an icon and its target, and answers what the target does when that icon lands.
    virtual Action Prepare(UIFlyItem& icon, UIItemFlyManager& manager) = 0;

    /// How long the target stays lifted after a landing.
    float modifierDelay = 0;

private:
    void CreateBinding() override;
    void OnDestroy() override;

    void Launch(int index, const SceneObject& target, UIItemFlyManager& manager);
    void PlayAnimation();
    void ReportDone() { SetFlyDone(true); }

    std::string sourcePath;
    std::string numberPath;
    std::string callbackPath;
    std::string collectionIconPath;
    Ref<SceneObject> iconTemplate;
    /// How far from the widget an icon may start.
    float positionRange = 0;
    /// Between the starts of two icons.
    float holdSpan = 0;
    Weak<ParticleEffect> endFx;
    /// The count is drawn from these, both included, unless it is bound.
    int minNumber = 1;
    int maxNumber = 1;
    /// Flies from the target to the widget.
    bool inverse = false;
    bool ignoreInactive = false;
    /// From a landing to `FlyDone`.
    float delayTime = 0;
    List<Weak<SceneObject>> playables;

    int number = 0;
    bool flyDone = false;
    std::string collectionIconName;
    Ref<BooleanEvent> triggerEvent;
    Ref<Binding> flyDoneBinding;
};

/// Flies to one of the manager's targets, which it lifts above its own panel meanwhile.
class UIFlyItemBinder : public FlyItemBinder {
    OSTREL_OBJECT(UIFlyItemBinder, FlyItemBinder)
public:
    static constexpr int orderOffset = 100;

    void SetText(Value value) { textStr = value.ToString(); }
    UIItemFlyManager::TargetType TargetType() const { return targetType; }
    void SetTargetType(UIItemFlyManager::TargetType value) { targetType = value; }

private:
    void BindTarget() override;
    Ref<SceneObject> TargetObject(const UIItemFlyManager& manager) const override;
    Action Prepare(UIFlyItem& icon, UIItemFlyManager& manager) override;

    std::string textPath;
    std::string targetTypePath;
    UIItemFlyManager::TargetType targetType = UIItemFlyManager::TargetType::Diamond;
    std::string textStr;
};

/// Flies to the object of any component, or to one that the panel holding the widget names.
class CustomUIFlyItemBinder : public FlyItemBinder {
    OSTREL_OBJECT(CustomUIFlyItemBinder, FlyItemBinder)
public:
    Ref<Component> Target() const { return target; }
    void SetTarget(Ref<Component> value) { target = value; }

private:
    void BindTarget() override { BindIfSet(targetPath, *this, "Target"); }
    Ref<SceneObject> TargetObject(const UIItemFlyManager&) const override;
    Action Prepare(UIFlyItem& icon, UIItemFlyManager& manager) override;

    std::string targetPath;
    Weak<Component> target;
    /// Without a target, the path of one sought from each object above the widget when the icons fly: a template
    /// that a list copies cannot name what lies outside it. That object plays as each icon lands.
    std::string targetName;
    /// Gives each icon the widget's model.
    bool bindDataContext = false;
};

} // namespace ostrel
