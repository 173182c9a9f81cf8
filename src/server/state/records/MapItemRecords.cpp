/*
 * Completes the records of what stands on the map. Only the bubble needs code of its own: its list
 * can change in place without setting a dirty bit, so changes are found by comparing it with
 * `sentTileIDs`.
 */
#include "server/state/records/MapItemRecords.h"

#include "server/state/delta/CollectionDelta.h"
#include "server/state/delta/RecordCodec.h"

namespace ostrel {

OSTREL_DEFINE_RECORD(TileMapItem)
OSTREL_DEFINE_RECORD(PollutionTileMapItem)
OSTREL_DEFINE_RECORD(MaintainTileMapItem)
OSTREL_DEFINE_RECORD(BoxTileMapItem)
OSTREL_DEFINE_RECORD(CollectTileMapItem)
OSTREL_DEFINE_RECORD(CollectFixTileMapItem)
OSTREL_DEFINE_RECORD(PanTileMapItem)
OSTREL_DEFINE_RECORD(CropTileMapItem)
OSTREL_DEFINE_RECORD(HumanTileMapItem)
OSTREL_DEFINE_RECORD(LandscapeBuildTileMapItem)
OSTREL_DEFINE_RECORD(AnteroomTileMapItem)
OSTREL_DEFINE_RECORD(NutritionRoomTileMapItem)
OSTREL_DEFINE_RECORD(AnimalTileMapItem)
OSTREL_DEFINE_RECORD(TileMapBubbleItem)
OSTREL_DEFINE_RECORD(FragmentItem)
OSTREL_DEFINE_RECORD(PoolReawrd)

bool TileMapBubbleItem::HasUnsentChanges() const {
    // The order is ignored but repeats count: [a, b] against [b, a] is no change, while [a, a]
    // against [a] is one.
    return Base::HasUnsentChanges() || !std::ranges::is_permutation(tileIDs, sentTileIDs);
}

void TileMapBubbleItem::MarkUnsent() {
    Base::MarkUnsent();
    // The dirty bits don't cover the list, so it is compared with an empty one next time.
    sentTileIDs.Clear();
}

void TileMapBubbleItem::SerializeParts(BitBuffer& buffer) {
    NetBufferExtension::WritePrimitiveCollectionDelta(buffer, tileIDs, sentTileIDs);
}

void TileMapBubbleItem::DeserializeParts(BitBuffer& buffer) {
    NetBufferExtension::ReadPrimitiveCollectionDelta(buffer, tileIDs);
}

void TileMapBubbleItem::DescribeParts(TypeBuilder<Self>& type) {
    type.Field("TileIDs", &Self::tileIDs);
    type.Property("TileIDs", &Self::tileIDs, &Self::SetTileIDs);
}

} // namespace ostrel
