#pragma once

#include "support/InterfaceTest.h"

namespace ostrel {

/// The whole game, launched as a player launches it.
class GameTest : public InterfaceTest {
protected:
    using InterfaceTest::InterfaceTest;

    /// Opens a scene, and runs until the game scene is up; false when that does not happen within a minute.
    bool LaunchGame(std::string_view scene = "Boot") {
        Scene::Instance().LoadNow(scene);
        return RunUntil([] { return Scene::Instance().Name() == "Game"; });
    }

    bool RunUntil(const std::function<bool()>& holds, double seconds = 60) {
        const DateTime end = clock.Now() + TimeSpan::FromSeconds(seconds);
        while (!holds() && clock.Now() < end) {
            RunFrames();
        }
        return holds();
    }
};

} // namespace ostrel
