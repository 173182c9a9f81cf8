/*
 * Follows a ferry visit at the ticket booth from the open command to the next ferry, on a save
 * built in code. Launch writes the save and starts the game, OpenVisit lets the tourists ashore,
 * and the tests then run the clock until the booth reaches the state they wait for. A visit goes
 * from Normal to OpenNow, then to Interval once the ferry has left, and back to Normal when the
 * next one arrives. Gold is checked in two places, the server's total and the counter on screen,
 * which meet again when the tourists have paid. Other tests cover drawing behind clouds, restarts,
 * empty visits and a missing booth.
 */
#include "client/panels/PlayerCharacter.h"
#include "client/panels/menu/MainMenuViewModel.h"
#include "client/panels/tourists/TouristViewModel.h"
#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/presentation/screens/ScreenStates.h"
#include "client/tilemap/GridInformationSimplify.h"
#include "client/tilemap/NavHuman.h"
#include "client/tilemap/OstrelTileMapEntity.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/tilemap/VehicleMoveControl.h"
#include "client/world/BagManager.h"
#include "client/world/items/AnteroomTileMapItemModel.h"
#include "engine/render/Camera.h"
#include "framework/utility/TimeUtility.h"
#include "support/GameTest.h"

#include <regex>

namespace ostrel {
namespace {

using State = AnteroomTileMapItemModel::AnteroomState;

/// A ticket booth beside the aviary, which has a chick in its first block.
class AnteroomTest : public GameTest {
protected:
    /// Without an open block the chick waits on the meadow. The player was here earlier today, so the booth's
    /// ferries are as given.
    void Launch(int expandLevel, int remainCount, bool withBooth = true) {
        const std::string chick = expandLevel > 0 ? R"("DisplayData": {"stringValue": "Zone_1", "intValue": 1})"
                                                  : R"("TilePos": {"x": 27, "y": -2})";
        // The leading comma joins the booth to the chick's entry, so the empty string still leaves
        // valid JSON. The booth's own record, number 4 under AnteroomTileMapItems, stays in the
        // save either way.
        const std::string booth = withBooth ? R"(, "4": {"InstanceID": 4, "ItemID": "CJ_Reception",
            "TilePos": {"x": 32, "y": -16}, "IsStatic": true})"
                                            : "";
        // The block names the chick by its InstanceID, 3, just as the chick's DisplayData names
        // Zone_1. The two sides of this link have to be changed together.
        const std::string shown = expandLevel > 0 ? R"(, "BlockOneEntity": 3)" : "";
        // Doubled braces are literal ones for Format. The NextVisit of 2020 lies in the past, so
        // the first ferry is already due when the game starts and no test has to wait for it.
        ProvideNewPlayer(Format(R"({{
            "player": {{"LoginCount": 5, "Gold": 100, "LastLogin": "{5}"}},
            "inventory": {{
                "TileMapItems": {{"3": {{"InstanceID": 3, "ItemID": "ZX_YingWu_L4", "IsStatic": true, {0}}}{1}}},
                "AnimalTileMapItems": {{"3": {{"InstanceID": 3}}}},
                "AnteroomTileMapItems": {{"4": {{"InstanceID": 4, "RemainCount": {2},
                    "NextVisit": "2020-01-01T00:00:00"}}}}
            }},
            "state": {{"TutorialFlag": 8388607, "DisplayZoneItems": {{"Zone_1": {{"ItemID": "Zone_1", "ExpandLevel": {3}{4}}}}}}},
            "version": {{"saveVersion": "1.0.5"}}}})",
                                chick, booth, remainCount, expandLevel, shown, TimeUtility::Now().ToString()));
        ASSERT_TRUE(LaunchGame());
        RunFor(1);
    }

    /// Moves the clock on to shortly before the next ferry is due.
    void SkipToBeforeTheFerry(double seconds) {
        // The second run after the skip counts too: with 30 seconds asked for, 29 are left on
        // return.
        Skip(Booth()->RemainTimeSpan() - TimeSpan::FromSeconds(seconds));
        RunFor(1);
    }

    static Ref<AnteroomTileMapItemModel> Booth() {
        return BagManager::Instance().AnteroomTileMapItemModels()->Items().First();
    }
    static TouristViewModel& Panel() { return *TouristViewModel::Instance(); }
    static VehicleMoveControl& Ferry() { return *VehicleMoveControl::Instance(); }
    static PlayerCharacter& Player() { return PlayerCharacter::Instance(); }
    // The server's total is credited as soon as a visit opens, while Player().Gold() catches up as
    // the tourists pay. Comparing the two shows how far the paying has come.
    static int64_t ServerGold() { return Player().PlayerMsg()->Gold(); }

    /// Lets the ferry in, and gives the walkers.
    List<Ref<NavHuman>> OpenVisit() {
        // The walkers are found by searching the entity root, so the command needs a couple of
        // frames to put them there. The list holds strong references; a test that watches walkers
        // disappear has to keep weak ones instead.
        Booth()->OpenCommand();
        RunFrames(2);
        List<Ref<NavHuman>> walkers;
        for (const Ref<SceneObject>& child : TileMapGridRoot::Instance()->entityObjRoot->Children()) {
            if (const Ref<NavHuman> walker = child->Find<NavHuman>()) {
                walkers.Add(walker);
            }
        }
        return walkers;
    }

    bool RunUntilState(State state, double seconds = 180) {
        return RunUntil([&] { return Booth()->CurAnteroomState() == state; }, seconds);
    }
};

