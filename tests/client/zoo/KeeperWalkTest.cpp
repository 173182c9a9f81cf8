/*
 * Checks how a keeper plans a way, walks it, takes and leaves cells on the board, and is sorted in
 * depth against clouds and items. Most of it goes through GenerateNewPath, which answers whether a
 * plan was found and fills PathNodes; frames then have to run before the keeper moves and the
 * nodes are used up. The board and the paths are separate areas joined by crossings, and
 * LocalOnPath tells on which side he is. Item cells and path cells are two grids, so the helpers
 * convert between them.
 */
#include "client/tilemap/CustomProjectSettingConfig.h"
#include "client/tilemap/CustomSortManager.h"
#include "client/tilemap/OstrelLockFog.h"
#include "client/tilemap/Pathfinding.h"
#include "client/world/GameStateManager.h"
#include "client/world/LockFogItemModel.h"
#include "client/zoo/HumanTileMapItemModel.h"
#include "client/zoo/keepers/KeeperRoute.h"
#include "framework/dispatch/UpdateMono.h"
#include "server/link/ClientService.h"
#include "server/rules/LocalServerService.h"
#include "support/BoardTest.h"

namespace ostrel {
namespace {

class KeeperWalkTest : public BoardTest {
protected:
    // Takes the first keeper in the collection, so it suits boards with a single K. It is looked
    // up at each call, which keeps it valid after a restart, when the models are new ones.
    static Ref<HumanTileMapItemModel> Keeper() { return *BagManager::Instance().HumanTileMapItemModels()->begin(); }
    static Vector3 Center(int x, int y) { return Map().EntityCellCenter(At(x, y)); }
    static Vec2PosInt PathCell(int x, int y) { return Map().EntityPosIntToPathPosInt(At(x, y)); }

