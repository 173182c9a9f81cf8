// Putting items on the map and taking them off, for all the other rules.

#include "server/rules/LocalServerService.h"

namespace ostrel {

namespace {

// The dictionary shares the returned object, so a caller can go on setting its fields after it has
// been filed.
template <class Record>
Record& AddRecord(RecordDictionary<int64_t, Record>& records, int64_t instanceID) {
    const Ref<Record> record = New<Record>();
    record->SetInstanceID(instanceID);
    records.Add(instanceID, record);
    return *record;
}

// Take yields null when this dictionary holds nothing under the ID, so the call suits an entity of
// any kind. Rewards that the record still lists in its pool are dropped from the inventory's pool
// with it, as they would otherwise stay there with no owner.
template <class Record>
void RemoveRecord(Inventory& inventory, RecordDictionary<int64_t, Record>& records, int64_t instanceID) {
    const Ref<Record> record = records.Take(instanceID);
    // Decided at compile time: for record types without a RewardsPool the block is discarded and
    // only the Take remains.
    if constexpr (requires { record->RewardsPool(); }) {
        for (const int64_t rewardID : SplitLong(record ? record->RewardsPool() : NullableString())) {
            inventory.PoolReawrds().Remove(rewardID);
        }
    }
}

template <class... Records>
void RemoveRecords(Inventory& inventory, int64_t instanceID, Records&... records) {
    (RemoveRecord(inventory, records, instanceID), ...);
}

// The result is a list of its own, which lets TurnEntities remove entities from the map while it
// loops over the matches.
List<Ref<TileMapItem>> ItemsOf(const Inventory& inventory, const std::string& itemID) {
    return inventory.TileMapItems().Values().Where([&](const auto& item) { return item->ItemID() == itemID; });
}

} // namespace

MapEntity LocalServerService::RequireEntity(int64_t instanceID) const {
    const Ref<TileMapItem> item = RequireRecord(inventory->GetTileMapItem(instanceID));
    return {item, RequireRow(gameData->GetTileMapItemData(item->ItemID()))};
}

// Returns null if the item or its kind has no row, and then leaves no record behind: the kind's
// record is tried first, and the general one is added only once that has succeeded. Both are filed
// under the same instance ID, which is how the rules get from one to the other.
Ref<TileMapItem> LocalServerService::AddEntity(const std::string& itemID, Vec2PosInt pos, bool init,
                                               TileCreateType createType) {
    // The requested ID is checked before ApplyTurning, which may already replace entities on the
    // map; an unknown ID must not get that far.
    if (!gameData->GetTileMapItemData(itemID)) {
        return nullptr;
    }
    const Row<TileMapItemData> row = gameData->GetTileMapItemData(ApplyTurning(itemID));
    const int64_t instanceID = GetRandomInstanceID(inventory->TileMapItems());
    if (!row || !AddKindRecord(*row, instanceID)) {
        return nullptr;
    }
    const Ref<TileMapItem> item = &AddRecord(inventory->TileMapItems(), instanceID);
    // Taken from the row and not from the argument, because ApplyTurning may have chosen another
    // item.
    item->SetItemID(row->ItemID);
    item->SetMapID(Config::MapDefault);
    item->SetTilePos(pos);
    item->SetIsStatic(row->Obstacle);
    item->SetCreateType(createType);

    // An event can complete a mission, which saves and pushes; so the item is whole before any is posted.
    if (row->Catgory == TileMapItemCatgory::Human) {
        PostEvent(KPIType::UnlockCharacter, row->MissionValue);
        PostEvent(KPIType::ComposeNpc, 1, row->MissionValue);
    } else if (row->Catgory == TileMapItemCatgory::Build) {
        PostEvent(KPIType::UnlockNPC, row->MissionValue);
    }
    if (!init) {
        PostEvent(KPIType::ComposeObject, 1, row->MissionValue);
    }
    BeginRefreshOrderTask(instanceID);
    BeginGrowTask(instanceID);
    BeginCollect3IntervalTask(instanceID);
    return item;
}

// Gives the ID that is really to be placed. Say turner A has the pair B to C, and its own Turning
// is D. With no A on the map, B is placed as B. Placing the first A turns each B there into C and
// keeps A as it is; a B placed after that becomes C, and a second A becomes D. The new item is not
// on the map yet, so the searches here find only earlier ones.
std::string LocalServerService::ApplyTurning(const std::string& itemID) {
    if (const auto turning = gameData->tileMapItemTuringDataDictionary.Get(itemID)) {
        if (!ItemsOf(*inventory, itemID).IsEmpty()) {
            return turning->Turning;
        }
        TurnEntities(*turning);
        return itemID;
    }
    const Row<TileMapItemTuringData> turner = gameData->GetTileMapItemBeTuringData(itemID);
    if (!turner || ItemsOf(*inventory, turner->ItemID).IsEmpty()) {
        return itemID;
    }
    // The result is used without a check for the end, so the row found for itemID has to list that
    // same itemID among its BeTuringDatas.
    return std::ranges::find(turner->BeTuringDatas, itemID, &TuringData::ItemID)->Turning;
}

// Works in two passes so that a replacement is not turned again: with the pairs B to C and C to D,
// a C added during the first pass would be found by the second pair and end as D. Each replacement
// is a new entity with its own instance ID and a fresh kind record; only the position is carried
// over.
void LocalServerService::TurnEntities(const TileMapItemTuringData& turning) {
    List<std::pair<std::string, Vec2PosInt>> replacements;
    for (const TuringData& pair : turning.BeTuringDatas) {
        for (const Ref<TileMapItem>& item : ItemsOf(*inventory, pair.ItemID)) {
            replacements.Add({pair.Turning, item->TilePos()});
            LocalRemoveEntity(item->InstanceID());
        }
    }
    for (const auto& [itemID, pos] : replacements) {
        AddEntity(itemID, pos);
    }
}

// False means that the kind needs a row which is not there, and that no record was added. Kinds
// that keep no record of their own pass through the default.
bool LocalServerService::AddKindRecord(const TileMapItemData& row, int64_t instanceID) {
    // Gives the record to `setUp` with the kind's row, if there is one.
    const auto add = [&](const auto& kindRow, auto& records, auto setUp) {
        if (kindRow) {
            setUp(AddRecord(records, instanceID), *kindRow);
        }
        return static_cast<bool>(kindRow);
    };
    const auto asItIs = [](auto&, auto&) {};

    switch (row.Catgory) {
    case TileMapItemCatgory::Pollution:
        // CleanJob works out its step from MaxClean less RemainClean, so the count has to start
        // full.
        return add(gameData->GetPollutionTileMapItemData(row.ItemID), inventory->PollutionTileMapItems(),
                   [](auto& pollution, auto& data) { pollution.SetRemainClean(data.MaxClean); });
    case TileMapItemCatgory::Maintain:
        return add(gameData->GetMaintainTileMapItemData(row.ItemID), inventory->MaintainTileMapItems(), asItIs);
    case TileMapItemCatgory::Box:
        return add(gameData->GetBoxTileMapItemData(row.ItemID), inventory->BoxTileMapItems(), asItIs);
    case TileMapItemCatgory::Collect:
        return add(gameData->GetCollectTileMapItemData(row.ItemID), inventory->CollectTileMapItems(),
                   [](auto& source, auto& data) { source.SetRemainCollect(data.MaxCollect); });
    case TileMapItemCatgory::CollectAndFix:
        return add(gameData->GetCollectFixTileMapItemData(row.ItemID), inventory->CollectFixTileMapItems(),
                   [](auto& source, auto& data) {
                       // A broken item starts with no collections left, which is the state that
                       // FixJob asks for; otherwise it gets the count of the first level.
                       source.SetRemainCollect(data.InitBroken ? 0 : data.MaxCollect.valueList.First());
                   });
    case TileMapItemCatgory::PanPre:
        return static_cast<bool>(gameData->GetPanPreTileMapItemData(row.ItemID));
    case TileMapItemCatgory::Pan:
        return add(gameData->GetPanTileMapItemData(row.ItemID), inventory->PanTileMapItems(),
                   [](auto& pan, auto&) { pan.SetRecipeID(""); });
    case TileMapItemCatgory::Crop:
        return add(gameData->GetCropTileMapItemData(row.ItemID), inventory->CropTileMapItems(),
                   [](auto& crop, auto& data) {
                       crop.SetNextReap(TimeUtility::Now());
                       crop.SetRemainReap(data.MaxReap);
                   });
    case TileMapItemCatgory::Human:
        AddRecord(inventory->HumanTileMapItems(), instanceID);
        return true;
    case TileMapItemCatgory::Build:
        return AddBuildRecord(row, instanceID);
    default:
        return true;
    }
}

bool LocalServerService::AddBuildRecord(const TileMapItemData& row, int64_t instanceID) {
    const Row<BuildTileMapItemData> build = gameData->GetBuildTileMapItemData(row.ItemID);
    if (!build) {
        return false;
    }
    if (build->Catgory == BuildCatgory::Landscape) {
        AddRecord(inventory->LandscapeBuildTileMapItems(), instanceID);
    } else if (build->Catgory == BuildCatgory::NutritionRoom) {
        AddRecord(inventory->NutritionRoomTileMapItems(), instanceID);
    } else if (build->Catgory == BuildCatgory::Anteroom) {
        // The row is looked up before the record is added, so that a refusal leaves no anteroom
        // record without an item.
        const Row<AnteroomItemData> anteroomRow = gameData->GetAnteroomItemData(row.ItemID);
        if (!anteroomRow) {
            return false;
        }
        AnteroomTileMapItem& anteroom = AddRecord(inventory->AnteroomTileMapItems(), instanceID);
        anteroom.SetRemainCount(anteroomRow->DailyCount);
        anteroom.SetNextVisit(TimeUtility::Now());
    }
    return true;
}

bool LocalServerService::LocalRemoveEntity(int64_t instanceID) {
    const Ref<TileMapItem> item = inventory->GetTileMapItem(instanceID);
    if (!item || !gameData->GetTileMapItemData(item->ItemID())) {
        return false;
    }
    // The ID is tried in every dictionary instead of choosing one by category, as those without it
    // give up nothing. A new kind of record has to be listed here too, or it would outlive its
    // entity.
    RemoveRecords(*inventory, instanceID, inventory->PollutionTileMapItems(), inventory->MaintainTileMapItems(),
                  inventory->BoxTileMapItems(), inventory->CollectTileMapItems(), inventory->CollectFixTileMapItems(),
                  inventory->PanTileMapItems(), inventory->CropTileMapItems(), inventory->HumanTileMapItems(),
                  inventory->LandscapeBuildTileMapItems(), inventory->AnteroomTileMapItems(),
                  inventory->NutritionRoomTileMapItems(), inventory->TileMapItems());
    // These timers are keyed by the instance ID and would otherwise still be waiting for an entity
    // that is gone.
    growTaskDic->Stop(instanceID);
    collect3IntervalTaskDic->Stop(instanceID);
    panOrderRefreshTaskDic->Stop(instanceID);
    return true;
}

} // namespace ostrel
