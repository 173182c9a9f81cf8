#pragma once

#include "client/tilemap/TileMapEntityControllerEx.h"
#include "client/world/items/TileMapItemModel.h"

namespace ostrel {

/// What letting go of an item on a cell would do.
struct TileMapItemModel::Drop : DropInteraction {
    Vec2PosInt cell;
    /// What stands on that cell, which may be the dragged item itself; or null.
    Ref<TileMapItemModel> target;
};

} // namespace ostrel
