#pragma once

#include "client/world/items/TileMapItemModel.h"

namespace ostrel {

/// A snack or tonic for the nutrition room.
class NutritionTileMapItemModel final : public TileMapItemModel {
    OSTREL_OBJECT(NutritionTileMapItemModel, TileMapItemModel)
public:
    explicit NutritionTileMapItemModel(int64_t instanceID);

    const Row<NutritionTileMapItemData>& NestNutritionTileMapItemData() const { return nestNutritionTileMapItemData; }

    ostrel::NutritionType NutritionType() const { return nestNutritionTileMapItemData->NutritionType; }

    /// It has been handed to the room, and leaves the map by flying there.
    bool flyToNutritionRoom = false;

private:
    Row<NutritionTileMapItemData> nestNutritionTileMapItemData;
};

} // namespace ostrel
