/*
 * Works out where saves go and where assets are read from, using the environment, the running
 * program's path and the build's own constants. Neither function creates a folder.
 */
#include "engine/platform/Folders.h"

#include "engine/core/Errors.h"
#include "generated/BuildPaths.h"

#include <cstdlib>

namespace ostrel {

namespace {

/// A relative path counts as unset, as the XDG rules ask.
std::optional<Path> FolderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value && Path(value).is_absolute() ? std::optional<Path>(value) : std::nullopt;
}

} // namespace

Path UserDataFolder(std::string_view name) {
    if (const std::optional<Path> data = FolderFromEnvironment("XDG_DATA_HOME")) {
        return *data / name;
    }
    if (const std::optional<Path> home = FolderFromEnvironment("HOME")) {
        return *home / ".local/share" / name;
    }
    throw IoError("There is nowhere to save: set HOME or XDG_DATA_HOME, or give --data-dir.");
}

List<Path> FindAssetFolders() {
    std::error_code ignored;
    const Path home = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
    List<Path> places;
    // From /opt/game/bin/run this collects /opt/game/bin, /opt/game and /opt; the root has no
    // relative path and ends the loop.
    for (Path place = home; place.has_relative_path(); place = place.parent_path()) {
        places.Add(place);
    }
    places.Add(BuildPaths::sourceFolder);

    for (const Path& place : places) {
        // Looking for the shaders tells the right folder from another that happens to be called
        // assets. An error counts as absent.
        if (is_directory(place / "assets/Shaders", ignored)) {
            return {place / "assets", home / "assets"};
        }
    }
    throw IoError("The folder \"assets\" is missing: put it beside the program.");
}

} // namespace ostrel
