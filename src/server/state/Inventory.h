#pragma once

#include "engine/net/BitBuffer.h"
#include "server/state/InventoryMessage.h"

namespace ostrel {

/// The server's document of everything that the player owns, on the map and off it. The rules work on its
/// dictionaries directly, as in `inventory->TileMapItems().Add(id, item)`, and the next push finds what they did.
class Inventory final : public MarkableObject {
    OSTREL_OBJECT(Inventory, MarkableObject)
public:
    OSTREL_INVENTORY_TABLES(OSTREL_DOCUMENT_TABLE)

    /// These give null when there is none.
    Ref<FragmentItem> GetFragmentItem(std::string_view itemID) const { return FragmentItems().Get(itemID); }
    Ref<TileMapItem> GetTileMapItem(int64_t instanceID) const { return TileMapItems().Get(instanceID); }
    /// The first pan whose map item is of this row.
    Ref<PanTileMapItem> GetPanTileMapItem(std::string_view itemID) const;

    /// How far a line of rewards has come, measured by the items on the map.
    int GetMainWorldLineLv() const { return WorldLineLv(RewardLineType::Main); }
    int GetFeederWorldLineLv() const { return WorldLineLv(RewardLineType::Feeder); }

    /// The changes since the last call. They are not written again, so the buffer must reach the mirror.
    BitBuffer GetMessageBuffer();

    /// The inventory has no limit, so nothing takes up a cell of it.
    int CurrentCellCount() const { return 0; }

private:
    int WorldLineLv(RewardLineType line) const;

    const Ref<InventoryMessageEx> message = New<InventoryMessageEx>();
};

} // namespace ostrel
