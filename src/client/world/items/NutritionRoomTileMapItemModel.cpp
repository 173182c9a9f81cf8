#include "client/world/items/NutritionRoomTileMapItemModel.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(NutritionRoomTileMapItemModel) {
    OSTREL_READ_ONLY(NestNutritionRoomItemData, NestNutritionRoomTileMapItem);
}

NutritionRoomTileMapItemModel::NutritionRoomTileMapItemModel(int64_t instanceID)
    : Base(instanceID), nestNutritionRoomItemData(KindRow(&GameDataSet::GetNutritionRoomItemData)),
      nestNutritionRoomTileMapItem(KindRecord(Inventory().NutritionRoomTileMapItems())) {}

} // namespace ostrel
