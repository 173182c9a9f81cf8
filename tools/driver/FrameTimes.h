#pragma once

#include "engine/core/Application.h"
#include "engine/io/Files.h"

#include <fstream>

namespace ostrel::driver {

/// Times the frames of the zoo for the bench's whole games: the game's own processor time on the main thread, its
/// drawing included but not the graphics driver's, from the frame after the zoo's first of each launch. Each frame is
/// a line of the file, its fields parted by tabs: the milliseconds; the game's clock; what the frame did (whether it
/// is the first counted after a launch, with how long the launch took up to its end, the clock's jump, the mission,
/// the lesson's step, the box or panel that opened, the pictures painted, the requests that the server ran and how
/// long they took); the monotonic clock's seconds at its start and end, to find it in a profile; and the milliseconds
/// that it waited for files to be written.
class FrameTimes {
public:
    explicit FrameTimes(const Path& file);

    /// Runs a frame that comes `jump` after the one before.
    void Run(Application& application, TimeSpan jump);
    /// Called as a launch begins: its first frame of the zoo is not counted, and the one after it is said to be the
    /// first. The first launch is timed from the start of the process, as a player's is.
    void Launching();

private:
    std::string Describe(TimeSpan jump, const std::string& boxBefore, const std::string& panelBefore, bool first) const;

    std::ofstream file;
    bool inZoo = false;
    bool firstAfterLaunch = false;
    /// Of the zoo's first frame in this launch, which is not counted.
    double zooStartMs = 0;
    /// The main thread's processor time when this launch began, and from then to the end of its first counted frame.
    double launchStart = 0;
    double launchMs = 0;
    int launches = 0;
};

} // namespace ostrel::driver
