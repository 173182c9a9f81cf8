#pragma once

#include "client/world/items/TileMapItemModel.h"

namespace ostrel {

/// A young animal that a keeper must groom before it grows up.
class MaintainTileMapItemModel final : public TileMapItemModel {
    OSTREL_OBJECT(MaintainTileMapItemModel, TileMapItemModel)
public:
    explicit MaintainTileMapItemModel(int64_t instanceID);

    const Row<MaintainTileMapItemData>& NestMaintainTileMapItemData() const { return nestMaintainTileMapItemData; }
    const Ref<MaintainTileMapItem>& NestMaintainTileMapItem() const { return nestMaintainTileMapItem; }

    // TODO(step I): the grooming and its countdown.

    OSTREL_NESTED_ENUM(MaintainState, MaintainNot, MaintainQueue, InMaintain, MaintainDone);
    MaintainState CurMaintainState() const { return {}; } // TODO(step I)

private:
    Row<MaintainTileMapItemData> nestMaintainTileMapItemData;
    Ref<MaintainTileMapItem> nestMaintainTileMapItem;
};

} // namespace ostrel
