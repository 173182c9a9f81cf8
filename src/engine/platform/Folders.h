#pragma once

#include "engine/core/List.h"
#include "engine/io/Files.h"

// Where a program's files are on this system. Both throw `IoError` with a line on what to set.

namespace ostrel {

/// The folder of this name under the user's XDG data folder. It need not exist yet.
Path UserDataFolder(std::string_view name);

/// Whatever the working folder: the nearest "assets" beside or above the running program, or else those of the source
/// tree that it was built from; then the ones that the build baked beside it.
List<Path> FindAssetFolders();

} // namespace ostrel