TEST_F(AnteroomTest, AVisitDrawsTheOpenBlocksTouristsWhoPayTheirSharesAndLeaveByFerry) {
    Launch(2, 8);
    ASSERT_EQ(Booth()->CurAnteroomState(), State::Normal);
    EXPECT_EQ(Booth()->TotalTourist(), 3 + 4) << "blocks one and two";
    // Ferry time runs up to 0 at the pier. Negative values are seconds still to go, so -29 is a
    // ferry 29 seconds away, and MinTime is the far end of the trip.
    EXPECT_EQ(Ferry().Time(), 0) << "the ferry is at the pier";
    const int64_t goldBefore = ServerGold();
    const int gold = 2 * Booth()->GoldAmount();
    EXPECT_EQ(Booth()->TicketMoney(), gold) << "the box tells what the visitors will pay";

    const List<Ref<NavHuman>> walkers = OpenVisit();
    ASSERT_EQ(walkers.Count(), 7);
    EXPECT_EQ(Panel().TouristItemModels()->Count(), 7);
    EXPECT_EQ(ServerGold(), goldBefore + gold) << "the day's first ferry pays double";
    EXPECT_EQ(Player().Gold(), goldBefore) << "the counter waits for the tourists to pay";
    EXPECT_EQ(Booth()->CurAnteroomState(), State::OpenNow);

    RunFor(1);
    int shares = 0;
    for (const Ref<NavHuman>& walker : walkers) {
        shares += walker->Gold();
        // Shares are rounded down and the last in the queue takes the remainder, so no gold is
        // lost. For 100 gold, six visitors pay 14 and the seventh pays 100 - 84 = 16.
        EXPECT_EQ(walker->Gold(), walker->QueueIndex() == 6 ? gold - 6 * (gold / 7) : gold / 7);
    }
    EXPECT_EQ(shares, gold);
    ASSERT_TRUE(RunUntil([&] { return walkers.All([](const Ref<NavHuman>& walker) { return walker->Paid(); }); }));
    EXPECT_EQ(Player().Gold(), ServerGold());

    // An empty tourist list is not yet the end of the visit: the booth stays in OpenNow until the
    // ferry has sailed, so the two are awaited one after the other.
    ASSERT_TRUE(RunUntil([] { return Panel().TouristItemModels()->Count() == 0; }, 120));
    EXPECT_EQ(Booth()->CurAnteroomState(), State::OpenNow) << "until the ferry has left";
    ASSERT_TRUE(RunUntilState(State::Interval, 60));
    EXPECT_EQ(Ferry().Time(), Ferry().MinTime());
    EXPECT_EQ(Booth()->RemainCount(), 7);
    EXPECT_EQ(Player().VisitGoldCache(), 0);
    EXPECT_EQ(Player().Gold(), goldBefore + gold);
}

