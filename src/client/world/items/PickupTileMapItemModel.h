#pragma once

#include "client/world/items/TileMapItemModel.h"

namespace ostrel {

/// Base of the small things that lie about: they bounce when they appear, then idle, and leave without an effect.
class PickupTileMapItemModel : public TileMapItemModel {
    OSTREL_OBJECT(PickupTileMapItemModel, TileMapItemModel)
protected:
    explicit PickupTileMapItemModel(int64_t instanceID) : Base(instanceID) {}

private:
    void OnInstantiate() override {}
    void PlaySpawnEffect() override;
    void PlayIdleEffect() override;
};

} // namespace ostrel
