#include "client/world/items/MaintainTileMapItemModel.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(MaintainTileMapItemModel) {
    OSTREL_READ_ONLY(NestMaintainTileMapItemData, NestMaintainTileMapItem);
}

MaintainTileMapItemModel::MaintainTileMapItemModel(int64_t instanceID)
    : Base(instanceID), nestMaintainTileMapItemData(KindRow(&GameDataSet::GetMaintainTileMapItemData)),
      nestMaintainTileMapItem(KindRecord(Inventory().MaintainTileMapItems())) {}

} // namespace ostrel
