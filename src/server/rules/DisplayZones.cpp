// Enclosures: mending and expanding them, and the animals that go in and out of their blocks.

#include "server/rules/LocalServerService.h"

namespace ostrel {

namespace {

/// An animal on show takes up no cell of the map.
constexpr Vec2PosInt offTheMap{9999, 9999};

} // namespace

// A record whose row is gone is left out, so callers can use both halves of each zone without a
// check.
List<DisplayZone> LocalServerService::Zones() const {
    List<DisplayZone> zones;
    for (const auto& [itemID, record] : state->DisplayZoneItems()) {
        if (const auto row = gameData->zooMapDisplayZoneItemDataDictionary.Get(itemID)) {
            zones.Add({record, row});
        }
    }
    return zones;
}

DisplayZone LocalServerService::RequireZone(const std::string& itemID) const {
    return {RequireRow(state->DisplayZoneItems().Get(itemID)),
            RequireRow(gameData->GetZooMapDisplayZoneItemData(itemID))};
}

ZoneBlock LocalServerService::RequireBlock(const DisplayZone& zone, int64_t number) {
    // The number can come from a request, so it is checked before it is used to pick a block.
    Require(DisplayZone::HasBlock(number));
    return zone.Block(number);
}

// Has no attempt of its own, so a failed requirement reaches the caller. All of them come before
// the first change.
void LocalServerService::StartFixedDisplayZoneHumanTask(const std::string& itemID, int64_t keeperID) {
    const auto [zone, row] = RequireZone(itemID);
    // The level counts finished jobs. With 3 templates, work can start at levels 0, 1 and 2, and
    // level 3 is the maximum.
    Require(zone->ExpandLevel() < row->ZoneTemplate.valueList.Count(), InventoryResult::MaxLevel);
    Require(zone->NextFixDone() == NoTime);
    const Keeper keeper = RequireFreeKeeper(keeperID);

    zone->SetNextFixDone(SecondsFromNow(row->FixTimes.GetValue(zone->ExpandLevel())));
    // The zone names its keeper and the keeper names the zone. EndFixedDisplayZone checks that
    // both still agree, so they must be set and cleared together.
    zone->SetFixHuman(keeperID);
    keeper.item->SetIsStatic(true);
    keeper.human->SetFixDisplayZoneItemID(itemID);
    Publish({Doc::Inventory, Doc::State});
}

void LocalServerService::EndFixedDisplayZone(const std::string& itemID) {
    const GameStateResult result = AttemptOnState([&] {
        const auto [zone, row] = RequireZone(itemID);
        Require(IsDue(zone->NextFixDone()));
        const Keeper keeper = RequireKeeper(zone->FixHuman());
        Require(keeper.human->FixDisplayZoneItemID() == itemID);

        // Event, gold, health and ecology all go by the level the job started from, so it is read
        // before it is raised. Level 0 was a repair; a higher one was an expansion.
        const int level = zone->ExpandLevel();
        PostEvent(level == 0 ? KPIType::FixDisplayZone : KPIType::ExpandDisplayZone, 1, row->MissionValue);
        AddGold(row->FixGold.GetValue(level), Reason::In_FixDisplayZone);
        AddHealthyValue(row->FixHealthy.GetValue(level), Reason::In_FixDisplayZone);
        AddEcologyValue(row->FixEcology.GetValue(level));
        zone->SetExpandLevel(level + 1);
        zone->SetNextFixDone(NoTime);
        zone->SetFixHuman(NoInstance);
        keeper.item->SetIsStatic(false);
        keeper.human->SetFixDisplayZoneItemID("");
        PublishAll();
    });
    clientService->RaiseReplyEndFixedDisplayZoneEvent(itemID, result);
}

// True when each block shows the last animal of its list. An empty block or an empty list makes it
// false.
bool LocalServerService::DisplayZoneEntitysAllLast(const DisplayZone& zone) const {
    return zone.Blocks().All([&](const ZoneBlock& block) {
        const Ref<TileMapItem> animal = inventory->GetTileMapItem(block.Entity());
        return animal && !block.Animals().IsEmpty() && animal->ItemID() == block.Animals().Last().S;
    });
}

void LocalServerService::EntityToDisplayZone(int64_t instanceID, const std::string& itemID, int block) {
    const GameStateResult result = AttemptOnState([&] {
        const MapEntity entity = RequireEntity(instanceID);
        const DisplayZone zone = RequireZone(itemID);
        const std::string& shownIn = entity.item->DisplayData().stringValue;
        // An animal on show elsewhere has to leave that zone first; moving between blocks of the
        // same zone is allowed.
        Require(shownIn.empty() || shownIn == itemID);
        // Once complete, a zone takes entities as food and the requested block no longer matters.
        if (DisplayZoneEntitysAllLast(zone)) {
            FeedCompleteZone(zone, entity);
        } else {
            ShowInBlock(zone, block, entity);
        }
        Publish({Doc::Inventory, Doc::State});
    });
    clientService->RaiseReplyEntityToDisplayZoneEvent(instanceID, itemID, block, result);
}

void LocalServerService::FeedCompleteZone(const DisplayZone& zone, const MapEntity& entity) {
    const StringIntData* meal = Require(FindEntry(zone.row->EatEntitys, entity.ItemID()));
    // An animal on show or an entity that takes part in a job cannot be eaten, as a block or a
    // keeper would be left pointing at nothing.
    Require(!FindBlockShowing(*entity.item) && !IsInvolvedInWork(entity.InstanceID()));
    const int exp = zone.record->Exp();
    // Exp ends at the last threshold: with 95 of 100, a meal worth 10 adds 5.
    const int gain = std::min(CheckCurrencyAmount(meal->I), zone.row->CompleteExpMaxs.Last() - exp);

    LocalRemoveEntity(entity.InstanceID());
    zone.record->SetExp(exp + gain);
}

void LocalServerService::ShowInBlock(const DisplayZone& zone, int block, const MapEntity& entity) {
    const ZoneBlock target = RequireBlock(zone, block);
    Require(target.FindAnimal(entity.ItemID()));
    // Must run before the entity is changed below, because it reads the old place of the entity to
    // give it to the occupant.
    Interaction(zone, target, *entity.item);

    entity.item->SetDisplayData({target.ZoneID(), block});
    entity.item->SetTilePos(offTheMap);
    if (DisplayZoneEntitysAllLast(zone)) {
        // The complete zone is now fixed: Interaction refuses to replace a static animal, and
        // CanCancelDisplay refuses to let one go. Every block has an animal here, as the check
        // above has just found.
        for (const ZoneBlock& each : zone.Blocks()) {
            inventory->GetTileMapItem(each.Entity())->SetIsStatic(true);
        }
    }
    RefreshDisplayEntityPost();
}

/// Gives the block to the moved animal. Whoever was there goes to where that one came from, a cell or another block.
void LocalServerService::Interaction(const DisplayZone& zone, const ZoneBlock& target, const TileMapItem& moved) {
    const Ref<TileMapItem> occupant = inventory->GetTileMapItem(target.Entity());
    Require(!occupant || !occupant->IsStatic());

    // Whenever a block changes hands, its order starts over. The old refresh task is stopped
    // first, so that it does not run on for the previous animal.
    const auto settle = [&](const ZoneBlock& block, int64_t animalID) {
        block.SetEntity(animalID);
        block.AwaitNextOrder();
        StopDisplayZoneBlockRecipeRefreshTask(block);
        BeginDisplayZoneBlockRecipeRefreshTask(block);
    };
    const int former = moved.DisplayData().intValue;
    // Holds only for a move from another block. Dragging from block 1 to an occupied block 2 puts
    // the occupant in block 1; if block 2 was empty, block 1 becomes empty.
    if (DisplayZone::HasBlock(former) && former != target.Number()) {
        settle(zone.Block(former), occupant ? occupant->InstanceID() : NoInstance);
    }
    settle(target, moved.InstanceID());
    if (occupant) {
        // The moved animal still has its old data here. If it came from the map, the occupant
        // takes over its cell and is no longer on show.
        occupant->SetDisplayData(moved.DisplayData());
        occupant->SetTilePos(moved.TilePos());
    }
}

// The item's own data is not enough: the zone it names must also have a block that holds it.
std::optional<ZoneBlock> LocalServerService::FindBlockShowing(const TileMapItem& item) const {
    const std::string& zoneID = item.DisplayData().stringValue;
    if (const Ref<DisplayZoneItem> record = state->DisplayZoneItems().Get(zoneID)) {
        const DisplayZone zone{record, gameData->zooMapDisplayZoneItemDataDictionary.Get(zoneID)};
        for (const ZoneBlock& block : zone.Blocks()) {
            if (block.Entity() == item.InstanceID()) {
                return block;
            }
        }
    }
    return std::nullopt;
}

bool LocalServerService::CanCancelDisplay(const TileMapItem& item) const {
    // An item that names no zone passes at once. One that does must be free to move and really be
    // found in a block.
    return item.DisplayData().stringValue.empty() || (!item.IsStatic() && FindBlockShowing(item));
}

bool LocalServerService::TryEntityCancelDisplay(TileMapItem& item) {
    if (!CanCancelDisplay(item)) {
        return false;
    }
    if (const std::optional<ZoneBlock> block = FindBlockShowing(item)) {
        block->SetEntity(NoInstance);
        // The order belonged to the animal that leaves, so it is dropped together with its refresh
        // task.
        block->ClearOrder(NoTime);
        StopDisplayZoneBlockRecipeRefreshTask(*block);
        // An empty zone and block -1 mean not on show. The position is left alone, so finding a
        // cell is up to the caller.
        item.SetDisplayData({"", -1});
    }
    RefreshDisplayEntityPost();
    return true;
}

// Counts everything afresh instead of adjusting the old numbers, so it can be called after any
// change to the blocks.
void LocalServerService::RefreshDisplayEntityPost() {
    Dictionary<int, int> shown;
    int total = 0;
    for (const DisplayZone& zone : Zones()) {
        for (const ZoneBlock& block : zone.Blocks()) {
            const Ref<TileMapItem> animal = inventory->GetTileMapItem(block.Entity());
            if (const auto row = animal ? gameData->GetTileMapItemData(animal->ItemID()) : nullptr) {
                // Grouped by mission value, so animals of different items that share one are
                // counted together.
                ++shown[row->MissionValue];
                ++total;
            }
        }
    }
    // A kind that is no longer on show gets no count, so every such mission is zeroed first.
    for (const auto& [missionID, mission] : gameData->mainMissionDictionary) {
        if (mission->Type == KPIType::DisplayEntity) {
            PostEvent(KPIType::DisplayEntity, 0, mission->TargetID);
        }
    }
    for (const auto& [missionValue, count] : shown) {
        PostEvent(KPIType::DisplayEntity, count, missionValue);
    }
    // Sent without a target, for all kinds together: with 2 of one kind and 1 of another, the
    // events carry 2, 1 and then 3.
    PostEvent(KPIType::DisplayEntity, total);
}

void LocalServerService::SetCheckAllDisplayFlag(const std::string& itemID) {
    const GameStateResult result = AttemptOnState([&] {
        const DisplayZone zone = RequireZone(itemID);
        // The flag can be set once, and only while every block is occupied; a second request
        // fails.
        Require(!zone.record->CheckAllDisplayFlag() && zone.Blocks().All(&ZoneBlock::HasEntity));
        zone.record->SetCheckAllDisplayFlag(true);
        Publish({Doc::State});
    });
    clientService->RaiseReplySetCheckAllDisplayFlagEvent(itemID, result);
}

} // namespace ostrel
