/*
 * Plays the whole story against a clock that the test moves, and holds its pace to limits. A visit
 * takes turns until its time is up or an idle run grows too long, and adds the time spent to
 * shared totals; between visits the game restarts at the next visiting hour. The totals run on
 * from visit to visit, so the limits for the first one are read before later ones can change them.
 */
#include "SensiblePlayer.h"

namespace ostrel {

namespace {

constexpr TimeSpan firstVisit = TimeSpan::FromMinutes(30);
constexpr TimeSpan laterVisit = TimeSpan::FromMinutes(20);
constexpr TimeSpan patience = TimeSpan::FromMinutes(1);
// Must stay in ascending order, since ComeBackLater finds the next hour by binary search.
constexpr std::array visitHours{9, 13, 17, 21};

/// Plays the story from a new save to its end, in a few short visits a day, and prints when each mission fell.
class Story : public SensiblePlayer, public testing::WithParamInterface<int> {
protected:
    /// Until the time is up, or there has been nothing to do for longer than anyone would wait.
    void Visit(TimeSpan length) {
        const DateTime end = clock.Now() + length;
        TimeSpan wait;
        while (CurrentMission() && clock.Now() < end && wait <= patience && !HasFailure()) {
            // Read before the turn, which may claim this mission and so move CurrentMission on to
            // the next.
            const int missionID = CurrentMission()->MissionID;
            const DateTime before = clock.Now();
            const bool acted = TakeATurn();
            if (!acted) {
                Skip(TimeSpan::FromSeconds(1));
            }
            const TimeSpan turn = clock.Now() - before;
            played = played + turn;
            // An action ends the idle run, while waited keeps its sum over the whole story.
            // Idleness stops the visit once the run exceeds patience, not when it equals it.
            wait = acted ? TimeSpan::Zero() : wait + turn;
            waited = waited + (acted ? TimeSpan::Zero() : turn);
            longestWait = std::max(longestWait, wait);
            if (MyState().MainMissions().At(missionID)->State() == MissionState::Claimed) {
                Report(missionID);
            }
        }
        std::printf("  visit of %4.1f min ends with %d keepers, %d hearts and %d free cells\n",
                    (clock.Now() - end + length).TotalMinutes(), MyInventory().HumanTileMapItems().Count(),
                    MyPlayer().HeartState()->Amount(), Grounds(Known()).FreeCount());
    }

    void ComeBackLater() {
        // Strictly later than the current hour: 13:40 gives 17, a skip of 3 h 20 min. From 21:00
        // on none is left, and 24 + 9 = 33 hours after midnight is 09:00 tomorrow.
        const auto hour = std::ranges::upper_bound(visitHours, clock.Now().Hour());
        const int hours = hour != visitHours.end() ? *hour : 24 + visitHours.front();
        RestartGame(clock.Now().Date() + TimeSpan::FromHours(hours) - clock.Now());
        RunFrames();
    }

    void Report(int missionID) {
        playedUntil.Add(missionID, played);
        const TimeSpan elapsed = clock.Now() - start;
        std::printf(
            "mission %2d  day %d %s  after %5.1f h  played %5.1f min  waited %4.1f min  level %2d  permits %4d\n",
            missionID, TimeUtility::DaysSpan(start, clock.Now()) + 1, clock.Now().ToString("HH:mm").c_str(),
            elapsed.TotalHours(), played.TotalMinutes(), waited.TotalMinutes(),
            MyPlayer().EcologyTreeState()->EcologyLevel(), MyPlayer().HealthyTreeState()->TotalValue());
    }

    const DateTime start = clock.Now();
    TimeSpan played;
    TimeSpan waited;
    TimeSpan longestWait;
    Dictionary<int, TimeSpan> playedUntil;
};

TEST_P(Story, IsFinishedInSeveralHoursOverAFewDays) {
    // Each launch has a seed of its own.
    for (int launch = 0; launch < GetParam() * 100; ++launch) {
        Restart();
    }
    StartGame();
    Visit(firstVisit);
    std::printf("first visit: longest wait %.0f s, longest job %.0f s\n", longestWait.TotalSeconds(), play.longestJob);
    const TimeSpan earlyWait = longestWait;
    const double earlyJob = play.longestJob;

    while (CurrentMission() && clock.Now() - start < TimeSpan::FromDays(6) && !HasFailure()) {
        ComeBackLater();
        Visit(laterVisit);
    }
    EXPECT_LE(earlyWait, patience);
    EXPECT_LE(earlyJob, patience.TotalSeconds());
    // A mission without a report counts as TimeSpan::Max, so it fails here instead of passing
    // unseen.
    EXPECT_LT(playedUntil.Get(1, TimeSpan::Max()), TimeSpan::FromMinutes(1)) << "The first merges take too long";
    EXPECT_LT(playedUntil.Get(2, TimeSpan::Max()), TimeSpan::FromMinutes(5)) << "The first animal moves in late";
    ASSERT_FALSE(CurrentMission()) << "Stuck at mission " << CurrentMission()->MissionID;
    EXPECT_GT(played, TimeSpan::FromHours(2.5));
    EXPECT_GT(clock.Now() - start, TimeSpan::FromDays(1.5));
}

INSTANTIATE_TEST_SUITE_P(Long, Story, testing::Range(0, 8));

} // namespace

} // namespace ostrel