TEST_F(AnteroomTest, AVisitorWhomACloudCoversIsDrawnBehindIt) {
    Launch(2, 8);
    List<Weak<NavHuman>> walkers;
    for (const Ref<NavHuman>& walker : OpenVisit()) {
        // Kept weakly, so that a visitor who leaves during the long run below drops out of the
        // checks instead of being held on to.
        walkers.Add(walker);
    }
    ASSERT_FALSE(walkers.IsEmpty());
    const TileMapGridRoot& map = *TileMapGridRoot::Instance();
    const GridInformationSimplify& layers = *GridInformationSimplify::Instance();
    const auto clouded = [&](Vec2PosInt cell) { return layers.Has(cell, InformationType::FogPutNotOverrite); };
    EXPECT_LT(Booth()->OstrelTileMapEntity()->Node().Position().z, 1) << "items on open ground stay before the clouds";

    // On a cloud's ground a visitor is hidden; on the open path beside a cloud that lies just behind it on screen
    // (upper right, upper left or above) or just in front (lower right, lower left or below), it is hidden where the
    // cloud's puffs overhang its feet or rise over them, and else shown; away from the clouds it is shown.
    int onCloud = 0;
    int underPuffs = 0;
    int clearOfPuffs = 0;
    int open = 0;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        RunFrames(1);
        for (const Weak<NavHuman>& walker : walkers) {
            if (!walker || !walker->Node().IsActiveInHierarchy()) {
                continue;
            }
            // Position is read from the figure's first child, not from the walker's root: x and y
            // give the cell it stands on, and z tells whether it is drawn behind the clouds. A
            // larger z lies further back.
            const Vector3 place = walker->Node().Children().First()->Position();
            const Vec2PosInt cell = map.EntityCell(place);
            const bool hidden = place.z >= foggedDepth;
            if (clouded(cell)) {
                ASSERT_TRUE(hidden) << "under a cloud, behind it";
                ++onCloud;
            } else if (clouded(cell + Vec2PosInt(1, 0)) || clouded(cell + Vec2PosInt(0, 1)) ||
                       clouded(cell + Vec2PosInt(1, 1)) || clouded(cell - Vec2PosInt(1, 0)) ||
                       clouded(cell - Vec2PosInt(0, 1)) || clouded(cell - Vec2PosInt(1, 1))) {
                // Either answer is right here, as it depends on where the puffs hang. The cell is
                // only counted, and the checks after the loop require that both cases came up.
                ++(hidden ? underPuffs : clearOfPuffs);
            } else {
                // Cells whose only cloud lies straight left or right on screen, at (-1, 1) or (1,
                // -1), also land here and must show the visitor.
                ASSERT_FALSE(hidden) << "in the open, in front of the clouds";
                ++open;
            }
        }
    }
    // Without these counts the loop would pass even if no visitor had ever met a cloud.
    EXPECT_GT(onCloud, 0) << "the visit crosses ground under a cloud";
    EXPECT_GT(underPuffs, 0) << "and the path under a cloud's edge";
    EXPECT_GT(clearOfPuffs, 0) << "and beside it, clear of the puffs";
    EXPECT_GT(open, 0);
}

TEST_F(AnteroomTest, TheFerryComesBackAfterARestartDuringTheWaitAndAfterTheDailyReset) {
    Launch(1, 1);
    // The day's last ferry leaves a few minutes before midnight.
    const DateTime now = TimeUtility::Now();
    // Skips to 23:56 of the current day: from 15:00 that is 8 hours and 56 minutes.
    Skip(now.Date() + TimeSpan::FromDays(1) - TimeSpan::FromMinutes(4) - now);
    OpenVisit();
    // The single ferry is spent on opening, so the booth goes to NoRemainCount rather than
    // OpenNow, though the visit itself still runs.
    ASSERT_EQ(Booth()->CurAnteroomState(), State::NoRemainCount);
    // NextVisit is set once the ferry has left. The wait of at most 150 seconds ends before
    // midnight, which is 240 seconds off, so the reset still lies ahead.
    ASSERT_TRUE(RunUntil([] { return Booth()->NextVisit() != NoTime; }, 150));
    EXPECT_EQ(Ferry().Time(), Ferry().MinTime());

    // Past midnight the day's ferries are back, and the one that is on its way comes on.
    ASSERT_TRUE(RunUntilState(State::Interval, 180));
    // The reset refills the count to the full 8, not to the 1 this save began with.
    EXPECT_EQ(Booth()->RemainCount(), 8);
    SkipToBeforeTheFerry(30);
    EXPECT_NEAR(Ferry().Time(), -29, 0.1);

    Restart();
    ASSERT_TRUE(LaunchGame());
    RunFor(1);
    ASSERT_EQ(Booth()->CurAnteroomState(), State::Interval);
    // After the restart the ferry's place follows from the time left until the visit, so it
    // carries on mid-trip instead of setting out again from MinTime.
    EXPECT_NEAR(Ferry().Time(), -Booth()->RemainTimeSpan().TotalSeconds(), 0.1);
    EXPECT_GT(Ferry().Time(), Ferry().MinTime());
    ASSERT_TRUE(RunUntilState(State::Normal, 30));
    RunFor(1.2);
    EXPECT_EQ(Ferry().Time(), 0);
    EXPECT_TRUE(Panel().ShowNewVister());
}

