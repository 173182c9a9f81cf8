#pragma once

#include "client/world/items/TileMapItemModel.h"

namespace ostrel {

/// Rubbish that a keeper clears away.
class PollutionTileMapItemModel final : public TileMapItemModel {
    OSTREL_OBJECT(PollutionTileMapItemModel, TileMapItemModel)
public:
    explicit PollutionTileMapItemModel(int64_t instanceID);

    const Row<PollutionTileMapItemData>& NestPollutionTileMapItemData() const { return nestPollutionTileMapItemData; }
    const Ref<PollutionTileMapItem>& NestPollutionTileMapItem() const { return nestPollutionTileMapItem; }

    // TODO(step I): the cleaning, its countdown and its reward.

    OSTREL_NESTED_ENUM(PollutionState, CanClean, CleanQueue, Cleaning, CleanDone);
    PollutionState CurPollutionState() const { return {}; } // TODO(step I)

private:
    Row<PollutionTileMapItemData> nestPollutionTileMapItemData;
    Ref<PollutionTileMapItem> nestPollutionTileMapItem;
};

} // namespace ostrel
