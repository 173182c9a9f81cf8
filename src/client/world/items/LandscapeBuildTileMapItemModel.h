#pragma once

#include "client/world/items/BuildTileMapItemModel.h"

namespace ostrel {

/// A building that is put together from pieces, and grows by being fed.
class LandscapeBuildTileMapItemModel final : public BuildTileMapItemModel {
    OSTREL_OBJECT(LandscapeBuildTileMapItemModel, BuildTileMapItemModel)
public:
    OSTREL_NESTED_ENUM(LandscapeBuildState, ZeroCombine, NeedMoreCombineYet, CanCombineAll, CombineAllQueue, Combining,
                       Normal, CollectQueue, Collecting, CollectDone, CollectInterval);

    explicit LandscapeBuildTileMapItemModel(int64_t instanceID);

    const Row<LandscapeBuildItemData>& NestLandscapeBuildItemData() const { return nestLandscapeBuildItemData; }
    const Ref<LandscapeBuildTileMapItem>& NestLandscapeBuildTileMapItem() const {
        return nestLandscapeBuildTileMapItem;
    }

    LandscapeBuildState CurLandscapeBuildState() const { return LandscapeBuildState::ZeroCombine; } // TODO(step I)
    /// Whether it takes this item now.
    bool TryEatEntity(const TileMapItemModel& item) const;

    // TODO(step I): assembling, levels and collecting.

private:
    Row<LandscapeBuildItemData> nestLandscapeBuildItemData;
    Ref<LandscapeBuildTileMapItem> nestLandscapeBuildTileMapItem;
};

} // namespace ostrel
