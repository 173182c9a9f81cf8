#pragma once

#include "Game.h"
#include "Script.h"

// The commands that look at what stands on the map.

namespace ostrel::driver {

/// Takes "cell X Y ITEM", or "none" for the item.
void ExpectItem(Game& game, Words& words);
/// Takes "ITEM N", and counts under the fog too.
void ExpectCount(Game& game, Words& words);
/// Waits until the server, the models, the cell layers and the figures agree.
void Settle(Game& game, Words& words);

} // namespace ostrel::driver
