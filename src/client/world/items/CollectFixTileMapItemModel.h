#pragma once

#include "client/world/items/TileMapItemModel.h"

namespace ostrel {

/// A source that wears out and is mended, and improves with each mending.
class CollectFixTileMapItemModel final : public TileMapItemModel {
    OSTREL_OBJECT(CollectFixTileMapItemModel, TileMapItemModel)
public:
    explicit CollectFixTileMapItemModel(int64_t instanceID);

    const Row<CollectFixTileMapItemData>& NestCollectFixTileMapItemData() const {
        return nestCollectFixTileMapItemData;
    }
    const Ref<CollectFixTileMapItem>& NestCollectFixTileMapItem() const { return nestCollectFixTileMapItem; }

    int RemainCollect() const { return nestCollectFixTileMapItem->RemainCollect(); }

    // TODO(step I): collecting, mending and the stars.

    OSTREL_NESTED_ENUM(CollectFixState, CanCollect, CollectQueue, Collecting, CollectDone, NeedFix, FixQueue, Fixing);
    CollectFixState CurCollectFixState() const { return {}; } // TODO(step I)

private:
    Row<CollectFixTileMapItemData> nestCollectFixTileMapItemData;
    Ref<CollectFixTileMapItem> nestCollectFixTileMapItem;
};

} // namespace ostrel
