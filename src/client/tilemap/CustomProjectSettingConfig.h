#pragma once

#include "client/tilemap/Tiles.h"
#include "engine/scene/SceneObject.h"

namespace ostrel {

// What a drop does on unusable ground, on an item that cannot move, on one of several cells, and on any other.
OSTREL_ENUM(OnInteractionPutableNot, Return, PutNearestEmpty);
OSTREL_ENUM(OnInteractionStatic, Return, PutNearestEmpty);
OSTREL_ENUM(OnInteractionMutiShape, Return, PutNearestEmpty);
OSTREL_ENUM(OnInteractionMergeFail, Return, PutNearestEmpty, Exchange, ShovePut);

/// How a dragged item follows the pointer. Distances are in world units, and speeds by the second.
struct DragArgs {
    /// From the pointer to the item's foot.
    Vector3 dragOffest;
    float beginDragDistance = 0;
    /// A slower pointer lets the item snap to a cell, once it is within `dragFollowSwitchDistance` of its centre.
    float fingerMinMoveSpeed = 0;
    float dragFollowSwitchDistance = 0;
    float absorbSpeed = 0;
    float dragFollowSpeed = 0;
    OSTREL_STRUCT(dragOffest, beginDragDistance, fingerMinMoveSpeed, dragFollowSwitchDistance, absorbSpeed,
                  dragFollowSpeed)
};

/// How keepers skip the middle of a long way.
struct TansmitData {
    bool openTransmit = false;
    /// The shortest way that is not walked whole.
    float transmitDistance = 0;
    /// How far before the goal the keeper shows again.
    float transmitTargertDistance = 0;
    /// The seconds of vanishing, and of reappearing.
    float transmitTimeOne = 0;
    float transmitTimeTwo = 0;
    OSTREL_STRUCT(openTransmit, transmitDistance, transmitTargertDistance, transmitTimeOne, transmitTimeTwo)
};

/// Named apart from the tourists' tables.
struct TouristSettings {
    Vector3 anteroomCameraFocusOffest;
    /// Seconds from a tourist's making to the door effect.
    float doorEffectTime = 0;
    OSTREL_STRUCT(anteroomCameraFocusOffest, doorEffectTime)
};

struct UIEffectData {
    /// How many icons fly for a reward of this amount.
    int GetIconFlyCount(int64_t amount) const { return static_cast<int>(Clamp<int64_t>(amount, 0, IconUIFlyMaxCount)); }

    int IconUIFlyMaxCount = 0;
    Weak<SceneObject> feedFoodFlyTemplate;
    Weak<SceneObject> feedFlyEndTemplate;
    float feedFoodFlyHight = 0;
    OSTREL_STRUCT(IconUIFlyMaxCount, feedFoodFlyTemplate, feedFlyEndTemplate, feedFoodFlyHight)
};

/// The templates of the map's effects.
struct ParticleData {
    Weak<SceneObject> rawGetReleaseParticle;
    Weak<SceneObject> throwEntityParticle;
    Weak<SceneObject> entityDropParticle;
    Weak<SceneObject> entityReleaseParticle;
    Weak<SceneObject> normalMergeParticle;
    Weak<SceneObject> specialMergeParticle;
    Weak<SceneObject> boxOpenParticle;
    Weak<SceneObject> healthyTreePollutionCleanParticle;
    Weak<SceneObject> touristGoldParticle;
    Weak<SceneObject> maintainingEffect;
    Weak<SceneObject> maintainEndEffect;
    Weak<SceneObject> savingEffect;
    Weak<SceneObject> saveEndEffect;
    Weak<SceneObject> cropCanReapEffect;
    Weak<SceneObject> cropGrowingEffect;
    Weak<SceneObject> animalTopLevelEffect;
    Weak<SceneObject> collectingEffect;
    Weak<SceneObject> doorEffect;
    OSTREL_STRUCT(rawGetReleaseParticle, throwEntityParticle, entityDropParticle, entityReleaseParticle,
                  normalMergeParticle, specialMergeParticle, boxOpenParticle, healthyTreePollutionCleanParticle,
                  touristGoldParticle, maintainingEffect, maintainEndEffect, savingEffect, saveEndEffect,
                  cropCanReapEffect, cropGrowingEffect, animalTopLevelEffect, collectingEffect, doorEffect)
};

/// What a route pays to enter an area.
struct SwitchAreaCost {
    std::string areaItemID;
    int cost = 0;
    OSTREL_STRUCT(areaItemID, cost)
};

/// The map's settings: drop policies, the feel of a drag, effect templates and a few IDs.
class CustomProjectSettingConfig final : public Asset {
    OSTREL_OBJECT(CustomProjectSettingConfig, Asset)
public:
    static constexpr bool editorDebug = false;
    /// Shows the cell layers as tiles on the map.
    static constexpr bool editorTileDebug = false;

    /// The fields that a person tunes.
    static List<std::string> PropertyNames();

    TileMapAroundData tileMapAroundData;
    OnInteractionPutableNot onInteractionPutableNot{};
    OnInteractionStatic onInteractionStatic{};
    OnInteractionMutiShape onInteractionMutiShape{};
    OnInteractionMergeFail onInteractionMergeFail{};
    Ref<PassableTile> defaultPassableTile;
    Ref<BoolValueTile> defaultPutableTile;
    Ref<BoolValueTile> defaultPathableTile;
    ParticleData particleData;
    std::string healthyTreeItemID;
    std::string healthyTreePollutionItemID;
    List<std::string> AnimalPollutionItemIdList;
    std::string entityLifeFullIcon;
    std::string entityLifeEmptyIcon;
    Color maintainIconColor = Color::White();
    Color landscaleInitColor = Color::White();
    UIEffectData uiEffectData;
    DragArgs dragArgs;
    TansmitData tansmitData_NPC;
    TouristSettings touristData;
    Weak<SceneObject> dailyMissionShoppingBox;
    Vector3 mailBoxPosition;
    List<SwitchAreaCost> switchAreaCosts;
};

namespace CustomProjectSetting {

/// Loaded on first use, and good for the rest of the run.
const CustomProjectSettingConfig& Config();

} // namespace CustomProjectSetting

} // namespace ostrel
