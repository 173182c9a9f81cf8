#pragma once

#include "engine/io/Files.h"

// Where a program's files are on this system. Both throw `IoError` with a line on what to set.

namespace ostrel {

/// The folder of this name under the user's XDG data folder. It need not exist yet.
Path UserDataFolder(std::string_view name);

/// The nearest "assets" folder beside or above the running program, whatever the working folder.
Path FindAssetFolder();

} // namespace ostrel
