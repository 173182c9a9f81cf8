#include "client/world/items/CropTileMapItemModel.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(CropTileMapItemModel) {
    OSTREL_READ_ONLY(NestCropTileMapItemData, NestCropTileMapItem);
}

CropTileMapItemModel::CropTileMapItemModel(int64_t instanceID)
    : Base(instanceID), nestCropTileMapItemData(KindRow(&GameDataSet::GetCropTileMapItemData)),
      nestCropTileMapItem(KindRecord(Inventory().CropTileMapItems())) {}

} // namespace ostrel
