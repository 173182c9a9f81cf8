#pragma once

#include "gamedata/Enums.h"

#include <functional>

/// A line of rewards rises in level as the zoo grows. The documents say how its growth is counted.
namespace ostrel::WorldLine {

/// The level of the last step that is reached, up to the first that is not; 0 for a line without a row.
/// `count` tells how many the player has of what a step asks for.
int Level(RewardLineType line, const std::function<int(std::string_view itemID)>& count);

} // namespace ostrel::WorldLine
