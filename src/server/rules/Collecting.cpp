// The tap that claims what a keeper has collected or cleaned.

#include "server/rules/LocalServerService.h"

namespace ostrel {

// Returns true only when the pool was claimed and no collections remain, which is the caller's cue
// to remove or reset the source. If the claim does not complete, the finish time stays set and a
// later tap passes through the same job check again.
template <class Record>
bool LocalServerService::ClaimCollection(HumanTaskType type, Record& record, const CellSet& emptyPos) {
    RequireJobFinished(type, record.InstanceID(), record.NextCollectDone());
    if (!ClaimPool(record, emptyPos)) {
        return false;
    }
    record.SetNextCollectDone(NoTime);
    return record.RemainCollect() == 0;
}

void LocalServerService::EndCollect(int64_t instanceID, CellSet emptyPos) {
    const InventoryResult result = Attempt([&] {
        const MapEntity entity = RequireEntity(instanceID);
        if (entity.row->Catgory == TileMapItemCatgory::Build) {
            EndBuildCollect(entity, emptyPos);
        } else if (entity.row->Catgory == TileMapItemCatgory::CollectAndFix) {
            const auto source = RequireRecord(inventory->CollectFixTileMapItems().Get(instanceID));
            RequireRow(gameData->GetCollectFixTileMapItemData(entity.ItemID()));
            // The result is not used, because a source of this kind stays on the map when its
            // collections run out.
            ClaimCollection(HumanTaskType::Collect_2, *source, emptyPos);
        } else {
            Require(entity.row->Catgory == TileMapItemCatgory::Collect);
            const auto source = RequireRecord(inventory->CollectTileMapItems().Get(instanceID));
            RequireRow(gameData->GetCollectTileMapItemData(entity.ItemID()));
            // Only the last collection uses up the source. Earlier ones leave it in place and post
            // no completion event.
            if (ClaimCollection(HumanTaskType::Collect_1, *source, emptyPos)) {
                LocalRemoveEntity(instanceID);
                PostEvent(KPIType::CollectCompleted, 1, entity.row->MissionValue);
            }
        }
        // Also reached when the pool could not be claimed in full, since the attempt still
        // succeeds then.
        PublishAll();
    });
    clientService->RaiseReplyEndCollectEvent(instanceID, emptyPos, result);
}

void LocalServerService::EndBuildCollect(const MapEntity& entity, const CellSet& emptyPos) {
    const BuildCatgory category = RequireRow(gameData->GetBuildTileMapItemData(entity.ItemID()))->Catgory;
    if (category == BuildCatgory::NutritionRoom) {
        const auto room = RequireRecord(inventory->NutritionRoomTileMapItems().Get(entity.InstanceID()));
        RequireNutritionRoomRow(entity.ItemID());
        if (ClaimCollection(HumanTaskType::Collect_4, *room, emptyPos)) {
            // Emptying the slots lets NutritionToNutritionRoom accept nutrition again, as it
            // refuses while the third is filled.
            room->SetNutritionOne(nullptr);
            room->SetNutritionTwo(nullptr);
            room->SetNutritionThree(nullptr);
        }
        return;
    }
    Require(category == BuildCatgory::Landscape);
    const auto building = RequireRecord(inventory->LandscapeBuildTileMapItems().Get(entity.InstanceID()));
    const auto row = RequireLandscapeRow(entity.ItemID());
    if (ClaimCollection(HumanTaskType::Collect_3, *building, emptyPos)) {
        // The end of the rest must be stored before the task begins, because
        // BeginCollect3IntervalTask reads it from the building. ClaimCollection has by now cleared
        // the collect time, which that method also requires.
        building->SetNextIntervalDone(SecondsFromNow(row->CollectInterval));
        BeginCollect3IntervalTask(entity.InstanceID());
    }
}

void LocalServerService::EndCleanPollution(int64_t pollutionInstanceID, CellSet emptyPos) {
    const InventoryResult result = Attempt([&] {
        const MapEntity entity = RequireEntity(pollutionInstanceID);
        Require(entity.row->Catgory == TileMapItemCatgory::Pollution);
        const auto pollution = RequireRecord(inventory->PollutionTileMapItems().Get(pollutionInstanceID));
        const auto row = RequireRow(gameData->GetPollutionTileMapItemData(entity.ItemID()));
        RequireJobFinished(HumanTaskType::Clean, pollutionInstanceID, pollution->NextDoneTime());
        // The remaining count is not lowered here. With a maximum of 3 and 2 still to do, this
        // gives 3 - 2 = 1, the value for the first cleaning.
        const int health = row->CleanHealthyValues.GetValue(row->MaxClean - pollution->RemainClean());

        AddHealthyValue(health, Reason::In_SaveAnimal);
        pollution->SetNextDoneTime(NoTime);
        if (pollution->RemainClean() == 0) {
            // The old entity goes first, so that its cells are free for the one that replaces it
            // at the same position.
            LocalRemoveEntity(pollutionInstanceID);
            AddEntity(row->CleanDoneSwitch, entity.item->TilePos(), false, TileCreateType::CleanPollution);
        }
        player->SetCleanAnimalPollution(true);
        PublishAll();
    });
    clientService->RaiseReplyEndCleanPollutionEvent(pollutionInstanceID, emptyPos, result);
}

} // namespace ostrel
