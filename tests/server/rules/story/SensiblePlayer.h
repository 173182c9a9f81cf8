#pragma once

#include "player/SensiblePlay.h"
#include "support/ServerTest.h"

namespace ostrel {

/// Plays the shipped game through requests alone, and takes as long over each gesture as a person would. Every request
/// must succeed.
class SensiblePlayer : public ServerTest {
protected:
    SensiblePlayer() : ServerTest(List<Path>()) {}

    /// Does the most useful thing that there is to do; false when there is nothing but to wait.
    bool TakeATurn() {
        const std::optional<Deed> deed = play.NextDeed(Known());
        if (!deed) {
            return false;
        }
        clock.Advance(TimeSpan::FromSeconds(deed->seconds));
        Mirrors::Instance().lastResult.clear();
        deed->send(Server());
        RunFrames();
        EXPECT_THAT(Mirrors::Instance().lastResult, testing::AnyOf("", "Success", "Finished")) << deed->what;
        return true;
    }
    static Documents Known() {
        const Mirrors& mirrors = Mirrors::Instance();
        return {mirrors.player, mirrors.inventory, mirrors.state};
    }
    /// The first that has not been claimed; null at the end of the story.
    static Row<MainMissionItemData> CurrentMission() { return SensiblePlay::CurrentMission(MyState()); }

    SensiblePlay play;
};

} // namespace ostrel
