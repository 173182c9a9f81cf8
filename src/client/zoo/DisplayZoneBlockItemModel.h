#pragma once

#include "framework/binding/BindableObject.h"
#include "gamedata/rows/MapLayoutRows.h"

namespace ostrel {

class TileMapItemModel;

/// One of the four places of an enclosure where an animal stands.
class DisplayZoneBlockItemModel final : public BindableObject {
    OSTREL_OBJECT(DisplayZoneBlockItemModel, BindableObject)
public:
    DisplayZoneBlockItemModel(MapDisplayZoneBlockData data, List<Vec2PosInt> tiles)
        : nestMapDisplayZoneBlockData(data), tiles(std::move(tiles)) {}

    const MapDisplayZoneBlockData& NestMapDisplayZoneBlockData() const { return nestMapDisplayZoneBlockData; }
    const List<Vec2PosInt>& Tiles() const { return tiles; }

    // TODO(step J): its animal, orders and feeding.
    int Block() const { return 0; }
    std::string OwnerDisplayZone() const { return {}; }
    Ref<TileMapItemModel> CurTileMapItemModel() const { return nullptr; }
    Vector3 FeedPoint() const { return {}; }
    bool EnoughRecipeMaterial() const { return false; }
    /// Its feeding state is `OrderDoingQueue`.
    bool WaitsForCook() const { return false; }
    /// Derives that state again from its own feed data.
    void RefreshFeedState() {}

    bool BeFog() const { return false; } // TODO(step J)

private:
    MapDisplayZoneBlockData nestMapDisplayZoneBlockData;
    List<Vec2PosInt> tiles;
};

} // namespace ostrel
