#pragma once

#include "client/world/items/TileMapItemModel.h"

namespace ostrel {

/// A plant that is reaped several times and then dug up.
class CropTileMapItemModel final : public TileMapItemModel {
    OSTREL_OBJECT(CropTileMapItemModel, TileMapItemModel)
public:
    explicit CropTileMapItemModel(int64_t instanceID);

    const Row<CropTileMapItemData>& NestCropTileMapItemData() const { return nestCropTileMapItemData; }
    const Ref<CropTileMapItem>& NestCropTileMapItem() const { return nestCropTileMapItem; }

    // TODO(step I): growing, reaping and uprooting.

    OSTREL_NESTED_ENUM(CropState, Growing, CanReap, NeedUproot, UprootQueue, Uprooting, CanUproot);
    CropState CurCropState() const { return {}; } // TODO(step I)

private:
    Row<CropTileMapItemData> nestCropTileMapItemData;
    Ref<CropTileMapItem> nestCropTileMapItem;
};

} // namespace ostrel
