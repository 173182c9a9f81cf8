/*
 * Reads launch options word by word into their fields, and throws a Failure for an unknown name or
 * a size that does not parse.
 */
#include "Options.h"

#include "engine/platform/CommandLine.h"

namespace ostrel::driver {

Vector2 TakeScreenSize(Words& words) {
    const std::optional<Vector2> size = ParseScreenSize(words.Take());
    if (!size) {
        throw Failure("expected a size such as 1280x720");
    }
    return *size;
}

void Options::Take(Words& words, const Path& folder) {
    // The first word without the dashes ends the options and is left for the caller. Options that
    // hold one value keep the last one given.
    while (words.Next().starts_with("--")) {
        const std::string name = words.Take();
        if (name == "--data-dir") {
            dataFolder = folder / words.Take();
        } else if (name == "--seed") {
            seed = Value(words.Take()).As<uint64_t>();
        } else if (name == "--size") {
            size = TakeScreenSize(words);
        } else if (name == "--new-player") {
            newPlayer = folder / words.Take();
        } else if (name == "--scene") {
            scene = words.Take();
        } else if (name == "--assets") {
            // Goes in front, so the folder given last is listed first: "--assets a --assets b"
            // gives b, then a.
            assetFolders.Insert(0, folder / words.Take());
        } else if (name == "--verbose") {
            verbose = true;
        } else if (name == "--step-shots") {
            // Absolute, so that a later change of the working directory does not move it.
            stepShots = std::filesystem::absolute(folder / words.Take());
        } else if (name == "--frame-times") {
            frameTimes = folder / words.Take();
        } else {
            throw Failure(Format("there is no option {0}", name));
        }
    }
}

} // namespace ostrel::driver
