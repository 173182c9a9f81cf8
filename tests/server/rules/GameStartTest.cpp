#include "RulesTest.h"

namespace ostrel {

namespace {

using GameStart = RulesTest;
using InterruptedStart = ServerTest;

TEST_F(GameStart, ANewGameIsLaidOutOnce) {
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
    StartServer();
    RestartGame();
    EXPECT_THAT(ItemsOf("Bush_L1"), SizeIs(3));
}

TEST_F(GameStart, RecordsWhoseRowsAreGoneDoNotStopIt) {
    const int64_t pan = Place("Stove");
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
    const TimeSpan wait = midnight - clock.Now();
    clock.SetNow(clock.Now() - TimeSpan::FromSeconds(5));
    Wait(wait.TotalSeconds());
    EXPECT_EQ(today(), "Day1");
    Wait(6);
    EXPECT_EQ(today(), "Day2");
    EXPECT_EQ(MyState().DailyMissionRewards().At(4)->ItemID(), "Day1");
    EXPECT_EQ(MyInventory().AnteroomTileMapItems().At(reception)->RemainCount(), 3);
    EXPECT_EQ(Ask(&Request::ViewAd, AdCategory::DailyFreeHeart), "Finished");

    RestartGame(TimeSpan::FromHours(23));
    EXPECT_EQ(today(), "Day2");
    RestartGame(TimeSpan::FromHours(2));
    EXPECT_EQ(today(), "Day3");
    Wait(24 * 3600);
    EXPECT_EQ(today(), "Day4");
}

TEST_F(GameStart, TutorialProgressIsSaved) {
    Ask(&Request::SetTutorialState, 7);
    Ask(&Request::SetTutorialFlag, uint64_t{1} << 63 | 3);
    RestartGame();
    EXPECT_EQ(Save().FindState()->TutorialState(), 3);
    EXPECT_EQ(Save().FindState()->TutorialFlag(), uint64_t{1} << 63 | 3);
}

} // namespace

} // namespace ostrel
