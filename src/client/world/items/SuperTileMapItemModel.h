#pragma once

#include "client/world/items/TileMapItemModel.h"

namespace ostrel {

/// The wildcard, which merges with anything. While it is dragged, the group that it would help most shines.
class SuperTileMapItemModel final : public TileMapItemModel {
    OSTREL_OBJECT(SuperTileMapItemModel, TileMapItemModel)
public:
    explicit SuperTileMapItemModel(int64_t instanceID) : Base(instanceID) {}

private:
    void OstrelTileMapEntity_OnBeginDragEvent(PointerEvent* pointer) override;
    void EndDragPreview() override;
};

} // namespace ostrel
