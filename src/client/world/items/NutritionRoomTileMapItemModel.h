#pragma once

#include "client/world/items/BuildTileMapItemModel.h"

namespace ostrel {

/// A kitchen that turns three snacks into rewards.
class NutritionRoomTileMapItemModel final : public BuildTileMapItemModel {
    OSTREL_OBJECT(NutritionRoomTileMapItemModel, BuildTileMapItemModel)
public:
    OSTREL_NESTED_ENUM(NutritionRoomState, WaitNutrition, Normal, CollectQueue, Collecting, CollectDone);

    explicit NutritionRoomTileMapItemModel(int64_t instanceID);

    const Row<NutritionRoomItemData>& NestNutritionRoomItemData() const { return nestNutritionRoomItemData; }
    const Ref<NutritionRoomTileMapItem>& NestNutritionRoomTileMapItem() const { return nestNutritionRoomTileMapItem; }

    NutritionRoomState CurNutritionRoomState() const { return NutritionRoomState::WaitNutrition; } // TODO(step I)

    // TODO(step I): its slots, the work and the claim.

private:
    Row<NutritionRoomItemData> nestNutritionRoomItemData;
    Ref<NutritionRoomTileMapItem> nestNutritionRoomTileMapItem;
};

} // namespace ostrel
