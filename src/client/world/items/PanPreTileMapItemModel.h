#pragma once

#include "client/world/items/TileMapItemModel.h"

namespace ostrel {

/// Kitchenware, which merges towards a pan.
class PanPreTileMapItemModel final : public TileMapItemModel {
    OSTREL_OBJECT(PanPreTileMapItemModel, TileMapItemModel)
public:
    explicit PanPreTileMapItemModel(int64_t instanceID);

    const Row<PanPreTileMapItemData>& NestPanPreTileMapItemData() const { return nestPanPreTileMapItemData; }

private:
    /// It leaves the map without an effect.
    void OnInstantiate() override {}

    Row<PanPreTileMapItemData> nestPanPreTileMapItemData;
};

} // namespace ostrel
