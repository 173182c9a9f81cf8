/*
 * Walks the merge chains depth first and stamps the items on the way. CheckTileMapBaseID finds the
 * starts and gives each a ChainWalk, in which SetTileMapBaseID marks an item and is called again
 * through WalkCropResults and WalkNextLevel. Rows are changed in place, and the crop merge and
 * maintenance tables of `data` must be filled beforehand.
 */
#include "gamedata/MergeChains.h"

#include "gamedata/DataLogger.h"

namespace ostrel {

namespace {

using MapItems = Dictionary<std::string, Ref<TileMapItemData>>;

/// The walk from one first level to all that can be made of it.
class ChainWalk {
public:
    ChainWalk(const GameDataSet& data, const MapItems& items, std::string_view baseItemID)
        : data(data), items(items), baseItemID(baseItemID) {}

    void SetTileMapBaseID(const std::string& id) {
        const Ref<TileMapItemData> item = items.Get(id);
        if (!item) {
            dataLogger.Warn("Invalid NormalTileMapID: {0}", id);
            return;
        }
        // Claimed by an earlier chain. An item already marked by this same chain passes, as two
        // routes may lead to it.
        if (!item->BaseItemID.empty() && item->BaseItemID != baseItemID) {
            return;
        }
        // Without this stop a ring of merges would recurse without end. The test above cannot
        // catch it, since the base ID is already this chain's.
        if (tileMapCompositions.Contains(item)) {
            dataLogger.Error("The chain of {0} leads back to {1}", baseItemID, id);
            return;
        }
        item->BaseItemID = baseItemID;
        tileMapCompositions.Add(item);
        WalkCropResults(id);
        WalkNextLevel(*item);
        // Taken off again so that a sibling branch can reach the item without it looking like a
        // ring.
        tileMapCompositions.TakeLast();
    }

private:
    void WalkCropResults(const std::string& cropID) {
        for (const auto& [level, crops] : data.ecologyCropMergeDataDictionary) {
            for (const auto& [resultID, weight] : crops.Get(cropID)) {
                if (const Ref<TileMapItemData> result = items.Get(resultID)) {
                    result->SpecialCompositionID = cropID;
                }
                SetTileMapBaseID(resultID);
            }
        }
    }

    void WalkNextLevel(const TileMapItemData& item) {
        // Maintenance counts only for an item that merges into nothing.
        if (!item.MergeItemID.empty()) {
            SetTileMapBaseID(item.MergeItemID);
        } else if (const auto maintenance = data.maintainTileMapItemDataDictionary.Get(item.ItemID)) {
            SetTileMapBaseID(maintenance->MaintainDoneItemID);
        }
    }

    const GameDataSet& data;
    const MapItems& items;
    std::string_view baseItemID;
    /// The way from the first level to the item in hand.
    List<Ref<TileMapItemData>> tileMapCompositions;
};

} // namespace

void CheckTileMapBaseID(const GameDataSet& data, const List<Ref<TileMapItemData>>& items) {
    MapItems itemsByID;
    OrderedSet<std::string> mergeResults;
    for (const Ref<TileMapItemData>& item : items) {
        itemsByID.Add(item->ItemID, item);
        if (!item->MergeItemID.empty()) {
            mergeResults.Add(item->MergeItemID);
        }
    }
    for (const auto& [id, item] : itemsByID) {
        // A chain starts at an item that no `MergeItemID` names.
        if (!mergeResults.Contains(id)) {
            ChainWalk(data, itemsByID, id).SetTileMapBaseID(id);
        }
    }
}

} // namespace ostrel
