#pragma once

#include "Game.h"

namespace ostrel::driver {

/// Runs one line of a script. The game is launched by the first command that needs it.
void RunCommand(Game& game, Words words, int lineNumber);

/// One line for each command.
std::string DescribeCommands();

} // namespace ostrel::driver
