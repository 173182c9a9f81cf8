/*
 * Looks up the data row for the piece once, in the constructor, and exposes it to bindings as
 * read-only.
 */
#include "client/world/items/NutritionTileMapItemModel.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(NutritionTileMapItemModel) {
    OSTREL_READ_ONLY(NestNutritionTileMapItemData);
}

NutritionTileMapItemModel::NutritionTileMapItemModel(int64_t instanceID)
    : Base(instanceID), nestNutritionTileMapItemData(KindRow(&GameDataSet::GetNutritionTileMapItemData)) {}

} // namespace ostrel
