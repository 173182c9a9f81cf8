#pragma once

#include "Script.h"
#include "engine/core/Vector.h"

// The cells of the map, as places on the screen.

namespace ostrel::driver {

/// Takes "X Y", and gives the middle of that cell as the map's camera now sees it.
Vector2 TakeCellPoint(Words& words);
/// Moves the camera, and widens it if need be, until every "cell X Y" among these words is clear of the screen's
/// edges. It leaves the camera alone when they already are.
void BringCellsIntoView(Words words);

} // namespace ostrel::driver
