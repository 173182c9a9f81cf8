#pragma once

#include "Script.h"
#include "engine/render/Screen.h"

namespace ostrel::driver {

/// How the game is launched. A script may give these on its first lines; the command line holds over it.
struct Options {
    static constexpr std::string_view Usage =
        "scripts/drive [--data-dir DIR] [--seed N] [--size WxH] [--new-player FILE] "
        "[--scene NAME] [--assets DIR] [--verbose] [--step-shots DIR] [--frame-times FILE] FILE|-";

    /// Takes options for as long as the next word is one. Their paths are relative to `folder`.
    void Take(Words& words, const Path& folder);

    /// Empty for a temporary one.
    Path dataFolder;
    uint64_t seed = 1;
    Vector2 size = Screen::DefaultSize;
    Path newPlayer;
    std::string scene = "Boot";
    List<Path> assetFolders;
    /// Prints the whole log, and not only warnings and errors.
    bool verbose = false;
    /// Where `play` saves what each step of the tutorial shows; empty for nowhere.
    Path stepShots;
    /// Where each frame of the zoo is timed; empty for nowhere.
    Path frameTimes;
};

/// Takes a word such as "1280x720".
Vector2 TakeScreenSize(Words& words);

} // namespace ostrel::driver
