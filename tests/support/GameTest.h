#pragma once

#include "engine/io/Files.h"
#include "support/Board.h"
#include "support/InterfaceTest.h"

namespace ostrel {

/// The whole game, launched as a player launches it.
class GameTest : public InterfaceTest {
protected:
    using InterfaceTest::InterfaceTest;

    /// Opens a scene, and runs until the game scene is up; false when that does not happen within a minute.
    /// Unless the test has given a new player of its own, the new player has been through the tutorial.
    bool LaunchGame(std::string_view scene = "Boot") {
        if (!newPlayerGiven) {
            ProvidePlayerPastTutorial();
        }
        Scene::Instance().LoadNow(scene);
        return RunUntil([] { return Scene::Instance().Name() == "Game"; });
    }

    /// In place of the game's template, for the next launch.
    void ProvideNewPlayer(std::string json) {
        Resources::Instance().Provide("Data/Local/NewUserData", std::move(json));
        newPlayerGiven = true;
    }

    bool RunUntil(const std::function<bool()>& holds, double seconds = 60) {
        const DateTime end = clock.Now() + TimeSpan::FromSeconds(seconds);
        while (!holds() && clock.Now() < end) {
            RunFrames();
        }
        return holds();
    }

private:
    bool newPlayerGiven = false;
};

} // namespace ostrel
