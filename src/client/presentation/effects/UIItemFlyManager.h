#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/reflection/Macros.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneSingleton.h"

namespace ostrel {

class Camera;
class IOstrelPlayable;
class SortingGroupModifier;
class UIFlyItem;

/// Flies the icons of a reward to the counter or button that receives it, and has that react as they land.
class UIItemFlyManager : public Component, public SceneSingleton<UIItemFlyManager> {
    OSTREL_OBJECT(UIItemFlyManager, Component)
public:
    OSTREL_NESTED_ENUM(TargetType, Diamond, Gold, Exp, Material, Heart, Handbook, Custom, HeathyPoint, HealtyValue,
                       DailyMissionRewardBalloon, MailRewardShoppingBox);

    struct RewardTargetConfig {
        /// Plays what every landing plays, and before that what only the first of a flight does.
        void PlayArrival(bool first) const;

        TargetType type = TargetType::Diamond;
        Weak<SceneObject> targetTransform;
        Ref<Sprite> icon;
        List<Weak<SceneObject>> firstExtraPlayable;
        List<Weak<SceneObject>> playable;
        /// Lift the target above the panel that a flight starts from.
        List<Weak<SortingGroupModifier>> sortingModifiers;

        OSTREL_STRUCT(type, targetTransform, icon, firstExtraPlayable, playable, sortingModifiers)

        List<Weak<IOstrelPlayable>> firstExtraOstrelPlayables;
        List<Weak<IOstrelPlayable>> ostrelPlayables;
    };

    static constexpr int MaxIconCount = 10;

    /// The drawing order of the canvas on or above an object; 0 when there is none.
    static int CanvasOrderOf(const SceneObject* node);
    /// What to call when an icon lands. It does nothing once the manager is gone.
    Action ArrivalEffects(TargetType type, bool first);

    /// Null for a type that the scene has no target for.
    const RewardTargetConfig* GetTarget(TargetType type) const { return targetTransformDic.Find(type); }
    void SetTargetIcon(TargetType type, Ref<Sprite> icon);

    /// From a point of the screen where the map shows what was earned, under the boxes that open over the map.
    /// Only materials and handbook entries show `iconName`.
    void DoItemFly(Vector2 startPosition, TargetType targetType, const std::string& iconName, int count);
    /// From where a point of the map is on the screen now.
    void DoItemFlyWorldPos(Vector3 startPosition, TargetType targetType, const std::string& iconName, int count,
                           float delay = 0);

    /// A copy of the template on the layer of the icons that fly from a panel.
    Ref<UIFlyItem> CreateIcon(const SceneObject& source) const { return CreateIcon(source, flyItemParent.Get()); }
    /// Keeps the target lifted until `delay` seconds after the next landing.
    void StartFly(TargetType type, float delay);
    void OnItemReachTarget(TargetType type, double delta);

    Event<TargetType, double> ItemReachTarget;

    /// Where the scene names none, the map's camera and that of `flyItemParent`.
    Weak<Camera> mainCamera;
    Weak<Camera> uiCamera;
    /// Icons that fly from a panel go into `flyItemParent`, above every box, and those that fly from the map into
    /// `mapFlyItemParent` (or `flyItemParent` where none is named), under the boxes that open over the map.
    Weak<SceneObject> flyItemParent;
    Weak<SceneObject> mapFlyItemParent;

private:
    void OnCreate() override { SetInstance(this); }
    void OnStart() override;
    void OnDisable() override { SetInstance(nullptr); }

    Ref<UIFlyItem> CreateIcon(const SceneObject& source, SceneObject* parent) const;
    Routine FlyLater(Vector2 startPosition, TargetType targetType, std::string iconName, int count, float delay);
    void RestoreOrder(TargetType type) const;
    Routine RestoreOrderLater(TargetType type);

    List<RewardTargetConfig> rewardTarget;
    Ref<SceneObject> genericTemplate;
    /// Between the starts of two icons.
    float timeOffset = 0.05f;

    Dictionary<TargetType, RewardTargetConfig> targetTransformDic;
    Dictionary<TargetType, int> modifierOrderDic;
    float modifierDelay = 0;
    Dictionary<TargetType, RoutineHandle> modifierTask;
};

} // namespace ostrel
