#include "client/world/items/CollectTileMapItemModel.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(CollectTileMapItemModel) {
    OSTREL_READ_ONLY(NestCollectTileMapItemData, NestCollectTileMapItem);
}

CollectTileMapItemModel::CollectTileMapItemModel(int64_t instanceID)
    : Base(instanceID), nestCollectTileMapItemData(KindRow(&GameDataSet::GetCollectTileMapItemData)),
      nestCollectTileMapItem(KindRecord(Inventory().CollectTileMapItems())) {}

} // namespace ostrel
