#include "client/world/items/PanTileMapItemModel.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(PanTileMapItemModel) {
    OSTREL_READ_ONLY(NestPanTileMapItemData, NestPanTileMapItem);
}

PanTileMapItemModel::PanTileMapItemModel(int64_t instanceID)
    : Base(instanceID), nestPanTileMapItemData(KindRow(&GameDataSet::GetPanTileMapItemData)),
      nestPanTileMapItem(KindRecord(Inventory().PanTileMapItems())) {}

} // namespace ostrel
