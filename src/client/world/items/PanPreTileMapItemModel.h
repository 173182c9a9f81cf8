#pragma once

#include "client/world/items/TileMapItemModel.h"

namespace ostrel {

/// Kitchenware, which merges towards a pan.
class PanPreTileMapItemModel final : public TileMapItemModel {
    OSTREL_OBJECT(PanPreTileMapItemModel, TileMapItemModel)
public:
    explicit PanPreTileMapItemModel(int64_t instanceID);

    const Row<PanPreTileMapItemData>& NestPanPreTileMapItemData() const { return nestPanPreTileMapItemData; }

    // TODO(step I): what it does beyond merging.

private:
    Row<PanPreTileMapItemData> nestPanPreTileMapItemData;
};

} // namespace ostrel
