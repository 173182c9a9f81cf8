// Moving, removing, using up and placing map items; bubbles; fog; and the map of a new game.

#include "server/rules/LocalServerService.h"

namespace ostrel {

// Handles the client's requests about things on the map: it removes, consumes, opens and moves
// them, places new ones, and fills the map at the start. Requests with a reply run inside Attempt,
// check their requirements first, then change the inventory and publish, and raise the reply with
// the result either way. The bubble and placement requests raise no reply and simply return when
// there is nothing to do. Most new items enter through AddEntity, which can yield nothing, so
// callers that go on to use the item test for that.
void LocalServerService::RemoveEntity(int64_t instanceID) {
    const InventoryResult result = Attempt([&] {
        const MapEntity entity = RequireEntity(instanceID);
        Require(entity.row->CanRemove);
        RequireKindRecord(entity);
        Require(!IsInvolvedInWork(instanceID));

        LocalRemoveEntity(instanceID);
        RefreshDisplayEntityPost();
        PostEvent(KPIType::DestoryObject, 1);
        Publish({Doc::Inventory});
    });
    clientService->RaiseReplyRemoveEntityEvent(instanceID, result);
}

// Checks that the dictionary for the item's kind also holds this instance. The map category is
// tried first, then the build category, and the first match decides. A kind that is not named here
// passes unchecked.
void LocalServerService::RequireKindRecord(const MapEntity& entity) const {
    const auto requireIn = [&](const auto& records) { RequireRecord(records.Contains(entity.InstanceID())); };
    const Row<BuildTileMapItemData> build = gameData->buildTileMapItemDataDictionary.Get(entity.ItemID());
    // An item without a build row matches no build category, so the null test has to come before
    // the category is read.
    const auto isBuild = [&](BuildCatgory category) { return build && build->Catgory == category; };
    const TileMapItemCatgory category = entity.row->Catgory;
    if (category == TileMapItemCatgory::Maintain) {
        requireIn(inventory->MaintainTileMapItems());
    } else if (category == TileMapItemCatgory::Pan) {
        requireIn(inventory->PanTileMapItems());
    } else if (category == TileMapItemCatgory::Crop) {
        requireIn(inventory->CropTileMapItems());
    } else if (category == TileMapItemCatgory::Human) {
        requireIn(inventory->HumanTileMapItems());
    } else if (isBuild(BuildCatgory::Landscape)) {
        requireIn(inventory->LandscapeBuildTileMapItems());
    } else if (isBuild(BuildCatgory::Anteroom)) {
        requireIn(inventory->AnteroomTileMapItems());
    } else if (isBuild(BuildCatgory::NutritionRoom)) {
        requireIn(inventory->NutritionRoomTileMapItems());
    }
}

void LocalServerService::ConsumeItem(ItemType itemType, const std::string& itemID, int64_t instanceID,
                                     CellSet emptyPos) {
    const InventoryResult result = Attempt([&] {
        Require(itemType == ItemType::TileMapItem);
        RequireRow(gameData->GetTileMapItemData(itemID));
        const MapEntity entity = RequireEntity(instanceID);
        // The itemID sent along must match the instance on the map; otherwise a client with an
        // outdated map could use up a different item.
        RequireRow(entity.ItemID() == itemID);
        if (entity.row->Catgory == TileMapItemCatgory::Food) {
            ConsumeFood(entity, emptyPos);
        } else if (entity.row->Catgory == TileMapItemCatgory::RawMaterial) {
            // Items of other categories pass through both branches without a change.
            ConsumeRawMaterial(entity);
        }
    });
    clientService->RaiseReplyConsumeItemEvent(itemType, itemID, instanceID, emptyPos, result);
}

void LocalServerService::ConsumeFood(const MapEntity& entity, const CellSet& emptyPos) {
    const auto dish = RequireRow(gameData->GetFoodTileMapItemData(entity.ItemID()));
    const auto food = RequireRow(gameData->GetFoodData(dish->FoodID));
    // Room for the rewards is checked before the dish is removed, so a lack of cells costs the
    // player nothing.
    RequireCellsFor(food->Rewards, emptyPos);

    LocalRemoveEntity(entity.InstanceID());
    AddHealthyValue(food->GetHealthy, Reason::In_Feed);
    PostEvent(KPIType::GetFoodMaterial, 1, food->MissionValue);
    HandOut(food->Rewards, emptyPos, Reason::None, entity.row->MergeGetEcology);
    PublishAll();
}

// Needs no cells, unlike food: the reward goes through GrantRewards instead of being handed out
// onto the map.
void LocalServerService::ConsumeRawMaterial(const MapEntity& entity) {
    const auto material = RequireRow(gameData->GetRawMaterialTileMapItemData(entity.ItemID()));

    LocalRemoveEntity(entity.InstanceID());
    GrantRewards({material->GetReward}, Reason::In_PickUp);
    PostEvent(KPIType::GetRawMaterial, 1, entity.row->MissionValue);
    PublishAll();
}

void LocalServerService::OpenBoxTileMapItem(int64_t instanceID, RewardList rewards, CellSet emptyPos) {
    const InventoryResult result = Attempt([&] {
        RequireRow(inventory->GetTileMapItem(instanceID));
        const MapEntity box = RequireEntity(instanceID);
        RequireRow(gameData->GetBoxTileMapItemData(box.ItemID()));
        // Nothing has changed up to here, so a box that lacks room for its rewards stays closed
        // and on the map.
        RequireCellsFor(*rewards, emptyPos);

        PostEvent(KPIType::OpenBoxCount, 1, box.row->MissionValue);
        HandOut(*rewards, emptyPos, Reason::None);
        LocalRemoveEntity(instanceID);
        PublishAll();
    });
    clientService->RaiseReplyOpenBoxTileMapItemEvent(instanceID, rewards, emptyPos, result);
}

void LocalServerService::SetEntityPos(int64_t instanceID, Vec2PosInt pos) {
    const InventoryResult result = Attempt([&] {
        const MapEntity entity = RequireEntity(instanceID);
        // Tested before any change. An item whose display cannot be cancelled keeps its old
        // position, and a keeper stays on its path.
        Require(CanCancelDisplay(*entity.item));
        if (entity.row->Catgory == TileMapItemCatgory::Human) {
            // A keeper put down on a tile is no longer walking, so the path flag is cleared along
            // with the move.
            RequireKeeper(instanceID).human->SetOnPath(false);
        }
        TryEntityCancelDisplay(*entity.item);
        entity.item->SetTilePos(pos);
        RefreshDisplayEntityPost();
        Publish({Doc::Inventory, Doc::State});
    });
    clientService->RaiseReplySetEntityPosEvent(instanceID, pos, result);
}

/// Keepers report often, so this saves nothing: the position goes along with the next save.
void LocalServerService::SetHumanWanderState(int64_t instanceID, bool onPath, Vec3Pos pos, Vec2PosInt endPos) {
    const InventoryResult result = Attempt([&] {
        const auto [item, human] = RequireKeeper(instanceID);
        if (human->RealPos() != pos) {
            human->SetRealPos(pos);
        }
        // The rest matters only when the keeper starts or stops walking. A report with the same
        // flag ends here, and its endPos is not stored.
        if (human->OnPath() == onPath) {
            return;
        }
        human->SetOnPath(onPath);
        // The tile is stored and the inventory synced only if endPos differs, so starting and
        // stopping on the same tile causes no sync.
        if (item->TilePos() != endPos) {
            item->SetTilePos(endPos);
            SyncInventory();
        }
    });
    clientService->RaiseReplySetHumanWanderStateEvent(instanceID, onPath, pos, endPos, result);
}

void LocalServerService::SetTileMapEntity(Ref<RequestEntityMessage> request) {
    const CellSet cells = request->EmptyPos;
    if (request->IDs.IsEmpty() || cells->IsEmpty()) {
        return;
    }
    // The shorter list sets the number: with 5 items and 3 cells the first 3 items are placed and
    // the other 2 are dropped with a warning.
    const int count = std::min(request->IDs.Count(), cells->Count());
    if (count < request->IDs.Count()) {
        logger.Warn("There are cells for only {0} of {1} items", count, request->IDs.Count());
    }
    for (const std::string& itemID : request->IDs.GetRange(0, count)) {
        AddEntity(itemID, cells->TakeFirst());
    }
    Publish({Doc::Inventory, Doc::State});
}

void LocalServerService::SetTileMapBubble(Ref<RequestBubbleMessage> request) {
    if (request->IDs.IsEmpty()) {
        return;
    }
    const auto bubble = New<TileMapBubbleItem>();
    bubble->SetInstanceID(GetRandomInstanceID(inventory->TileMapBubbleItems()));
    // TileID mirrors the first entry of TileIDs. OpenTileMapBubble restores this whenever it
    // leaves items inside.
    bubble->SetTileID(request->IDs.First());
    bubble->SetMapID(Config::MapDefault);
    bubble->SetFixedTilePos(request->FixedPos);
    bubble->SetTilePos(request->Pos);
    bubble->SetPosX(request->PosX);
    bubble->SetPosY(request->PosY);
    bubble->SetTileIDs(request->IDs);
    inventory->TileMapBubbleItems().Add(bubble->InstanceID(), bubble);
    Publish({Doc::Inventory});
}

void LocalServerService::OpenTileMapBubble(int64_t instanceID, CellSet emptyPos) {
    const Ref<TileMapBubbleItem> bubble = inventory->TileMapBubbleItems().Get(instanceID);
    if (!bubble || emptyPos->IsEmpty()) {
        return;
    }
    List<std::string>& inside = bubble->TileIDs();
    // The number is settled before the loop starts, because TakeFirst uses up emptyPos on the way.
    // With 4 items and 2 cells, the first 2 are tried.
    for (const std::string& itemID : inside.GetRange(0, std::min(inside.Count(), emptyPos->Count()))) {
        // An item leaves the bubble only once it is on the map. One that could not be added stays
        // inside for the next opening, though its cell is used up.
        if (AddEntity(itemID, emptyPos->TakeFirst())) {
            inside.Remove(itemID);
        }
    }
    // An empty bubble must go: First, which sets the shown TileID, needs at least one item.
    if (inside.IsEmpty()) {
        inventory->TileMapBubbleItems().Remove(instanceID);
    } else {
        bubble->SetTileID(inside.First());
    }
    Publish({Doc::Inventory, Doc::State});
}

void LocalServerService::SetBubblePos(int64_t instanceID, float posX, float posY) {
    const Ref<TileMapBubbleItem> bubble = inventory->TileMapBubbleItems().Get(instanceID);
    // A bubble with a fixed tile position ignores the move, and nothing is published for it.
    if (bubble && !bubble->FixedTilePos()) {
        bubble->SetPosX(posX);
        bubble->SetPosY(posY);
        Publish({Doc::Inventory});
    }
}

void LocalServerService::UnlockTileMap(const std::string& itemID) {
    const Ref<LockFogState> fog = state->LockFogStates().Get(itemID);
    // Fog that is already open returns early, so the UnlockFog event is posted once for each fog
    // item.
    if (!fog || fog->Unlock()) {
        return;
    }
    fog->SetUnlock(true);
    // The fog opens even without a row in the game data; only the event is left out then, since
    // its value comes from the row.
    if (const Row<MapFogItemData> row = gameData->GetMapFogItemData(itemID)) {
        PostEvent(KPIType::UnlockFog, 1, row->MissionValue);
    }
    Publish({Doc::State});
}

// Brings the state up to the game data, adding records for fog and display zones that it does not
// have yet.
void LocalServerService::CheckTileMap() {
    for (const auto& [itemID, row] : gameData->mapFogItemDataDictionary) {
        // The default is set only on a record that was just added, so fog the player has already
        // opened is not closed again.
        if (const auto fog = AddIfMissing(state->LockFogStates(), itemID)) {
            fog->SetUnlock(row->Default);
        }
    }
    for (const std::string& itemID : gameData->zooMapDisplayZoneItemDataDictionary.Keys()) {
        AddIfMissing(state->DisplayZoneItems(), itemID);
    }
}

void LocalServerService::CheckMapInitEntity() {
    for (const Row<ZooMapItemData>& map : gameData->zooMapItemDataDictionary.Values()) {
        for (const ZooInitEntity& entity : map->ZooInitEntitys) {
            AddEntity(entity.ItemID, entity.Pos, true);
        }
        for (const ZooTouristInitHuman& walker : map->ZooTouristInitHumans) {
            // A walker has no tile of its own at the start: it is added at tile zero, and its real
            // position is set below.
            const Ref<TileMapItem> item = AddEntity(walker.ItemID, Vec2PosInt::Zero, true);
            // If the item could not be added, the lookup runs with NoInstance instead of reading
            // through a null item, and the walker is skipped.
            if (const auto human = inventory->HumanTileMapItems().Get(item ? item->InstanceID() : NoInstance)) {
                human->SetOnPath(true);
                human->SetRealPos(walker.Pos);
            }
        }
    }
}

} // namespace ostrel
