#include "client/world/items/PollutionTileMapItemModel.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(PollutionTileMapItemModel) {
    OSTREL_READ_ONLY(NestPollutionTileMapItemData, NestPollutionTileMapItem);
}

PollutionTileMapItemModel::PollutionTileMapItemModel(int64_t instanceID)
    : Base(instanceID), nestPollutionTileMapItemData(KindRow(&GameDataSet::GetPollutionTileMapItemData)),
      nestPollutionTileMapItem(KindRecord(Inventory().PollutionTileMapItems())) {}

} // namespace ostrel
