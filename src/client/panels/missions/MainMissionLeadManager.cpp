/*
 * Turns a mission's goal into a place on the map, moves the camera there and puts a marker over
 * it. LeadMainMission picks the marker's settings by hint type, then FindPlace chooses a search by
 * the kind of goal; zones, orders and purchases take their own branches. A search that finds
 * nothing passes an empty result along, which ends as a false return without a marker. The chain
 * searches share lastItemID and mainTainIDs, so one leaves traces for the next. OnCreate has to
 * fill the dictionary before a lead is asked for.
 */
#include "client/panels/missions/MainMissionLeadManager.h"

#include "client/panels/missions/OpenItems.h"
#include "client/presentation/localization/Localization.h"
#include "client/tilemap/OstrelLockFog.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/world/GameStateManager.h"
#include "client/world/LockFogItemModel.h"
#include "client/world/MapFeedback.h"
#include "client/world/items/BoxTileMapItemModel.h"
#include "client/world/items/CollectFixTileMapItemModel.h"
#include "client/world/items/CollectTileMapItemModel.h"
#include "client/world/items/CropTileMapItemModel.h"
#include "client/world/items/MaintainTileMapItemModel.h"
#include "client/world/items/PollutionTileMapItemModel.h"
#include "client/zoo/DisplayZoneBlockItemModel.h"
#include "client/zoo/DisplayZoneItemModel.h"
#include "engine/core/Reflect.h"
#include "framework/utility/ObjectPool.h"

