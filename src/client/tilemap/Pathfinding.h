#pragma once

#include "gamedata/Coordinates.h"

#include <optional>

// Both searches give the route from the first step to the target, and none when there is no way.

/// Routes over the cells of the path grid, in steps along their sides.
namespace ostrel::Pathfinding {

/// The start and the target need not be walkable: a route may end on the item that is to be worked on.
std::optional<List<Vec2PosInt>> FindPath(Vec2PosInt start, Vec2PosInt target);
/// 10 for a straight step and 14 for a diagonal one.
int GetDistance(Vec2PosInt from, Vec2PosInt to);
/// Whether an item could be put on this cell of the items' grid.
bool EligibleClick(Vec2PosInt cell);

} // namespace ostrel::Pathfinding

/// Routes over the map's areas: merge areas, and the tourist areas that they open onto.
namespace ostrel::AreaPathfinding {

std::optional<List<std::string>> FindPath(const std::string& start, const std::string& target);
/// The difference of their costs in the settings.
int GetDistance(const std::string& from, const std::string& to);

} // namespace ostrel::AreaPathfinding
