// The buildings that items are dropped into: landscape buildings and the nutrition room.

#include "server/rules/LocalServerService.h"

namespace ostrel {

// A building is fed in two stages. It first takes its combine item until it has all its shapes,
// and after that it takes meals for exp. The eaten entity is removed only when every requirement
// has held.
void LocalServerService::LandscapeBuildEat(int64_t instanceID, int64_t eat) {
    const InventoryResult result = Attempt([&] {
        const MapEntity entity = RequireEntity(instanceID);
        const auto building = RequireRecord(inventory->LandscapeBuildTileMapItems().Get(instanceID));
        const auto row = RequireLandscapeRow(entity.ItemID());
        const MapEntity eaten = RequireEntity(eat);
        // A building cannot eat itself, and an entity that takes part in a job must stay until the
        // job is over.
        Require(eat != instanceID && !IsInvolvedInWork(eat));

        // With 3 shapes, the counts 0, 1 and 2 accept only the combine item; from 3 on the meals
        // apply.
        if (building->CombineCount() < entity.row->Shapes.Count()) {
            Require(eaten.ItemID() == row->CombineItemID);
            building->SetCombineCount(building->CombineCount() + 1);
        } else {
            const auto meal = std::ranges::find(row->LandscapeEatItem, eaten.ItemID(), &LandscapeEatData::ItemID);
            // The end check has to come before the next line, which reads the exp of the meal that
            // was found.
            Require(IsDue(building->CombineDoneTime()) && meal != row->LandscapeEatItem.end());
            building->SetExp(AddCapped(building->Exp(), CheckCurrencyAmount(meal->Exp)));
        }
        LocalRemoveEntity(eat);
        Publish({Doc::Inventory});
    });
    clientService->RaiseReplyLandscapeBuildEatEvent(instanceID, eat, result);
}

/// A building rests once its last collection has been claimed, and a new one for no time at all.
void LocalServerService::BeginCollect3IntervalTask(int64_t instanceID) {
    const Ref<TileMapItem> item = inventory->GetTileMapItem(instanceID);
    const Ref<LandscapeBuildTileMapItem> building = inventory->LandscapeBuildTileMapItems().Get(instanceID);
    if (!item || !building) {
        return;
    }
    const Row<LandscapeBuildItemData> row = gameData->GetLandscapeBuildItemData(item->ItemID());
    // All three must hold: no collections left, none running and nothing waiting to be claimed.
    // Otherwise a refill would reset a building that is still in use.
    if (row && building->RemainCollect() == 0 && building->NextCollectDone() == NoTime &&
        building->RewardsPool().empty()) {
        // Runs when the interval ends, outside any request, so it has to publish its own change.
        const auto refill = [this, building, row] {
            building->SetRemainCollect(row->MaxCollect);
            building->SetNextIntervalDone(NoTime);
            Publish({Doc::Inventory});
        };
        collect3IntervalTaskDic->Begin(instanceID, building->NextIntervalDone(), Action(this, refill));
    }
}

void LocalServerService::NutritionToNutritionRoom(int64_t nutritionRoom, int64_t nutrition) {
    const InventoryResult result = Attempt([&] {
        const auto room = RequireRecord(inventory->NutritionRoomTileMapItems().Get(nutritionRoom));
        // Slots fill in order, so an empty third slot means that there is still room.
        Require(room->NutritionThree().empty());
        RequireRow(gameData->GetNutritionRoomItemData(RequireEntity(nutritionRoom).ItemID()));
        const std::string itemID = RequireEntity(nutrition).ItemID();
        RequireRow(gameData->GetNutritionTileMapItemData(itemID));

        if (room->NutritionOne().empty()) {
            room->SetNutritionOne(itemID);
        } else if (room->NutritionTwo().empty()) {
            room->SetNutritionTwo(itemID);
        } else {
            room->SetNutritionThree(itemID);
            // The number of collections depends on all three nutritions, so it is worked out only
            // after the third is stored.
            room->SetRemainCollect(CollectionsOf(NutritionsOf(*room)));
        }
        LocalRemoveEntity(nutrition);
        Publish({Doc::Inventory});
    });
    clientService->RaiseReplyNutritionToNutritionRoomEvent(nutritionRoom, nutrition, result);
}

} // namespace ostrel
