#include "client/world/items/AnteroomTileMapItemModel.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(AnteroomTileMapItemModel) {
    OSTREL_READ_ONLY(NestAnteroomItemData, NestAnteroomTileMapItem);
}

AnteroomTileMapItemModel::AnteroomTileMapItemModel(int64_t instanceID)
    : Base(instanceID), nestAnteroomItemData(KindRow(&GameDataSet::GetAnteroomItemData)),
      nestAnteroomTileMapItem(KindRecord(Inventory().AnteroomTileMapItems())) {}

} // namespace ostrel
