/*
 * Tests the bar of the health tree, the acorns that its marks pay and the boughs that those acorns
 * buy. Each test starts the game, writes totals, points or claimed missions into the local
 * server's data, syncs them and then works through the view model. The total decides which marks
 * are reached and the points are the acorns left to spend, so the two are set independently. Taps
 * are answered some frames later, which is why RunFrames stands between a command and the check of
 * what the server did.
 */
#include "support/BoardTest.h"

#include "client/panels/menu/RedPointViewModel.h"
#include "client/panels/trees/HealthTreeViewModel.h"
#include "server/rules/LocalServerService.h"

namespace ostrel {
namespace {

// The marks ask 10, 25, 50 | 80, 120, 170 | 240, 320, 420 | ... permits, six groups of three.
class HealthTree : public BoardTest {
protected:
    static State& Saved() { return *DatabaseService::Instance().FindState(); }
    static HealthyTreeMessage& ServerTree() { return *DatabaseService::Instance().FindPlayer()->HealthyTreeState(); }
    static HealthTreeViewModel& Tree() { return *HealthTreeViewModel::Instance(); }
    static int Badges(RedPointType kind) { return RedPointViewModel::Instance()->GetRedPointNumber(kind); }
    static const HealthTreeViewModel::Mission& Shown(int index) {
        return Tree().CurrentMissionItemModels()->Items()[index];
    }

