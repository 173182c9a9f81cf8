/*
 * Sets up a dish on the map from its two data rows and, when it is clicked, warns if its rewards
 * would not find enough cells.
 */
#include "client/world/items/FoodTileMapItemModel.h"

#include "client/world/MapFeedback.h"
#include "client/world/TileMapItemViewModel.h"
#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(FoodTileMapItemModel) {}

FoodTileMapItemModel::FoodTileMapItemModel(int64_t instanceID)
    : Base(instanceID), nestFoodTileMapItemData(KindRow(&GameDataSet::GetFoodTileMapItemData)),
      nestFoodData(GameDataSet::Instance().GetFoodData(nestFoodTileMapItemData->FoodID)) {}

// Only map items take up cells, each by its amount. Rewards of 2 map items and 50 of another type
// need 2 cells, so 2 free cells raise no hint and 1 does.
void FoodTileMapItemModel::OstrelTileMapEntity_OnPointerClickEvent(PointerEvent*) {
    int cellsNeeded = 0;
    for (const Reward& reward : nestFoodData->Rewards) {
        cellsNeeded += reward.ItemType == ItemType::TileMapItem ? reward.Amount : 0;
    }
    if (TileMapItemViewModel::Instance()->OverritePutableSum() < cellsNeeded) {
        ShowToast(Localized(TranslationID::Hint_NotEnoughEmptyPos));
    }
}

} // namespace ostrel
