/*
 * Follows a game across launches and midnights: what a first start lays out, what a damaged save
 * may contain, and when a new day begins. The tests move a clock that they control, either between
 * Restart and StartGame, so that the launch sees the new time, or under the running game followed
 * by Wait. The reward at index 0 of DailyMissionRewards serves as the sign of the current day.
 */
#include "RulesTest.h"

namespace ostrel {

namespace {

using GameStart = RulesTest;
using InterruptedStart = ServerTest;

TEST_F(GameStart, ANewGameIsLaidOutOnce) {
    // The second pass sees the same game after a restart: only the login count may differ, so
    // nothing is laid out or paid twice.
    for (int start = 1; start <= 2; ++start) {
        EXPECT_EQ(MyInventory().TileMapItems().Count(), 6);
        EXPECT_EQ(MyPlayer().Gold(), 100);
        EXPECT_EQ(MyState().DailyMissions().Count(), 7);
        EXPECT_TRUE(MyState().LockFogStates().At("Fog_1")->Unlock());
        EXPECT_FALSE(MyState().LockFogStates().At("Fog_2")->Unlock());
        EXPECT_EQ(MyState().MainMissions().At(1)->State(), MissionState::Uncompleted);
        EXPECT_EQ(MyState().MainMissions().At(2)->State(), MissionState::Lock);
        EXPECT_EQ(Save().FindPlayer()->LoginCount(), start);
        RestartGame();
    }
}

TEST_F(InterruptedStart, QuittingWhileTheFirstGameLoadsDoesNotLeaveTheMapEmpty) {
    // Restarts at once, without waiting for the new game to finish loading. The three bushes show
    // that the layout is still completed on the next launch.
    StartServer();
    RestartGame();
    EXPECT_THAT(ItemsOf("Bush_L1"), SizeIs(3));
}

TEST_F(GameStart, RecordsWhoseRowsAreGoneDoNotStopIt) {
    const int64_t pan = Place("Stove");
    // The records are put into the save itself, so the rules meet them only when the next launch
    // loads it.
    State& saved = *Save().FindState();
    for (auto* missions : {&saved.DailyMissions(), &saved.UnlockMissions(), &saved.MainMissions()}) {
        missions->Add(999, New<MissionMessage>());
    }
    AddIfMissing(saved.AdItemStates(), "Gone")->SetItemState(AdsItemState::CountDown);
    AddIfMissing(saved.RecipeStates(), "Gone")->SetUnlock(true);
    AddIfMissing(saved.DisplayZoneItems(), "Gone");
    Save().FindInventory()->AnteroomTileMapItems().Add(1, New<AnteroomTileMapItem>());
    for (const char* itemID : {"Reception", "Tree_L1", "Fountain", "Log"}) {
        Save().FindInventory()->GetTileMapItem(Place(itemID))->SetItemID("Gone");
    }

    // The first launch is on the same day and the second a day later, so the leftovers are met
    // both by plain loading and by the daily reset.
    for (const double days : {0, 1}) {
        RestartGame(TimeSpan::FromDays(days));
        Wait(11);
        EXPECT_FALSE(MyState().DailyMissions().Contains(999) || MyState().MainMissions().Contains(999));
        EXPECT_THAT(MyInventory().PanTileMapItems().At(pan)->RecipeID(), SizeIs(0));
        Ask(&Request::GetViewAdCountDown);
    }
}

TEST_F(GameStart, MidnightResetsTheDayOnceWhetherOrNotTheGameRuns) {
    const auto today = [] { return std::string(MyState().DailyMissionRewards().At(0)->ItemID()); };
    const int64_t reception = ItemsOf("Reception").First();
    Ask(&Request::AnteroomOpen, reception, 1);
    EXPECT_EQ(Ask(&Request::ViewAd, AdCategory::DailyFreeHeart), "Finished");
    EXPECT_EQ(Ask(&Request::ViewAd, AdCategory::DailyFreeHeart), "Failed");

    // The calendar falls behind, so the wait ends before midnight.
    const DateTime midnight = clock.Now().Date() + TimeSpan::FromDays(1);
    // Measured before the clock is set back five seconds. After this wait the calendar shows
    // 23:59:55, still the first day, and six seconds more bring it to 00:00:01. A timer that only
    // counted the wait would begin the day too early.
    const TimeSpan wait = midnight - clock.Now();
    clock.SetNow(clock.Now() - TimeSpan::FromSeconds(5));
    Wait(wait.TotalSeconds());
    EXPECT_EQ(today(), "Day1");
    Wait(6);
    EXPECT_EQ(today(), "Day2");
    // The rewards move up by one place, and the one just used goes to index 4.
    EXPECT_EQ(MyState().DailyMissionRewards().At(4)->ItemID(), "Day1");
    EXPECT_EQ(MyInventory().AnteroomTileMapItems().At(reception)->RemainCount(), 3);
    EXPECT_EQ(Ask(&Request::ViewAd, AdCategory::DailyFreeHeart), "Finished");

    // From just after midnight, 23 hours stay within the same day; the two hours after that cross
    // into the next.
    RestartGame(TimeSpan::FromHours(23));
    EXPECT_EQ(today(), "Day2");
    RestartGame(TimeSpan::FromHours(2));
    EXPECT_EQ(today(), "Day3");
    Wait(24 * 3600);
    EXPECT_EQ(today(), "Day4");
}

// A day begins only once the calendar has passed the day of the last login: set back across midnight, at a launch or
// while the game runs, it begins none, and set right again it begins none a second time.
TEST_F(GameStart, ACalendarSetBackAcrossMidnightBeginsNoDay) {
    const auto today = [] { return std::string(MyState().DailyMissionRewards().At(0)->ItemID()); };
    const auto stateOf = [](int id) { return MyState().DailyMissions().At(id)->State(); };
    const DateTime firstDay = clock.Now().Date();
    const auto launchAt = [&](int day, int hour, int minute) {
        Restart();
        // Set while the game is down, so the launch itself compares this time with the last login.
        clock.SetNow(firstDay + TimeSpan::FromDays(day) + TimeSpan::FromHours(hour) + TimeSpan::FromMinutes(minute));
        StartGame();
    };
    launchAt(1, 0, 30);
    EXPECT_EQ(today(), "Day2");
    const List<int> missions = MyState().DailyMissions().Keys();
    Rules().PostEvent(Tables().GetDailyMissionData(missions[0])->Type, 2);
    // An hour of -1 means 23 o'clock on the first day. The launches are thus at 23:30, then 00:40
    // of the second day, then 23:40 of the first again. A day begun by mistake would renew the
    // missions and lose the completed one.
    for (const auto& [hour, minute] : {std::pair{-1, 30}, {0, 40}, {-1, 40}}) {
        launchAt(hour < 0 ? 0 : 1, hour < 0 ? 23 : hour, minute);
        EXPECT_EQ(today(), "Day2");
        EXPECT_THAT(MyState().DailyMissions().Keys(), testing::UnorderedElementsAreArray(missions));
        EXPECT_EQ(stateOf(missions[0]), MissionState::Completed);
    }

    // At 23:40 of the first day, with the last login at 00:40 of the second: the missions are claimed, and midnight
    // brings them back no more than the launch did.
    for (const int id : missions) {
        Rules().PostEvent(Tables().GetDailyMissionData(id)->Type, 2);
        EXPECT_EQ(Ask(&Request::ClaimDailyMission, id), "Success");
    }
    // Runs from 23:40 to 00:10, over a midnight whose day has already begun once. A full day
    // later, at 00:10 of the third day, the missions are renewed.
    Wait(30 * 60);
    EXPECT_EQ(today(), "Day2");
    for (const int id : missions) {
        EXPECT_EQ(stateOf(id), MissionState::Claimed);
    }
    Wait(24 * 3600);
    EXPECT_EQ(today(), "Day3");
    EXPECT_NE(stateOf(MyState().DailyMissions().Keys().First()), MissionState::Claimed);
}

// Once a year ahead, as after a battery change, and then right again, at a launch or while the game runs: the day of
// the mend pays no second time, and the next day renews the dailies.
TEST_F(GameStart, ACalendarOnceAYearAheadHoldsBackNoLaterDay) {
    const auto today = [] { return std::string(MyState().DailyMissionRewards().At(0)->ItemID()); };
    for (const bool whileRunning : {false, true}) {
        SCOPED_TRACE(whileRunning);
        const DateTime right = clock.Now();
        Restart();
        clock.SetNow(right + TimeSpan::FromDays(365));
        StartGame();
        const std::string renewed = today();
        if (whileRunning) {
            clock.SetNow(right);
            // Gives the running game time to notice that the calendar went back; the other branch
            // leaves that to the launch.
            Wait(90);
        } else {
            Restart();
            clock.SetNow(right);
            StartGame();
        }
        EXPECT_EQ(today(), renewed);
        const TimeSpan toMidnight = clock.Now().Date() + TimeSpan::FromDays(1) - clock.Now();
        Wait(toMidnight.TotalSeconds() + 5);
        EXPECT_NE(today(), renewed) << "The next day renews the dailies";
        const std::string next = today();
        // An hour later it is still the same day, so this launch must not renew the dailies again.
        RestartGame(TimeSpan::FromHours(1));
        EXPECT_EQ(today(), next);
    }
    TakeWarnings();
}

TEST_F(GameStart, TutorialProgressIsSaved) {
    Ask(&Request::SetTutorialState, 7);
    // Bit 63 is set to show that all 64 bits reach the save unsigned. The state saved in the end
    // is 3, not the 7 sent before.
    Ask(&Request::SetTutorialFlag, uint64_t{1} << 63 | 3);
    RestartGame();
    EXPECT_EQ(Save().FindState()->TutorialState(), 3);
    EXPECT_EQ(Save().FindState()->TutorialFlag(), uint64_t{1} << 63 | 3);
}

} // namespace

} // namespace ostrel
