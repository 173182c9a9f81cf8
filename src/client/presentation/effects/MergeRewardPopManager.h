#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/SceneSingleton.h"
#include "gamedata/Enums.h"

namespace ostrel {

class Camera;

/// Pops up an icon and a number over the place where the player has gained something. Each pop removes itself.
class MergeRewardPopManager : public Component, public SceneSingleton<MergeRewardPopManager> {
    OSTREL_OBJECT(MergeRewardPopManager, Component)
public:
    /// Over a point of the map. The pops of one event share an `index`, from 0, and so come one after another.
    void DoRewardPop(ItemType type, int value, Vector3 targetPosition, int& index);
    /// In the middle of the screen.
    void DoRewardPop(ItemType type, int value, int& index);
    /// For a change of what each visitor pays.
    void DoGoldPlusChangePop(int value, Vector3 targetPosition);

private:
    /// None stands for the middle of the screen.
    using Place = std::optional<Vector3>;

    void OnStart() override;

    void QueueRewardPop(ItemType type, int value, Place place, int& index);
    Routine PopReward(ItemType type, int value, Place place, float delay);
    Routine PopGoldChange(int value, Vector3 place);
    Ref<SceneObject> CreatePop(const SceneObject& source, Place place) const;
    const Ref<Sprite>& SpriteOf(ItemType type) const;

    Ref<SceneObject> popTemplate;
    /// These two show the number in their last text.
    Ref<SceneObject> popGoldPlusAddString;
    Ref<SceneObject> popGoldMinusString;
    /// Pops over the map go into `content`, those in the middle of the screen into `middleContent` (or `content`
    /// where none is named): the first belong under the boxes that open over the map, the second above them.
    Weak<SceneObject> content;
    Weak<SceneObject> middleContent;
    /// Where the scene names none, the map's camera and that of `content`.
    Weak<Camera> mainCamera;
    Weak<Camera> uiCamera;
    Ref<Sprite> goldSprite;
    Ref<Sprite> healthySprite;
    Ref<Sprite> ecologySprite;
    Ref<Sprite> displayZoneExpSprite;
    float delayTime = 0.2f;
    Vector3 positionOffset{0, 0.5f, 0};
};

} // namespace ostrel
