#pragma once

#include "Grounds.h"

namespace ostrel {

/// Plays the shipped game through requests alone, within the rules that the client keeps, and takes as long over each
/// gesture as a person would. Every request must succeed. It spends no gems, and passes up wildcards, airdrops, mail
/// and the handbook, so a player who uses those has it easier.
class SensiblePlayer : public ServerTest {
protected:
    SensiblePlayer() : ServerTest(List<Path>()) {}

    /// Does the most useful thing that there is to do; false when there is nothing but to wait.
    bool TakeATurn();
    /// The first that has not been claimed; null at the end of the story.
    static Row<MainMissionItemData> CurrentMission();

    /// The longest time for which a keeper has been sent to work.
    double longestJob = 0;

private:
    struct Errand {
        int64_t target;
        HumanTaskType type;
        /// Lower goes first.
        int rank;
    };

    template <class... Parameters>
    bool Do(double seconds, void (IServerService::*request)(Parameters...), std::type_identity_t<Parameters>... args) {
        clock.Advance(TimeSpan::FromSeconds(seconds));
        EXPECT_THAT(Ask(request, args...), testing::AnyOf("", "Success", "Finished"));
        return true;
    }

    bool FollowMissions();
    bool LiftFog();
    bool GetHearts();
    bool WelcomeVisitors();
    bool TendEnclosures();
    bool TendBlock(const DisplayZone& zone, const ZoneBlock& block);
    bool HouseAnimal(const DisplayZone& zone, const ZoneBlock& block);
    bool CanExpand(const DisplayZone& zone) const;
    bool SendKeeper();
    std::optional<Errand> ErrandAt(const MapEntity& entity) const;
    bool HurryForFree();
    bool Merge();
    bool WantsToMergeThree(const std::string& itemID) const;
    bool MergeGroupOf(const std::string& itemID, int size);
    bool Claim(const MapEntity& entity);
    bool Use(const MapEntity& entity);
    bool OpenBox(const MapEntity& box);
    bool Cook(const MapEntity& stove);
    bool FeedBuilding(const MapEntity& building);
    bool MakeRoom();

    std::optional<Grounds> grounds;
    /// The item that the mission asks for, if any.
    std::string goal;
    Dictionary<int64_t, int> jobsDoneAt;
    int jobsDone = 0;
    DateTime visitorsLeave;
};

} // namespace ostrel
