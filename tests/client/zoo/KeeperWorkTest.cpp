/*
 * Plays through how jobs find their keepers. Each test draws a map in text, where a letter's
 * column and row are the cell it stands on, gives start commands to the things on it, and lets
 * frames run until a keeper or a job shows the expected state. A job goes from offered to queued
 * on the command, and from queued to under way once a keeper has come to it. Which keeper is sent
 * is kept in the one HumanTaskViewModel, while the job itself names the keeper working on it.
 * Tests therefore ask both sides, as a task must also disappear when its job is lost.
 */
#include "client/panels/PlayerCharacter.h"
#include "client/world/GameStateManager.h"
#include "client/world/PoolReawrdItemModel.h"
#include "client/world/items/CollectFixTileMapItemModel.h"
#include "client/world/items/CollectTileMapItemModel.h"
#include "client/world/items/MaintainTileMapItemModel.h"
#include "client/world/items/PollutionTileMapItemModel.h"
#include "client/zoo/DisplayZoneItemModel.h"
#include "client/zoo/HumanTaskViewModel.h"
#include "client/zoo/HumanTileMapItemModel.h"
#include "engine/io/Preferences.h"
#include "server/link/ClientService.h"
#include "server/rules/LocalServerService.h"
#include "support/BoardTest.h"

namespace ostrel {
namespace {

using State = MaintainTileMapItemModel::MaintainState;

class KeeperWorkTest : public BoardTest {
protected:
    // The cell is looked up at the moment of the call, so the same coordinates give whatever
    // stands there by then. A handle that was taken earlier stays with its bird instead, wherever
    // that is dragged.
    static Weak<MaintainTileMapItemModel> BirdAt(int x, int y) { return Cast<MaintainTileMapItemModel>(ItemAt(x, y)); }
    static Weak<HumanTileMapItemModel> KeeperAt(int x, int y) { return Cast<HumanTileMapItemModel>(ItemAt(x, y)); }
    // Asks the shared list of tasks and not the keeper, so it is already true while the keeper is
    // still on the way.
    static bool HasTask(const Weak<HumanTileMapItemModel>& keeper) {
        return HumanTaskViewModel::Instance()->HuamnHaveTask(keeper->InstanceID()).has_value();
    }

