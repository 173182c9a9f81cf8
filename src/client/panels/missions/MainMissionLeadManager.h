#pragma once

#include "engine/scene/SceneSingleton.h"
#include "gamedata/Enums.h"

namespace ostrel {

class ObjectPool;

OSTREL_ENUM(HintType, TileMap, Fog, DisplayZone, Order, Shop, FixCollectFix);

/// The marker of one kind of hint.
struct HintConfig {
    HintType type = HintType::TileMap;
    /// "template" in a file. A marker ends itself.
    Weak<SceneObject> marker;
    /// What the marker is placed under.
    Weak<SceneObject> content;
    Vector3 offset;
    /// What a toast says as the marker shows, where a hand on a button does not say what to do there; a text key,
    /// empty for none.
    std::string saying;

    using IsDescribedStruct = void;
    static void Describe(TypeBuilder<HintConfig>& type);
};

/// Leads the player to what a mission asks for, with the camera and a marker.
class MainMissionLeadManager final : public Component, public SceneSingleton<MainMissionLeadManager> {
    OSTREL_OBJECT(MainMissionLeadManager, Component)
public:
    /// True when a marker was placed.
    bool LeadMainMission(HintType hintType, KPIType kpiType, const std::string& itemID);

    /// The lowest item on the map from which this one can be merged up, or else one that waits to be groomed.
    Ref<SceneObject> FindTileMapComposition(const std::string& itemID);
    /// The first item on the map that is met on the way up the chain. Without `mergeThrow` the first step up is a
    /// grooming only.
    Ref<SceneObject> IterateFindComposition(std::string itemID, bool mergeThrow);
    /// Whether the package can drop the box.
    static bool CheckRewardPackageBox(const std::string& rewardID, const std::string& boxID);

    /// Of the markers.
    Weak<ObjectPool> hintPool;

private:
    void OnCreate() override;

    std::optional<Vector3> FindPlace(KPIType kpiType, const std::string& itemID);
    bool LeadToZone(const HintConfig& config, const std::string& zoneID) const;
    Ref<SceneObject> PlaceMarker(const HintConfig& config, Vector3 place) const;

    List<HintConfig> hintConfigs;

    Dictionary<HintType, HintConfig> hintConfigDictionary;
    /// The last item that any walk has passed.
    std::string lastItemID;
    /// The items in need of grooming that this search has passed.
    List<std::string> mainTainIDs;
};

/// Keeps a marker over a target that moves.
class MainMissionLead final : public Component {
    OSTREL_OBJECT(MainMissionLead, Component)
private:
    void OnLateUpdate() override;

    Weak<SceneObject> target;
    std::optional<HintConfig> config;
};

} // namespace ostrel
