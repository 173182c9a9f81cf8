#include "client/world/items/LandscapeBuildTileMapItemModel.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(LandscapeBuildTileMapItemModel) {
    OSTREL_READ_ONLY(NestLandscapeBuildItemData, NestLandscapeBuildTileMapItem);
}

LandscapeBuildTileMapItemModel::LandscapeBuildTileMapItemModel(int64_t instanceID)
    : Base(instanceID), nestLandscapeBuildItemData(KindRow(&GameDataSet::GetLandscapeBuildItemData)),
      nestLandscapeBuildTileMapItem(KindRecord(Inventory().LandscapeBuildTileMapItems())) {}

bool LandscapeBuildTileMapItemModel::TryEatEntity(const TileMapItemModel& /*item*/) const {
    return false; // TODO(step I)
}

} // namespace ostrel
