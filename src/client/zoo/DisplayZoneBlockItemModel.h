#pragma once

#include "framework/binding/BindableObject.h"
#include "gamedata/rows/MapLayoutRows.h"

namespace ostrel {

/// One of the four places of an enclosure where an animal stands.
class DisplayZoneBlockItemModel final : public BindableObject {
    OSTREL_OBJECT(DisplayZoneBlockItemModel, BindableObject)
public:
    DisplayZoneBlockItemModel(MapDisplayZoneBlockData data, List<Vec2PosInt> tiles)
        : nestMapDisplayZoneBlockData(data), tiles(std::move(tiles)) {}

    const MapDisplayZoneBlockData& NestMapDisplayZoneBlockData() const { return nestMapDisplayZoneBlockData; }
    const List<Vec2PosInt>& Tiles() const { return tiles; }

    // TODO(step J): its animal, orders and feeding.

private:
    MapDisplayZoneBlockData nestMapDisplayZoneBlockData;
    List<Vec2PosInt> tiles;
};

} // namespace ostrel