    // Returns nothing because the ASSERT macros need a void function; a failed one leaves this
    // helper but not the test that called it. The two frames after the last node give the arrival
    // time to take effect.
    void WalkTo(Vector3 target) {
        ASSERT_TRUE(Keeper()->GenerateNewPath(target, false));
        ASSERT_TRUE(RunUntil([] { return Keeper()->PathNodes().IsEmpty(); }));
        RunFrames(2);
    }
};

TEST_F(KeeperWalkTest, ARouteGoesAroundItemsButMayEndOnOne) {
    Play({".p.", ".p."});
    const Vec2PosInt start = PathCell(0, 0);
    const List<Vec2PosInt> around = Pathfinding::FindPath(start, PathCell(2, 0)).value();
    // The eggs at column 1 block the straight line in both rows, so the route must be longer than
    // the plain step count between the two cells.
    EXPECT_GT(around.Count(), TileMapGridRoot::GetStep(start, PathCell(2, 0)));
    EXPECT_TRUE(around.All([](Vec2PosInt cell) { return Map().GetOverritePathble(cell); }));

    // An item's own cell is allowed as the goal though not as a place to pass through. The result
    // leaves out the start and includes the goal, so a way from a cell to itself is an empty list,
    // which is not the same as no way at all.
    EXPECT_THAT(Pathfinding::FindPath(start, PathCell(1, 0)).value(),
                ElementsAre(start + Vec2PosInt::Right, PathCell(1, 0)));
    EXPECT_THAT(Pathfinding::FindPath(start, start).value(), ElementsAre());
    EXPECT_FALSE(Pathfinding::FindPath(start, PathCell(-4, 0))) << "it lies under the clouds";
    EXPECT_FALSE(AreaPathfinding::FindPath("Meadow", "Nowhere"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere has no entry in switchAreaCosts")));
}

TEST_F(KeeperWalkTest, AKeeperLeavesTheCellForThePathsAndTakesAnotherOnReturning) {
    Play({"K"});
    const Vector3 onThePath = Center(8, 3);
    WalkTo(onThePath);
    EXPECT_TRUE(Keeper()->LocalOnPath());
    EXPECT_FALSE(ItemAt(0, 0));

    // The game is started again from what was saved. The keeper must reappear where he stood on
    // the paths, not at the board cell that he left.
    Restart();
    ASSERT_TRUE(LaunchGame());
    EXPECT_LT(Distance(Keeper()->RootTransform()->Position(), onThePath), 0.001f);

    RunFor(0.5);
    WalkTo(Center(2, 5));
    EXPECT_FALSE(Keeper()->LocalOnPath());
    EXPECT_EQ(ItemAt(2, 5), Keeper());
    ExpectSettled();
}

// Until the server has heard of it, the keeper's record still names the cell where he last stood: the cell that he
// has come back to is his at once, or a reward that drops meanwhile lands under him.
TEST_F(KeeperWalkTest, TheCellThatAKeeperComesBackToIsTakenBeforeTheServerAnswers) {
    Play({"K"});
    WalkTo(Center(8, 3));
    ASSERT_TRUE(Keeper()->GenerateNewPath(Center(2, 5), false));
    // Stops at the first moment when he counts as off the paths, and the cell is checked before
    // another frame runs. The check is repeated two frames later, so that what the server answers
    // meanwhile doesn't free the cell again.
    ASSERT_TRUE(RunUntil([] { return !Keeper()->LocalOnPath(); }));
    EXPECT_FALSE(Map().GetOverritePutable(At(2, 5)));
    RunFrames(2);
    EXPECT_FALSE(Map().GetOverritePutable(At(2, 5)));
    ExpectSettled();
}

TEST_F(KeeperWalkTest, AKeeperBesideACloudLeavesByTheNearestCrossingThatItCanReach) {
    // Of the crossings to the paths, the nearest lies deep under the clouds above.
    Play({"", "", "", "", "", "", "K"});
    ASSERT_TRUE(Map().GetBeFog(At(6, 10)));
    WalkTo(Center(8, 3));
    EXPECT_TRUE(Keeper()->LocalOnPath());
    ExpectSettled();
}

TEST_F(KeeperWalkTest, AKeeperUnderTheCloudsPuffsIsDrawnBehindTheCloud) {
    Play({"K"});
    RunFor(0.5);
    ASSERT_TRUE(Map().GetBeFog(At(3, 7)));
    const Ref<LockFogItemModel> fog = GameStateManager::Instance().LockFogItemModels()->Items().First();
    const float cloud = fog->OstrelLockFog()->Node().FindChild("Clouds")->Position().z;
    const struct {
        Vector3 place;
        bool behind;
    } rows[] = {{Center(3, 3), false},
                {Lerp(Center(3, 6), Center(3, 7), 0.45f), true},
                {Center(3, 7), true},
                // Just behind a cloud below on screen, whose puffs rise over his feet.
                {Lerp(Center(3, 0), Center(3, -1), 0.45f), true}};
    for (const auto& row : rows) {
        // He is set down at the place directly, without a route, since some of these places lie
        // under clouds where no path would lead.
        Keeper()->RootTransform()->SetPosition(row.place);
        RunFrames(1);
        // A larger z is further from the viewer, so being greater than the cloud's means being
        // drawn behind it.
        EXPECT_EQ(Keeper()->OstrelTileMapEntity()->sortZTarget->Position().z > cloud, row.behind)
            << row.place.x << ", " << row.place.y;
    }
}

TEST_F(KeeperWalkTest, APlaceThatNoCrossingLeadsToIsNoPlanAndTheOldPathStands) {
    // With all crossings gone, both areas are still there but nothing joins them. A way inside the
    // meadow can be planned, one to the paths can't.
    ProvideMap([](ZooMapItemData& map) { map.LinkPathables.Clear(); });
    Play({"K"});
    ASSERT_TRUE(Keeper()->GenerateNewPath(Center(3, 3), false));
    const List<Vector3> before = Keeper()->PathNodes();
    ASSERT_FALSE(before.IsEmpty());

    EXPECT_FALSE(Keeper()->GenerateNewPath(Center(8, 3), false)) << "the meadow has no way onto the paths";
    // The refused plan must not touch the nodes of the one before, or the keeper would stop
    // halfway through a walk that is still good.
    EXPECT_EQ(Keeper()->PathNodes(), before);
}

TEST_F(KeeperWalkTest, AWayInFromThePathsToAnItemOnTheCrossingEndsOnTheItem) {
    Play({"K"});
    WalkTo(Center(8, 3));
    ASSERT_TRUE(Keeper()->LocalOnPath());
    const Vector3 here = Keeper()->EntityData()->WorldPos();
    const std::string meadow = Map().GetPosAreaType(Center(0, 0)).areaItemID;
    const std::string paths = Map().GetPosAreaType(here).areaItemID;
    const Vec2PosInt crossing = Map().NearestCanSampLinkPathableTile(meadow, paths, here).value();
    const Vec2PosInt cell = Map().EntityCell(Map().PathCellCenter(crossing));
    // Turning the crossing into an item cell and back must give the same path cell. Otherwise the
    // crossing would lie at the rim of the item, and the test would not be about an item that
    // stands on it.
    ASSERT_EQ(Map().EntityPosIntToPathPosInt(cell), crossing) << "the crossing is the middle of an item's cell";
    Put("ZX_YingWu_L1", cell);

    const Vector3 target = Map().EntityCellCenter(cell);
    ASSERT_TRUE(Keeper()->GenerateNewPath(target, false));
    EXPECT_LT(Distance(Keeper()->PathNodes().Last(), target), 0.01f) << "it would stop on the paths beside the item";
}

TEST_F(KeeperWalkTest, AnIdleKeeperStrollsAboutAndStaysOnWalkableGround) {
    // Set before the board is laid, because in this test the keeper has to start walking by
    // himself.
    keepersWander = true;
    Play({"Kp.p.p", ".p.p.p"});
    float walked = 0;
    for (int second = 0; second < 90; ++second) {
        const Vector3 before = Keeper()->EntityData()->WorldPos();
        RunFor(1);
        const Vector3 now = Keeper()->EntityData()->WorldPos();
        // Adds up straight lines between places one second apart, so a detour within a second
        // counts for less than it was. The sum can only fall short of the real way, which keeps
        // the lower bound below honest.
        walked += Distance(before, now);
        ASSERT_FALSE(Map().GetBeFog(Map().EntityCell(now)));
    }
    EXPECT_GT(walked, 5);
}

TEST_F(KeeperWalkTest, AKeeperHoldsItsFourTurnsUntilItIsReleased) {
    Play({"K"});
    const int64_t keeper = Keeper()->InstanceID();
    // A key that is held takes no second action, so an action that runs finds its key free.
    const auto heldTurns = [this, keeper] {
        List<std::string> held;
        for (const char* name : {"HumanUpdateInfo", "HumanMind", "HumanTryWander", "HumanMove"}) {
            // The key is the keeper's id followed by the name; for id 7 and HumanMind it is
            // 7HumanMind.
            const std::string key = Format("{0}{1}", keeper, name);
            bool ran = false;
            UpdateMono::RegisterLateUpdate(key, [&ran] { ran = true; });
            RunFrames(1);
            if (ran) {
                // The probe writes to a variable that lives for one pass of the loop, so it must
                // be gone before the pass ends. In the other branch nothing is unregistered, as
                // that key belongs to the keeper and removing it would stop one of his turns.
                UpdateMono::UnRegisterLateUpdate(key);
                RunFrames(1);
            } else {
                held.Add(name);
            }
        }
        return held;
    };
    EXPECT_THAT(heldTurns(), ElementsAre("HumanUpdateInfo", "HumanMind", "HumanTryWander", "HumanMove"));
    LocalServerService::Instance().LocalRemoveEntity(keeper);
    ClientService::Instance().ServerService()->GetInventoryData();
    RunFrames(3);
    EXPECT_THAT(heldTurns(), ElementsAre());
}

TEST_F(KeeperWalkTest, OnlyALongWayIsCutShort) {
    const TansmitData settings{true, 20, 5};
    const auto line = [](const List<float>& stops) {
        List<Vector3> points;
        for (const float x : stops) {
            points.Add({x, 0, 0});
        }
        return points;
    };
    // The first line is 23 long and gets a point at 12, while the second, at 19, gets none. The
    // last call repeats the long line with the first setting off and gets none either, so length
    // alone isn't enough.
    EXPECT_EQ(KeeperRoute::TransmitPoint(line({0, 10, 20, 23}), settings), Vector3(12, 0, 0));
    EXPECT_FALSE(KeeperRoute::TransmitPoint(line({0, 10, 19}), settings));
    EXPECT_FALSE(KeeperRoute::TransmitPoint(line({0, 10, 20, 23}), {false, 20, 5}));
}

TEST_F(KeeperWalkTest, TheSortManagerPullsAnItemInFrontOfTheKeeperBehindIt) {
    Play({"p.q", ".K."});
    Map().entityObjRoot->Add<CustomSortManager>();
    RunFrames(2);
    const auto depthAt = [](int x, int y) {
        return ItemAt(x, y)->OstrelTileMapEntity()->sortZTarget->LocalPosition().z;
    };
    // These are offsets local to each item's node. The egg at (0, 0) ends up 0.4 lower than the
    // keeper, while the item at (2, 0), one column to his other side, keeps its zero.
    EXPECT_FLOAT_EQ(depthAt(1, 1), -0.9f);
    EXPECT_FLOAT_EQ(depthAt(0, 0), -1.3f);
    EXPECT_FLOAT_EQ(depthAt(2, 0), 0);
}

} // namespace
} // namespace ostrel
