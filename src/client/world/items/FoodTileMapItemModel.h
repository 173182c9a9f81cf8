/*
 * Declares the map item for a dish, which adds the dish's data rows and its own click handling to
 * a pickup item.
 */
#pragma once

#include "client/world/items/PickupTileMapItemModel.h"

namespace ostrel {

/// A cooked dish.
class FoodTileMapItemModel final : public PickupTileMapItemModel {
    OSTREL_OBJECT(FoodTileMapItemModel, PickupTileMapItemModel)
public:
    explicit FoodTileMapItemModel(int64_t instanceID);

private:
    void OstrelTileMapEntity_OnPointerClickEvent(PointerEvent* pointer) override;

    // Must stay declared before nestFoodData, whose initialiser reads the FoodID from this row.
    Row<FoodTileMapItemData> nestFoodTileMapItemData;
    Row<FoodData> nestFoodData;
};

} // namespace ostrel
