/*
 * Fetches the kitchenware's data row during construction and lets bindings read it, but not
 * replace it.
 */
#include "client/world/items/PanPreTileMapItemModel.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(PanPreTileMapItemModel) {
    OSTREL_READ_ONLY(NestPanPreTileMapItemData);
}

PanPreTileMapItemModel::PanPreTileMapItemModel(int64_t instanceID)
    : Base(instanceID), nestPanPreTileMapItemData(KindRow(&GameDataSet::GetPanPreTileMapItemData)) {}

} // namespace ostrel
