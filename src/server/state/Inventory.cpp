/*
 * Answers questions about the player's items by searching the tables, and hands out the pending
 * changes as a buffer.
 */
#include "server/state/Inventory.h"

#include "server/state/WorldLine.h"
#include "server/state/delta/RecordCodec.h"

namespace ostrel {

// Drops the key and value types, since the saved form needs just the name of each table.
#define OSTREL_SAVED_TABLE(K, V, Name) OSTREL_ONE_SAVED(Name)

OSTREL_REFLECT(Inventory){OSTREL_INVENTORY_TABLES(OSTREL_SAVED_TABLE)}

Ref<PanTileMapItem> Inventory::GetPanTileMapItem(std::string_view itemID) const {
    for (const auto& [key, pan] : PanTileMapItems()) {
        // The pan record does not hold the row's ID, so its map item is looked up; a pan without
        // one is passed over.
        const Ref<TileMapItem> item = GetTileMapItem(pan->InstanceID());
        if (item && item->ItemID() == itemID) {
            return pan;
        }
    }
    return nullptr;
}

// Supplies WorldLine with a count of map items by row ID. Each count walks the whole table.
int Inventory::WorldLineLv(RewardLineType line) const {
    return WorldLine::Level(line, [this](std::string_view itemID) {
        const auto matches = [&](const auto& entry) { return entry.second->ItemID() == itemID; };
        return static_cast<int>(std::ranges::count_if(TileMapItems(), matches));
    });
}

BitBuffer Inventory::GetMessageBuffer() {
    BitBuffer buffer;
    message->Serialize(buffer);
    return buffer;
}

} // namespace ostrel