    // True only once a keeper has arrived and begun. A bird that is merely queued, or has a keeper
    // walking towards it, does not count, and the limit of 10 turns a job that is never reached
    // into a failure.
    bool RunUntilGroomed(const Weak<MaintainTileMapItemModel>& bird) {
        return RunUntil([&] { return bird->CurMaintainState() == State::InMaintain; }, 10);
    }
};

// The first bird stands three rows below the right keeper, who takes it. The second, at (3, 3), is
// equally far from both, so it falls to the left one because the right one is busy. The third is
// nearest to the left keeper but was asked for last, and has to wait until somebody is free.
TEST_F(KeeperWorkTest, WorkGoesToTheNearestFreeKeeperAndTheRestWaitsItsTurn) {
    Play({"K.....K", "", "", "s..s..s"});
    const auto left = KeeperAt(0, 0), right = KeeperAt(6, 0);
    const auto first = BirdAt(6, 3), second = BirdAt(3, 3), third = BirdAt(0, 3);
    for (const auto& bird : {first, second, third}) {
        bird->StartMaintainCommand();
    }
    ASSERT_TRUE(RunUntilGroomed(first) && RunUntilGroomed(second));
    EXPECT_EQ(first->MaintainHuman(), right->InstanceID());
    EXPECT_EQ(second->MaintainHuman(), left->InstanceID());
    EXPECT_EQ(third->CurMaintainState(), State::MaintainQueue);
    EXPECT_TRUE(RunUntil([&] { return third->CountDown(); }));
}

TEST_F(KeeperWorkTest, AKeeperWhoIsDroppedOnAJobTakesItFromTheOneOnTheWay) {
    Play({"K.....K", "", "", "", "", "", "s"});
    const auto left = KeeperAt(0, 0), right = KeeperAt(6, 0);
    const auto bird = BirdAt(0, 6);
    // The right keeper is held over the bird but not let go, so the job has to go to the left one,
    // six cells up. Only the release further down puts the right keeper on the spot, with the left
    // one still walking.
    Carry(PointOf(6, 0), PointOf(0, 6));
    bird->StartMaintainCommand();
    ASSERT_TRUE(RunUntil([&] { return HasTask(left); }, 1));
    Release();
    ASSERT_TRUE(RunUntilGroomed(bird));
    EXPECT_EQ(bird->MaintainHuman(), right->InstanceID());
    // The bird has a single keeper, so the one who lost the job must also lose the task, or they
    // would stay bound to work that is already being done.
    EXPECT_FALSE(HasTask(left));
}

TEST_F(KeeperWorkTest, ATargetThatIsPickedUpOrRemovedOnTheWayFreesItsKeeper) {
    Play({"......K", "", "", "", "", "", "s.s"});
    const auto keeper = KeeperAt(6, 0);
    const auto isRunning = [&] { return keeper->CurHumanMoveState() == HumanMoveState::Run; };

    // This handle is kept for the whole test, as the bird is asked for again at the end from its
    // new cell.
    const auto carried = BirdAt(0, 6);
    carried->StartMaintainCommand();
    ASSERT_TRUE(RunUntil(isRunning, 1));
    DragAndSettle(PointOf(0, 6), PointOf(0, 4));
    EXPECT_EQ(carried->CurMaintainState(), State::MaintainNot);
    EXPECT_FALSE(HasTask(keeper));

    BirdAt(2, 6)->StartMaintainCommand();
    ASSERT_TRUE(RunUntil(isRunning, 1));
    // The removal happens on the local server. Fetching the inventory and running a few frames
    // lets the client find out that the target is gone.
    LocalServerService::Instance().LocalRemoveEntity(BirdAt(2, 6)->InstanceID());
    ClientService::Instance().ServerService()->GetInventoryData();
    RunFrames(3);
    EXPECT_FALSE(HasTask(keeper));

    // Having no task is not enough: the keeper must also be able to take up new work after losing
    // two targets.
    carried->StartMaintainCommand();
    EXPECT_TRUE(RunUntilGroomed(carried));
}

TEST_F(KeeperWorkTest, AKeeperStoppedBetweenTheCellsAndThePathsStillReachesItsWork) {
    // The parakeet stands on the meadow's crossing to the paths, which a keeper walks over.
    Play({"K", "", "", "", "......p", "", "s"});
    const auto keeper = KeeperAt(0, 0);
    const auto bird = BirdAt(0, 6);
    // Past the meadow's last walkable cell and not yet on the paths, beside the parakeet: no cell to walk from.
    const auto isBoxedIn = [&] {
        const Vector3 here = keeper->EntityData()->WorldPos();
        const Vec2PosInt cell = Map().PathCell(here);
        // Only the four straight neighbours are asked. If one of them were walkable, the keeper
        // could start from there and the test would miss its case.
        const bool isWalled =
            std::ranges::none_of(std::array{Vec2PosInt::Left, Vec2PosInt::Down, Vec2PosInt::Up, Vec2PosInt::Right},
                                 [&](Vec2PosInt side) { return Map().GetOverritePathble(cell + side); });
        return Map().GetPosAreaType(here).type == PosAreaType::MergeArea && !Map().GetPathble(cell) && isWalled;
    };
    // Sends the keeper walking without any task, towards a column beyond the seven that are drawn,
    // so that the way leads over the crossing.
    ASSERT_TRUE(keeper->GenerateNewPath(Map().EntityCellCenter(At(8, 3)), false));
    ASSERT_TRUE(RunUntil(isBoxedIn));

    bird->StartMaintainCommand();
    HumanTaskViewModel::Instance()->AutoAllotHumanTask(); // There, not a step further.
    ASSERT_TRUE(HasTask(keeper));
    ASSERT_TRUE(RunUntilGroomed(bird));
    EXPECT_EQ(bird->MaintainHuman(), keeper->InstanceID());
}

TEST_F(KeeperWorkTest, WorkThatWaitsForAKeeperAtAQuitIsOfferedAgainAfterTheRelaunchAndCostsNothing) {
    // One keeper, far from a bird to groom, a bramble, a hatchery, some litter and the broken aviary.
    Play({"......K", "", "", "", "", "", "s.B.H"});
    Put("CJ_Litter", At(0, 4));
    const auto aviary = [] { return GameStateManager::Instance().GetDisplayZoneItemModel("Zone_1"); };
    using Collect = CollectTileMapItemModel;
    using Hatchery = CollectFixTileMapItemModel;
    using Mess = PollutionTileMapItemModel;
    using Zone = DisplayZoneItemModel;
    // One row for a kind of work: how it is asked for, and how its own state says offered or
    // queued. The functions look their target up on every call, so one table serves both before
    // and after the relaunch.
    const struct Work {
        const char* name;
        std::function<void()> start;
        std::function<bool()> isOffered;
        std::function<bool()> isQueued;
    } works[] = {
        {"grooming", [] { BirdAt(0, 6)->StartMaintainCommand(); },
         [] { return BirdAt(0, 6)->CurMaintainState() == State::MaintainNot; },
         [] { return BirdAt(0, 6)->CurMaintainState() == State::MaintainQueue; }},
        {"collecting", [] { Cast<Collect>(ItemAt(2, 6))->StartCollectCommand(); },
         [] { return Cast<Collect>(ItemAt(2, 6))->CurCollectState() == Collect::CollectState::CanCollect; },
         [] { return Cast<Collect>(ItemAt(2, 6))->CurCollectState() == Collect::CollectState::CollectQueue; }},
        {"collecting and mending", [] { Cast<Hatchery>(ItemAt(4, 6))->StartCollectCommand(); },
         [] { return Cast<Hatchery>(ItemAt(4, 6))->CurCollectFixState() == Hatchery::CollectFixState::CanCollect; },
         [] { return Cast<Hatchery>(ItemAt(4, 6))->CurCollectFixState() == Hatchery::CollectFixState::CollectQueue; }},
        {"cleaning", [] { Cast<Mess>(ItemAt(0, 4))->StartCleanCommand(); },
         [] { return Cast<Mess>(ItemAt(0, 4))->CurPollutionState() == Mess::PollutionState::CanClean; },
         [] { return Cast<Mess>(ItemAt(0, 4))->CurPollutionState() == Mess::PollutionState::CleanQueue; }},
        {"repairing", [&] { aviary()->FixedCommand(); },
         [&] { return aviary()->CurDisplayZoneState() == Zone::DisplayZoneState::NeedFix; },
         [&] { return aviary()->CurDisplayZoneState() == Zone::DisplayZoneState::FixingQueue; }},
    };
    // No frame runs in this loop, so all five are seen queued before any can be handed out.
    for (const Work& work : works) {
        work.start();
        EXPECT_TRUE(work.isQueued()) << work.name;
    }
    RunFor(1);
    const auto keeper = [] { return *BagManager::Instance().HumanTileMapItemModels()->begin(); };
    ASSERT_EQ(keeper()->CurHumanMoveState(), HumanMoveState::Run) << "on the way to the first";
    // Read after the five requests, with one job on its way and the others waiting. An equal
    // amount after the relaunch means that it neither charged nor paid back anything.
    const int hearts = PlayerCharacter::Instance().HeartAmount();

    Restart();
    ASSERT_TRUE(LaunchGame());
    RunFor(1);
    EXPECT_EQ(PlayerCharacter::Instance().HeartAmount(), hearts);
    EXPECT_FALSE(HasTask(keeper()));
    EXPECT_FALSE(keeper()->InWork());
    for (const Work& work : works) {
        EXPECT_TRUE(work.isOffered()) << work.name;
    }
    // Asked again, each is taken in its turn.
    for (const Work& work : works) {
        // With a single keeper the next job can only be taken once the last is finished.
        ASSERT_TRUE(RunUntil([&] { return !keeper()->InWork(); })) << work.name;
        work.start();
        // Leaving the queue could also mean that the job was dropped, so the next line makes sure
        // that it has not gone back to being offered.
        ASSERT_TRUE(RunUntil([&] { return !work.isQueued(); })) << work.name;
        EXPECT_FALSE(work.isOffered()) << work.name;
    }
    EXPECT_LT(PlayerCharacter::Instance().HeartAmount(), hearts);
}

TEST_F(KeeperWorkTest, AKeeperAtWorkOpensTheirCardUnlessAnotherBubbleIsOpen) {
    Play({"K.....K", "", "", "s.....s"});
    const auto left = KeeperAt(0, 0), right = KeeperAt(6, 0);
    const auto watched = BirdAt(6, 3), unwatched = BirdAt(0, 3);
    EXPECT_EQ(right->CurWork(), "");

    // The bird's own bubble is opened before the work starts, so it is the one in the way when the
    // right keeper begins. The left keeper begins after it was closed, and their card opens.
    watched->SetShowInfo(true);
    watched->StartMaintainCommand();
    ASSERT_TRUE(RunUntilGroomed(watched));
    EXPECT_EQ(right->CurWork(), "Maintain");
    EXPECT_FALSE(right->ShowInfo());

    watched->SetShowInfo(false);
    unwatched->StartMaintainCommand();
    ASSERT_TRUE(RunUntilGroomed(unwatched));
    EXPECT_TRUE(left->ShowInfo());
}

TEST_F(KeeperWorkTest, TheGuideFollowsAFindOnlyWhenNoneOfItsKindIsOnTheMap) {
    Play({"K.....B", "", "", "", "", "", "B"});
    // Brings a shrub to the point where its finds lie ready, then arranges the map before claiming
    // them. Everything of the same kinds is removed first, so that what the guide meets depends on
    // withKindred alone and not on the starting map or an earlier claim.
    const auto claim = [&](int x, int y, bool withKindred) {
        const auto shrub = Cast<CollectTileMapItemModel>(ItemAt(x, y));
        shrub->StartCollectCommand();
        ASSERT_TRUE(RunUntil([&] { return shrub->CountDown(); }, 10));
        shrub->AccelerateCommand();
        ASSERT_TRUE(RunUntil([&] { return shrub->PoolRewardTileMapItemCount() > 0; }));
        List<std::string> finds;
        for (const Ref<PoolReawrdItemModel>& reward : shrub->PoolRewardItemModels()->Items()) {
            finds.Add(reward->ReawardID());
        }
        for (const auto& [id, item] : BagManager::Instance().TileMapItemModels()->Items()) {
            if (finds.Contains(item->ItemID())) {
                LocalServerService::Instance().LocalRemoveEntity(id);
            }
        }
        LocalServerService::Instance().SyncInventory();
        RunFrames(3);
        // Each find gets its own column, in rows 3 and 4: the second one, with i = 1, goes to (1,
        // 3) and (1, 4).
        for (int i = 0; withKindred && i < finds.Count(); ++i) { // A pair, as one alone is no group.
            Put(finds[i], At(i, 3));
            Put(finds[i], At(i, 4));
        }
        shrub->GetCollectDoneRewardsCommand();
        RunFor(1.5);
    };
    // The claim with kindred has to come first. The preference goes from 0 to 1 in the other one,
    // and after that it could no longer show that nothing happened.
    claim(6, 0, true);
    EXPECT_EQ(Preferences::Instance().GetInt("141"), 0);
    claim(0, 6, false);
    EXPECT_EQ(Preferences::Instance().GetInt("141"), 1);
}

} // namespace
} // namespace ostrel
