#include "client/world/items/AnimalTileMapItemModel.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(AnimalTileMapItemModel) {
    OSTREL_READ_ONLY(NestAnimalTileMapItemData);
}

AnimalTileMapItemModel::AnimalTileMapItemModel(int64_t instanceID)
    : Base(instanceID), nestAnimalTileMapItemData(KindRow(&GameDataSet::GetAnimalTileMapItemData)) {}

} // namespace ostrel
