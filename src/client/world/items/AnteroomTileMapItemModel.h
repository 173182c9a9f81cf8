#pragma once

#include "client/world/items/BuildTileMapItemModel.h"

namespace ostrel {

/// The reception, where the visits of tourists begin.
class AnteroomTileMapItemModel final : public BuildTileMapItemModel {
    OSTREL_OBJECT(AnteroomTileMapItemModel, BuildTileMapItemModel)
public:
    explicit AnteroomTileMapItemModel(int64_t instanceID);

    const Row<AnteroomItemData>& NestAnteroomItemData() const { return nestAnteroomItemData; }
    const Ref<AnteroomTileMapItem>& NestAnteroomTileMapItem() const { return nestAnteroomTileMapItem; }

    // TODO(step J): visits and the wait between them.

private:
    Row<AnteroomItemData> nestAnteroomItemData;
    Ref<AnteroomTileMapItem> nestAnteroomTileMapItem;
};

} // namespace ostrel
