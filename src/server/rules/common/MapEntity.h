#pragma once

#include "gamedata/rows/MapItemRows.h"
#include "server/state/records/MapItemRecords.h"

namespace ostrel {

/// Something that stands on the map, with its row.
struct MapEntity {
    int64_t InstanceID() const { return item->InstanceID(); }
    const std::string& ItemID() const { return row->ItemID; }

    Ref<TileMapItem> item;
    Row<TileMapItemData> row;
};

/// The two records of a keeper.
struct Keeper {
    Ref<TileMapItem> item;
    Ref<HumanTileMapItem> human;
};

} // namespace ostrel
