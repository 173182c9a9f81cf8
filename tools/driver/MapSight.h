#pragma once

#include "Script.h"
#include "engine/core/Vector.h"
#include "gamedata/Coordinates.h"

// The cells of the map, as places on the screen.

namespace ostrel::driver {

/// Takes "X Y", and gives the middle of that cell as the map's camera now sees it.
Vector2 TakeCellPoint(Words& words);
/// The middle of that cell as the map's camera now sees it.
Vector2 PointOfCell(Vec2PosInt cell);
/// Moves the camera, and widens it if need be, until these cells are clear of the screen's edges. It leaves the
/// camera alone when they already are.
void BringCellsIntoView(const List<Vec2PosInt>& cells);
/// Moves the camera, and widens it if need be, until every "cell X Y" among these words is clear of the screen's
/// edges. It leaves the camera alone when they already are.
void BringCellsIntoView(Words words);

} // namespace ostrel::driver
