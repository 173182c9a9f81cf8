#include "client/world/items/CollectFixTileMapItemModel.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(CollectFixTileMapItemModel) {
    OSTREL_READ_ONLY(NestCollectFixTileMapItemData, NestCollectFixTileMapItem);
}

CollectFixTileMapItemModel::CollectFixTileMapItemModel(int64_t instanceID)
    : Base(instanceID), nestCollectFixTileMapItemData(KindRow(&GameDataSet::GetCollectFixTileMapItemData)),
      nestCollectFixTileMapItem(KindRecord(Inventory().CollectFixTileMapItems())) {}

} // namespace ostrel
