#pragma once

#include "engine/core/List.h"
#include "engine/core/Vector.h"
#include "engine/io/Files.h"

namespace ostrel {

/// What the player asked for when starting the program.
struct CommandLine {
    /// `--help`, `--version` and mistakes are answered here, and leave an `exitCode`.
    static CommandLine Parse(int count, const char* const* arguments, const std::string& title,
                             const std::string& version);

    std::optional<int> exitCode;
    /// Empty for the user's own.
    Path dataFolder;
    List<Path> extraAssetFolders;
    /// Empty for the first scene.
    std::string scene;
    Vector2 size;
    bool fullscreen = false;
};

/// "1280x720"; none for what is no size that a window can have.
std::optional<Vector2> ParseScreenSize(std::string_view text);

} // namespace ostrel
