#pragma once

#include "client/world/items/TileMapItemModel.h"

namespace ostrel {

/// A source from which a keeper collects a fixed number of times.
class CollectTileMapItemModel final : public TileMapItemModel {
    OSTREL_OBJECT(CollectTileMapItemModel, TileMapItemModel)
public:
    explicit CollectTileMapItemModel(int64_t instanceID);

    const Row<CollectTileMapItemData>& NestCollectTileMapItemData() const { return nestCollectTileMapItemData; }
    const Ref<CollectTileMapItem>& NestCollectTileMapItem() const { return nestCollectTileMapItem; }

    // TODO(step I): collecting, its countdown and the claim.

    OSTREL_NESTED_ENUM(CollectState, CanCollect, CollectQueue, Collecting, CollectDone);
    CollectState CurCollectState() const { return {}; } // TODO(step I)

private:
    Row<CollectTileMapItemData> nestCollectTileMapItemData;
    Ref<CollectTileMapItem> nestCollectTileMapItem;
};

} // namespace ostrel
