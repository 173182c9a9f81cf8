#pragma once

#include "engine/core/Enum.h"
#include "gamedata/Coordinates.h"

// The neighbours of a cell, and the order in which searches try them.

namespace ostrel {

/// A cell and its neighbours as bits, clockwise from the top with x to the right and y up.
OSTREL_ENUM_OF(TileMapAroundBlock, uint32_t, Center = 1, Up = 2, Up_Right = 4, Right = 8, Right_Down = 16, Down = 32,
               Down_Left = 64, Left = 128, Left_Up = 256);
OSTREL_FLAGS(TileMapAroundBlock)

OSTREL_ENUM(TileMapAroundRotate, Clockwise, Anticlockwise);

struct TileMapAroundData {
    TileMapAroundBlock tileMapAroundBlockFirst = TileMapAroundBlock::Up;
    TileMapAroundRotate tileMapAroundDirection = TileMapAroundRotate::Clockwise;
    OSTREL_STRUCT(tileMapAroundBlockFirst, tileMapAroundDirection)
};

namespace TileMapExtension {

/// None unless exactly one bit is set.
std::optional<Vec2PosInt> OffsetOf(TileMapAroundBlock block);
/// The next in the direction that the settings give, by way of `Center`.
TileMapAroundBlock TileMapAroundNext(TileMapAroundBlock tileMapAround);

} // namespace TileMapExtension

} // namespace ostrel