TEST_F(AnteroomTest, AVisitThatDrawsNobodyIsClosedAtOnce) {
    constexpr std::string_view table = "Data/Common/MapItemData";
    // Matches from the key to the first closing bracket, and regex_replace empties each match in
    // the table. With just block one open, that leaves nobody to draw. The table has to be
    // provided before Launch starts the game.
    const std::regex tourists(R"("BlockOneTourist":\[[^\]]*\])");
    Resources::Instance().Provide(
        table, regex_replace(*Resources::Instance().ReadText(table), tourists, R"("BlockOneTourist":[])"));
    Launch(1, 8);
    const int64_t goldBefore = ServerGold();

    EXPECT_TRUE(OpenVisit().IsEmpty());
    EXPECT_THAT(TakeWarnings(), testing::Contains(HasSubstr("has no tourists to draw")));
    EXPECT_EQ(Player().VisitGoldCache(), 0);
    EXPECT_GT(ServerGold(), goldBefore);
    // With no walkers to bring the gold, the counter matches the server straight away instead of
    // waiting for payments.
    EXPECT_EQ(Player().Gold(), ServerGold());
    ASSERT_TRUE(RunUntilState(State::Interval, 60)) << "the ferry sails off, and the visit is closed";
    EXPECT_EQ(Booth()->RemainCount(), 7);
}

TEST_F(AnteroomTest, AWalkerWithNowhereToGoStandsWavesAndStillEndsTheWave) {
    Launch(0, 8);
    EXPECT_EQ(Booth()->TotalTourist(), 0);
    Booth()->OpenCommand();
    RunFrames(2);
    EXPECT_EQ(Booth()->CurAnteroomState(), State::Normal) << "nobody comes to a zoo with nothing to see";

    bool ended = false;
    // The wave is shared state that a visit would normally set up. Here no visit has begun, so the
    // test fills it in by hand before InitTouristData starts the walker.
    NavHuman::Wave& wave = NavHuman::Shared();
    wave.visitTotalTime = 12;
    wave.touristInterval = {0.5f, 0.5f};
    wave.onComplete = [&] { ended = true; };
    const Vector3 pier = TileMapGridRoot::Instance()->GetRandomTouristBornPos();
    const Weak<SceneObject> figure = Resources::Instance()
                                         .Load<SceneObject>("Entity/Ostrel/Tourists/Tourist_Gran")
                                         ->Instantiate(pier, TileMapGridRoot::Instance()->entityObjRoot.Get());
    const Weak<NavHuman> walker = figure->Find<NavHuman>();
    walker->walkSpeed = 1;
    walker->touristSwitch = {1, 1};
    walker->InitTouristData();
    RunFor(1);
    ASSERT_FALSE(walker->Pathable());

    // It waves when touched, and not again for a while.
    const FigureDirection facing = walker->CurFigureDirection();
    // The wave shows as a turn to Backwards, so a walker already facing that way would prove
    // nothing.
    ASSERT_NE(facing, FigureDirection::Backwards);
    walker->OnTouchHuman();
    EXPECT_EQ(walker->CurFigureDirection(), FigureDirection::Backwards);
    RunFor(2.1);
    EXPECT_EQ(walker->CurFigureDirection(), facing);
    // This touch comes just over two seconds after the first, too soon for another wave, so the
    // facing must not change.
    walker->OnTouchHuman();
    EXPECT_EQ(walker->CurFigureDirection(), facing);

    // A stop period that has begun holds it for up to its longest.
    RunFor(14);
    // By now 1 + 2.1 + 14 = 17.1 seconds have passed against a visit of 12, which leaves about 5
    // for a stop that was under way. The walker is gone and the wave's count is back at 0.
    EXPECT_TRUE(ended);
    EXPECT_FALSE(walker);
    EXPECT_EQ(wave.instanceCount, 0);
}

TEST_F(AnteroomTest, WithoutABoothThereAreNoVisitorsToGreet) {
    Launch(1, 8, false);
    EXPECT_FALSE(Panel().CurAnteroomTileMapItemModel());
    EXPECT_FALSE(Panel().NewVister());
    Panel().OpenCommand();
    RunFrames(2);
    EXPECT_FALSE(MessageBoxManager::IsAnyOpen());

    // Greeted all the same, the camera has nowhere to go.
    const Vector3 camera = TileMapGridRoot::Instance()->mapCamera->Node().Position();
    MainMenuViewModel::Instance()->NewVisterCommand();
    RunFor(0.5);
    // Answers the greeting with Yes, as a player would, to take the path that moves the camera to
    // the booth. The exact comparison below then shows that it did not stir.
    MessageBoxManager::Instance()->Close(MainMenuStateName::GreetVisitorMessageBox, true, MessageBoxResult::Yes);
    RunFor(1);
    EXPECT_EQ(TileMapGridRoot::Instance()->mapCamera->Node().Position(), camera);
}

} // namespace
} // namespace ostrel
