#pragma once

#include "client/world/items/TileMapItemModel.h"

namespace ostrel {

/// A stove that cooks one order at a time.
class PanTileMapItemModel final : public TileMapItemModel {
    OSTREL_OBJECT(PanTileMapItemModel, TileMapItemModel)
public:
    explicit PanTileMapItemModel(int64_t instanceID);

    const Row<PanTileMapItemData>& NestPanTileMapItemData() const { return nestPanTileMapItemData; }
    const Ref<PanTileMapItem>& NestPanTileMapItem() const { return nestPanTileMapItem; }

    // TODO(step I): orders and cooking.

private:
    Row<PanTileMapItemData> nestPanTileMapItemData;
    Ref<PanTileMapItem> nestPanTileMapItem;
};

} // namespace ostrel