namespace ostrel {

namespace {

using Place = std::optional<Vector3>;
using ZoneState = DisplayZoneItemModel::DisplayZoneState;

constexpr float cameraMoveTime = 0.3f;

void LookAt(Vector3 place) {
    TileMapGridRoot::Instance()->CameraMoveTo(place, cameraMoveTime);
}

// Null in gives null out, so a search that found nothing can go through RootOf and PlaceOf without
// a check at the call.
Ref<SceneObject> RootOf(const Ref<TileMapItemModel>& item) {
    return item ? item->RootTransform() : nullptr;
}

Place PlaceOf(const Ref<SceneObject>& node) {
    return node ? Place(node->Position()) : std::nullopt;
}

Vector3 PlaceOf(const DisplayZoneItemModel& zone) {
    const Vec3Pos root = GameDataSet::Instance().GetZooMapDisplayZone(zone.ItemID())->RootPos;
    return {root.x, root.y, root.z};
}

Place FindFog(const std::string& fogID) {
    for (const Ref<LockFogItemModel>& fog : *GameStateManager::Instance().LockFogItemModels()) {
        if (fog->ItemID() == fogID && fog->OstrelLockFog()) {
            return PlaceOf(fog->OstrelLockFog()->uiRoot);
        }
    }
    return std::nullopt;
}

Ref<TileMapItemModel> FindBoxOrItsSource(const std::string& boxID) {
    const auto isTheBox = [&](const TileMapItemModel& box) { return box.ItemID() == boxID; };
    // A source counts when at least one of its reward packages can drop the box. Sources are
    // searched only when no such box is found in sight.
    const auto canDropIt = [&](const CollectTileMapItemModel& source) {
        return source.NestCollectTileMapItemData()->CollectPackageRewards.valueList.Any(
            [&](const std::string& package) { return MainMissionLeadManager::CheckRewardPackageBox(package, boxID); });
    };
    const BagManager& bag = BagManager::Instance();
    const Ref<TileMapItemModel> box = OpenItems::FirstInSight(bag.BoxTileMapItemModels(), isTheBox);
    return box ? box : OpenItems::First(bag.CollectTileMapItemModels(), canDropIt);
}

/// A crop that yields the wanted harvest, a ripe one first.
Ref<TileMapItemModel> FindCropOf(const std::string& harvestID) {
    const auto yields = [&](const CropTileMapItemModel& crop) {
        return crop.HarvestTileMapItemData() && crop.HarvestTileMapItemData()->ItemID == harvestID;
    };
    const auto ripe = [&](const CropTileMapItemModel& crop) {
        return yields(crop) && crop.CurCropState() == CropTileMapItemModel::CropState::CanReap;
    };
    const BagManager& bag = BagManager::Instance();
    const Ref<TileMapItemModel> crop = OpenItems::FirstInSight(bag.CropTileMapItemModels(), ripe);
    return crop ? crop : OpenItems::FirstInSight(bag.CropTileMapItemModels(), yields);
}

template <class Model, class State>
Place FirstIn(const Ref<BagManager::Models<Model>>& kind, State (Model::*state)() const, State wanted) {
    return PlaceOf(RootOf(OpenItems::First(kind, [&](const Model& item) { return (item.*state)() == wanted; })));
}

/// It is full grown, or the block that it would grow into lies under cloud.
bool CannotGrow(const DisplayZoneItemModel& zone) {
    const ZoneState state = zone.CurDisplayZoneState();
    if (state != ZoneState::NeedFix && state != ZoneState::Normal) {
        return state == ZoneState::ExpandMax;
    }
    // With ExpandLevel 2 the block asked for is 3. A missing block does not count as cloud, so the
    // zone is then not held back.
    const Ref<DisplayZoneBlockItemModel> next = zone.Block(zone.NestMessage()->ExpandLevel() + 1);
    return next && next->BeFog();
}

/// A keeper's work on an enclosure: none where the block it would mend or add lies under cloud.
Place FirstZoneIn(ZoneState wanted) {
    for (const Ref<DisplayZoneItemModel>& zone : *GameStateManager::Instance().DisplayZoneItemModels()) {
        if (zone->CurDisplayZoneState() == wanted && !CannotGrow(*zone)) {
            return PlaceOf(*zone);
        }
    }
    return std::nullopt;
}

Place FindWork() {
    using Collect = CollectTileMapItemModel;
    using Shed = CollectFixTileMapItemModel;
    using Crop = CropTileMapItemModel;
    using Pollution = PollutionTileMapItemModel;
    using Maintain = MaintainTileMapItemModel;

    const BagManager& bag = BagManager::Instance();
    // The order of the entries is the priority: something to collect beats a zone to mend, and
    // grooming comes last. All nine searches run before the first hit is picked, so an entry added
    // here costs time on each call.
    const List<Place> bestFirst = {
        FirstIn(bag.CollectTileMapItemModels(), &Collect::CurCollectState, Collect::CollectState::CanCollect),
        FirstIn(bag.CollectFixTileMapItemModels(), &Shed::CurCollectFixState, Shed::CollectFixState::CanCollect),
        FirstIn(bag.CropTileMapItemModels(), &Crop::CurCropState, Crop::CropState::NeedUproot),
        FirstZoneIn(ZoneState::NeedFix),
        FirstIn(bag.CollectFixTileMapItemModels(), &Shed::CurCollectFixState, Shed::CollectFixState::NeedFix),
        FirstZoneIn(ZoneState::Normal),
        FirstIn(bag.CropTileMapItemModels(), &Crop::CurCropState, Crop::CropState::CanUproot),
        FirstIn(bag.PollutionTileMapItemModels(), &Pollution::CurPollutionState, Pollution::PollutionState::CanClean),
        FirstIn(bag.MaintainTileMapItemModels(), &Maintain::CurMaintainState, Maintain::MaintainState::MaintainNot),
    };
    return bestFirst.FirstWhere(&Place::has_value);
}

std::string NextInChain(const TileMapItemData& item, bool mergeThrow) {
    // Merging goes first when it is allowed. Otherwise, or when the item merges into nothing, the
    // result of its grooming is next, and an empty id ends the chain.
    if (mergeThrow && !item.MergeItemID.empty()) {
        return item.MergeItemID;
    }
    const Row<MaintainTileMapItemData> grooming = GameDataSet::Instance().GetMaintainTileMapItemData(item.ItemID);
    return grooming ? grooming->MaintainDoneItemID : "";
}

} // namespace

void HintConfig::Describe(TypeBuilder<HintConfig>& type) {
    type.Field("type", &HintConfig::type);
    // The key differs from the member's name because template is a reserved word in C++.
    type.Field("template", &HintConfig::marker);
    type.Field("content", &HintConfig::content);
    type.Field("offset", &HintConfig::offset);
    type.Field("saying", &HintConfig::saying);
}

OSTREL_REFLECT(MainMissionLeadManager) {
    OSTREL_FIELDS(hintPool, hintConfigs);
}

void MainMissionLeadManager::OnCreate() {
    SetInstance(this);
    for (const HintConfig& config : hintConfigs) {
        // The first config of a type is kept; a later one of the same type is not added.
        hintConfigDictionary.TryAdd(config.type, config);
    }
}

bool MainMissionLeadManager::LeadMainMission(HintType hintType, KPIType kpiType, const std::string& itemID) {
    const HintConfig* config = hintConfigDictionary.Find(hintType);
    if (!config) {
        Log::Warning("NotFound hinTypeConfig:{0}!", hintType);
        return false;
    }
    // These two goals are marked at the content's own position plus the offset: itemID is not used
    // and the camera stays where it is. The scale is set once the marker has its parent.
    if (kpiType == KPIType::CompletedOrder || kpiType == KPIType::BuyItem) {
        PlaceMarker(*config, config->content->Position())->SetLocalScale({1, 1});
        return true;
    }
    if (kpiType == KPIType::FixDisplayZone || kpiType == KPIType::ExpandDisplayZone) {
        return LeadToZone(*config, itemID);
    }
    const Place place = FindPlace(kpiType, itemID);
    if (place) {
        PlaceMarker(*config, *place);
        LookAt(*place);
    }
    return place.has_value();
}

Place MainMissionLeadManager::FindPlace(KPIType kpiType, const std::string& itemID) {
    switch (kpiType) {
    case KPIType::UnlockFog:
        return FindFog(itemID);
    case KPIType::ComposeObject:
    case KPIType::Completed3to1:
    case KPIType::Completed5to2:
        return PlaceOf(FindTileMapComposition(itemID));
    case KPIType::GetRawMaterial: {
        // A harvest is merged from nothing: what grows it is the way to it.
        const Ref<SceneObject> composed = FindTileMapComposition(itemID);
        return PlaceOf(composed ? composed : RootOf(FindCropOf(itemID)));
    }
    case KPIType::ComposeNpc:
        if (!GameDataSet::Instance().GetTileMapItemBeTuringData(itemID)) {
            return std::nullopt;
        }
        [[fallthrough]];
    case KPIType::CollectCompleted:
    case KPIType::FixCollectFix:
    case KPIType::OpenAnteroom:
        return PlaceOf(IterateFindComposition(itemID, true));
    case KPIType::OpenBoxCount:
        return PlaceOf(RootOf(FindBoxOrItsSource(itemID)));
    case KPIType::WorkTimes:
        return FindWork();
    case KPIType::DisplayEntity: {
        // Looks from the item itself upward first, and only then from the base of its chain, where
        // FindTileMapComposition starts.
        const Ref<SceneObject> animal = IterateFindComposition(itemID, true);
        return PlaceOf(animal ? animal : FindTileMapComposition(itemID));
    }
    default:
        return std::nullopt;
    }
}

bool MainMissionLeadManager::LeadToZone(const HintConfig& config, const std::string& zoneID) const {
    const Ref<DisplayZoneItemModel> zone = GameStateManager::Instance().GetDisplayZoneItemModel(zoneID);
    if (!zone) {
        return false;
    }
    // The camera moves before the check, so a zone that cannot grow is still shown, though it gets
    // no marker and the result is false.
    LookAt(PlaceOf(*zone));
    if (CannotGrow(*zone)) {
        return false;
    }
    PlaceMarker(config, PlaceOf(*zone));
    return true;
}

Ref<SceneObject> MainMissionLeadManager::PlaceMarker(const HintConfig& config, Vector3 place) const {
    const Ref<SceneObject> marker = hintPool->GetFreeObject(*config.marker);
    marker->SetParent(config.content.Get());
    // The offset is added per axis: a place of (4, 0, 2) with an offset of (0, 1, 0) gives (4, 1,
    // 2).
    marker->SetPosition(place + config.offset);
    marker->SetActive(true);
    if (!config.saying.empty()) {
        ShowToast(Localized(config.saying));
    }
    return marker;
}

Ref<SceneObject> MainMissionLeadManager::FindTileMapComposition(const std::string& itemID) {
    const Row<TileMapItemData> goal = GameDataSet::Instance().GetTileMapItemData(itemID);
    if (!goal || goal->BaseItemID.empty()) {
        return nullptr;
    }
    // IterateFindComposition appends to this list, also when FindPlace calls it directly, so the
    // entries of earlier searches must go before the walk starts.
    mainTainIDs.Clear();
    if (const Ref<SceneObject> found = IterateFindComposition(goal->BaseItemID, true)) {
        return found;
    }
    // Reached only when the walk found nothing. The ids stand in the order in which they were
    // passed, so the stage nearest the base wins.
    for (const std::string& id : mainTainIDs) {
        if (const auto item =
                OpenItems::FirstInSightWhere([&](const TileMapItemModel& it) { return it.ItemID() == id; })) {
            return RootOf(item);
        }
    }
    return nullptr;
}

Ref<SceneObject> MainMissionLeadManager::IterateFindComposition(std::string itemID, bool mergeThrow) {
    // Captures itemID by reference, so the same test follows the walk as itemID moves up the
    // chain.
    const auto isWanted = [&](const TileMapItemModel& item) { return !item.Display() && item.ItemID() == itemID; };
    // Ends chains that loop: with A leading to B and B back to A, the second A is refused by Add
    // and the walk gives null.
    OrderedSet<std::string> walked;
    while (!itemID.empty() && walked.Add(itemID)) {
        const Row<TileMapItemData> row = GameDataSet::Instance().GetTileMapItemData(itemID);
        if (!row || (!row->SpecialCompositionID.empty() && itemID == lastItemID)) {
            return nullptr;
        }
        // An item of this category is not returned by the walk; its id is only noted, and
        // FindTileMapComposition comes back to it when nothing else turned up.
        if (row->Catgory == TileMapItemCatgory::Maintain) {
            mainTainIDs.Add(itemID);
        } else if (const Ref<TileMapItemModel> item = OpenItems::FirstInSightWhere(isWanted)) {
            return RootOf(item);
        }
        lastItemID = itemID;
        // The exchange hands over the caller's value once and leaves true behind, so the steps
        // after the first prefer merging.
        itemID = NextInChain(*row, std::exchange(mergeThrow, true));
    }
    return nullptr;
}

bool MainMissionLeadManager::CheckRewardPackageBox(const std::string& rewardID, const std::string& boxID) {
    const Row<RewardPackageItemData> package = GameDataSet::Instance().GetRewardPackageItemData(rewardID);
    // The entry's id is turned into text before it is compared, so an id of 101 matches the box id
    // "101". A hit in one of the three reward lists is enough.
    const auto isTheBox = [&](const auto& entry) { return Format("{0}", entry.RewardID) == boxID; };
    return package && (package->RangeRewards.Any(isTheBox) || package->WeightRewards.Any(isTheBox) ||
                       package->RatioRewards.Any(isTheBox));
}

OSTREL_REFLECT(MainMissionLead) {
    OSTREL_FIELDS(target, config);
}

void MainMissionLead::OnLateUpdate() {
    // The position is worked out anew from the target rather than added to the marker's own, so
    // the offset does not pile up. Without a target or a config the marker stays put.
    if (target && config) {
        Node().SetPosition(target->Position() + config->offset);
    }
}

} // namespace ostrel
