// A crop grows a number of harvests; then a keeper uproots it.

#include "server/rules/LocalServerService.h"

namespace ostrel {

std::pair<Ref<CropTileMapItem>, Row<CropTileMapItemData>>
LocalServerService::RequireCrop(const MapEntity& entity) const {
    return {RequireRecord(inventory->CropTileMapItems().Get(entity.InstanceID())),
            RequireRow(gameData->GetCropTileMapItemData(entity.ItemID()))};
}

// A filled pool means the harvest is already ripe and waits to be claimed, so no new growth starts
// on top of it.
void LocalServerService::BeginGrowTask(int64_t instanceID) {
    const Ref<TileMapItem> item = inventory->GetTileMapItem(instanceID);
    const Ref<CropTileMapItem> crop = inventory->CropTileMapItems().Get(instanceID);
    if (!item || !crop || !crop->RewardsPool().empty()) {
        return;
    }
    if (const Row<CropTileMapItemData> row = gameData->GetCropTileMapItemData(item->ItemID())) {
        // The rewards are rolled when the crop ripens, not when it is tapped. ReapCrop only hands
        // out what already lies in the pool.
        const auto ripen = [this, crop, row] {
            FillPool(*crop, RollAmounts(row->ReapReward));
            Publish({Doc::Inventory});
        };
        growTaskDic->Begin(instanceID, crop->NextReap(), Action(this, ripen));
    }
}

void LocalServerService::ReapCrop(int64_t instanceID, CellSet emptyPos) {
    const InventoryResult result = Attempt([&] {
        const MapEntity entity = RequireEntity(instanceID);
        Require(entity.row->Catgory == TileMapItemCatgory::Crop);
        const auto [crop, row] = RequireCrop(entity);
        // The due time alone is not enough: while the grow task is still listed, it may not have
        // filled the pool yet.
        Require(crop->RemainReap() > 0 && IsDue(crop->NextReap()) && !growTaskDic->Contains(instanceID));

        // A harvest counts only once the claim succeeds. Until then the count and the time stay as
        // they are.
        if (ClaimPool(*crop, emptyPos, true)) {
            crop->SetRemainReap(crop->RemainReap() - 1);
            crop->SetNextReap(crop->RemainReap() > 0 ? SecondsFromNow(row->ReapInterval) : NoTime);
            // Comes after the new time is stored, as the task reads it from the crop. The claim
            // has also emptied the pool, without which the task would not begin.
            BeginGrowTask(instanceID);
        }
        PublishAll();
    });
    clientService->RaiseReplyReapCropEvent(instanceID, emptyPos, result);
}

void LocalServerService::UprootCrop(int64_t instanceID, CellSet emptyPos) {
    const InventoryResult result = Attempt([&] {
        const Ref<CropTileMapItem> crop = RequireCrop(RequireEntity(instanceID)).first;
        Require(crop->RemainReap() == 0);
        RequireJobFinished(HumanTaskType::Uproot, instanceID, crop->NextUproot());

        // The crop may still hold rewards, so it leaves the map only after they have been claimed.
        if (ClaimPool(*crop, emptyPos)) {
            LocalRemoveEntity(instanceID);
        }
        PublishAll();
    });
    clientService->RaiseReplyUprootCropEvent(instanceID, emptyPos, result);
}

} // namespace ostrel
