#pragma once

#include "client/presentation/effects/UIItemFlyManager.h"
#include "client/world/items/PickupTileMapItemModel.h"

namespace ostrel {

/// Coins, fruit and the like, which a tap picks up.
class RawMaterialTileMapItemModel final : public PickupTileMapItemModel {
    OSTREL_OBJECT(RawMaterialTileMapItemModel, PickupTileMapItemModel)
public:
    explicit RawMaterialTileMapItemModel(int64_t instanceID);

    const Reward& GetReward() const { return nestRawMaterialTileMapItemData->GetReward; }
    /// The counter that the reward belongs to.
    UIItemFlyManager::TargetType TargetType() const;
    void CollectCommand();

    /// Told of a pick-up, with the screen point of the tap.
    Callback<void(RawMaterialTileMapItemModel&, Vector2)> OnCollectItem;

private:
    void OstrelTileMapEntity_OnValidPointerClickEvent(PointerEvent* pointer) override;

    Row<RawMaterialTileMapItemData> nestRawMaterialTileMapItemData;
};

} // namespace ostrel
