#pragma once

#include "Script.h"

namespace ostrel::driver {

class Game;

/// "tutorial" or a main mission's number, then perhaps "with restarts" or "with strays".
void Play(Game& game, Words& words);

/// The first main mission of the story that has not been claimed; zero at its end.
int CurrentMission();

} // namespace ostrel::driver
