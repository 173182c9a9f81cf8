#pragma once

#include "server/state/delta/RecordTable.h"
#include "server/state/records/MapItemRecords.h"

/// The dictionaries of the inventory, in the order of the push and of the file. The kind records come before
/// `TileMapItems`, so that the client has an item's state by the time it hears of the item.
#define OSTREL_INVENTORY_TABLES(TABLE)                                                                                 \
    TABLE(std::string, FragmentItem, FragmentItems)                                                                    \
    TABLE(int64_t, PoolReawrd, PoolReawrds)                                                                            \
    TABLE(int64_t, PollutionTileMapItem, PollutionTileMapItems)                                                        \
    TABLE(int64_t, MaintainTileMapItem, MaintainTileMapItems)                                                          \
    TABLE(int64_t, BoxTileMapItem, BoxTileMapItems)                                                                    \
    TABLE(int64_t, CollectTileMapItem, CollectTileMapItems)                                                            \
    TABLE(int64_t, CollectFixTileMapItem, CollectFixTileMapItems)                                                      \
    TABLE(int64_t, PanTileMapItem, PanTileMapItems)                                                                    \
    TABLE(int64_t, CropTileMapItem, CropTileMapItems)                                                                  \
    TABLE(int64_t, HumanTileMapItem, HumanTileMapItems)                                                                \
    TABLE(int64_t, LandscapeBuildTileMapItem, LandscapeBuildTileMapItems)                                              \
    TABLE(int64_t, AnteroomTileMapItem, AnteroomTileMapItems)                                                          \
    TABLE(int64_t, NutritionRoomTileMapItem, NutritionRoomTileMapItems)                                                \
    TABLE(int64_t, AnimalTileMapItem, AnimalTileMapItems)                                                              \
    TABLE(int64_t, TileMapItem, TileMapItems)                                                                          \
    TABLE(int64_t, TileMapBubbleItem, TileMapBubbleItems)

namespace ostrel {

/// Holds the server's dictionaries for `Inventory`, and writes their push.
class InventoryMessageEx final : public PropertyNotifier<MarkableObject>, public IMessage {
    OSTREL_TABLES(RecordTable, OSTREL_INVENTORY_TABLES)
};

/// The client's mirror of the inventory: the same dictionaries, observable. It must read every push, in order.
class InventoryMessage final : public PropertyNotifier<MarkableObject>, public IMessage {
    OSTREL_TABLES(MirrorTable, OSTREL_INVENTORY_TABLES)

    /// The client's name for `TileMapItems`.
    auto& TileMapEntityItems() { return TileMapItems(); }
};

} // namespace ostrel
