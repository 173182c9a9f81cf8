#pragma once

#include "client/world/items/TileMapItemModel.h"

namespace ostrel {

/// An animal, on the meadow or on show in an enclosure.
class AnimalTileMapItemModel final : public TileMapItemModel {
    OSTREL_OBJECT(AnimalTileMapItemModel, TileMapItemModel)
public:
    explicit AnimalTileMapItemModel(int64_t instanceID);

    const Row<AnimalTileMapItemData>& NestAnimalTileMapItemData() const { return nestAnimalTileMapItemData; }

    // TODO(step I): its skeleton and animations.

private:
    Row<AnimalTileMapItemData> nestAnimalTileMapItemData;
};

} // namespace ostrel