    static void SetTree(int total, int points) {
        ServerTree().SetTotalValue(total);
        ServerTree().SetTreeNodePoint(points);
        LocalServerService::Instance().SyncPlayer();
    }
    // Adds new records rather than changing old ones, so an ID should be passed once per test.
    // Missions live in the state and not in the player, hence SyncState here and SyncPlayer above.
    static void SetClaimed(const List<int>& missionIDs) {
        for (const int missionID : missionIDs) {
            auto mission = New<MissionMessage>();
            mission->SetMissionID(missionID);
            mission->SetState(MissionState::Claimed);
            Saved().TreeNodeMissions().Add(missionID, mission);
        }
        LocalServerService::Instance().SyncState();
    }
};

TEST_F(HealthTree, TheBarShowsTheFirstGroupThatStillHoldsSomethingToClaim) {
    struct Case {
        int total;
        List<int> claimed;
        int firstShown, min, max;
    };
    const List<Case> cases = {
        {0, {}, 1, 0, 50},
        {100, {1, 2}, 1, 0, 50},         // partly claimed
        {260, {1, 2, 3}, 4, 50, 170},    // the next group is reached but not claimed
        {100, {1, 2, 3, 4}, 4, 50, 170}, // the next group partly claimed
    };
    Play({"p"});
    List<int> claimed;
    for (const Case& each : cases) {
        SetTree(each.total, 0);
        // Claims pile up from row to row, since nothing takes them back. Each row therefore has to
        // contain the claims of the row before, and the filter hands over just the new ones: 3 in
        // the third row, 4 in the fourth.
        SetClaimed(each.claimed.Where([&](int id) { return !claimed.Contains(id); }));
        claimed.AddRange(each.claimed);
        Tree().RefreshTreeMission();
        EXPECT_EQ(Shown(0)->MissionID(), each.firstShown) << each.total;
        EXPECT_EQ(Tree().MinTargetValue(), each.min) << each.total;
        EXPECT_EQ(Tree().MaxTargetValue(), each.max) << each.total;
        EXPECT_EQ(Tree().CurrentMissionItemModels()->Count(), 3);
    }

    // With everything claimed, the last group stays.
    List<int> rest;
    // 1 to 4 are claimed by now, so 5 to 18 complete all six groups. The last group is 16, 17 and
    // 18.
    for (int id = 5; id <= 18; ++id) {
        rest.Add(id);
    }
    SetClaimed(rest);
    Tree().RefreshTreeMission();
    EXPECT_EQ(Shown(0)->MissionID(), 16);
    EXPECT_FLOAT_EQ(Shown(2)->Location(), 1);
}

TEST_F(HealthTree, ClaimsPayAcornsAndAFinishedGroupMakesWayForTheNext) {
    Play({"p"});
    // 60 passes the marks at 10, 25 and 50, so three wait. Progress would be 60/50 and is held at
    // 1.
    SetTree(60, 0);
    EXPECT_EQ(Badges(RedPointType::ClaimTreePoint), 3);
    EXPECT_FLOAT_EQ(Tree().Progress(), 1);

    Shown(0)->ClaimCommand->Execute();
    Shown(0)->ClaimCommand->Execute(); // refused: claimed already
    RunFrames(3);
    EXPECT_EQ(ServerTree().TreeNodePoint(), 2);
    Shown(1)->ClaimCommand->Execute();
    Shown(2)->ClaimCommand->Execute();
    RunFrames(3);
    // The first mark paid 2, and the other two pay 5 between them.
    EXPECT_EQ(ServerTree().TreeNodePoint(), 7);
    EXPECT_EQ(Tree().TreeNodePoint(), 7);
    EXPECT_EQ(Badges(RedPointType::ClaimTreePoint), 0);

    // The bar empties and the next group comes; taps wait meanwhile.
    EXPECT_TRUE(Tree().Animating());
    const Ref<TreeNodeItemModel> parrot = Tree().TreeNodeItemModels()->Items()[0];
    parrot->UpgradeCommand->Execute();
    RunFor(0.6);
    EXPECT_EQ(Shown(0)->MissionID(), 4);
    EXPECT_FALSE(Tree().Animating());
    // The new group runs from 50 to 170, so a total of 60 stands at (60 - 50) / (170 - 50).
    EXPECT_FLOAT_EQ(Tree().Progress(), 10.0f / 120);
    EXPECT_EQ(ServerTree().TreeNodePoint(), 7);

    // An open mark asks for nothing.
    Shown(0)->ClaimCommand->Execute();
    RunFrames(3);
    EXPECT_EQ(Shown(0)->State(), MissionState::Uncompleted);
    EXPECT_FALSE(Saved().TreeNodeMissions().Contains(4));
}

TEST_F(HealthTree, ABoughThatALevelUpOpensCanBeBoughtAtOnce) {
    Play({"p"});
    SetTree(0, 5);
    const Ref<TreeNodeItemModel> parrot = Tree().TreeNodeItemModels()->Items()[0];
    ASSERT_EQ(parrot->UnlockLevel(), 2);
    // Five acorns would cover the price, but Afford also asks for the level.
    EXPECT_FALSE(parrot->Afford());
    parrot->UpgradeCommand->Execute(); // too early: nothing is sent
    RunFrames(3);
    EXPECT_EQ(parrot->Level(), 0);

    LocalServerService::Instance().GMAddEcology(30);
    RunFrames(3);
    EXPECT_TRUE(parrot->Unlocked());
    EXPECT_TRUE(parrot->Afford());
    EXPECT_EQ(Badges(RedPointType::UpgradeTreeNode), 1);

    parrot->UpgradeCommand->Execute();
    RunFrames(3);
    EXPECT_EQ(parrot->Level(), 1);
    // The first step cost 1 of the 5 acorns. The 4 left cover the next price of 2; the single one
    // set below does not.
    EXPECT_EQ(parrot->Price(), 2);
    EXPECT_EQ(ServerTree().TreeNodePoint(), 4);
    EXPECT_TRUE(parrot->Afford());
    SetTree(0, 1);
    EXPECT_FALSE(parrot->Afford());
    EXPECT_EQ(Badges(RedPointType::UpgradeTreeNode), 0);
    parrot->UpgradeCommand->Execute(); // too few acorns: nothing is sent
    RunFrames(3);
    EXPECT_EQ(parrot->Level(), 1);
}

} // namespace
} // namespace ostrel
