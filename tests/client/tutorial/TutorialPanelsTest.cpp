#include "client/panels/handbook/HandbookViewModel.h"
#include "client/panels/missions/MainMissionItemModel.h"
#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/tutorial/MaskTutorialItem.h"
#include "client/tutorial/TutorialControllers.h"
#include "client/tutorial/TutorialManager.h"
#include "client/world/BagManager.h"
#include "client/world/GameStateManager.h"
#include "client/world/items/TileMapItemModel.h"
#include "engine/input/HitTester.h"
#include "server/rules/LocalServerService.h"
#include "server/state/save/DatabaseService.h"
#include "support/GameTest.h"

namespace ostrel {
namespace {

// A nest box on the meadow that is open from the start.
constexpr std::string_view nestBox = R"("inventory": {
  "TileMapItems": {"1": {"InstanceID": 1, "ItemID": "BX_Screen1_L1", "TilePos": {"x": 24, "y": -3}}},
  "BoxTileMapItems": {"1": {"InstanceID": 1}}
},)";

/// A save whose main missions up to `claimed` are claimed and whose next one is in `next` (just begun unless said),
/// with every stage done but `stage`, and what `inventory` holds.
std::string PlayerBefore(uint64_t stage, int claimed, std::string_view next = "Uncompleted",
                         std::string_view inventory = "") {
    List<std::string> missions;
    for (int id = 1; id <= claimed; ++id) {
        missions.Add(Format(R"("{0}": {{"MissionID": {0}, "State": "Claimed"}})", id));
    }
    missions.Add(Format(R"("{0}": {{"MissionID": {0}, "State": "{1}"}})", claimed + 1, next));
    return Format(R"({{
      "player": {{"HeartState": {{"Amount": 79, "Capacity": 79}}, "EcologyTreeState": {{"EcologyLevel": 6}}}},
      "state": {{"TutorialFlag": {0}, "MainMissions": {{{1}}}}}, {2}
      "version": {{"saveVersion": "1.0.5"}}
    }})",
                  8388607 & ~stage, Join(missions, ", "), inventory);
}

class TutorialPanels : public GameTest {
protected:
    static Ref<MainMissionItemModel> Mission(int id) { return GameStateManager::Instance().TryGetMainMissionModel(id); }
};

TEST_F(TutorialPanels, TheDeedsBoxMissionIsMarkedAndHoldsTheNextOneUntilItsLessonIsSaved) {
    constexpr auto stage = static_cast<uint64_t>(ConditionTutorialStage::OpenBox2);
    ProvideNewPlayer(PlayerBefore(stage, 16, "Uncompleted", nestBox));
    ASSERT_TRUE(LaunchGame());
    RunFor(2);
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    ASSERT_TRUE(Mission(17) && Mission(18));
    EXPECT_TRUE(Mission(17)->BoxMainMissionItem());
    EXPECT_TRUE(Mission(18)->LockPending);
    // The entry that the mark has made the binder of the first step.
    EXPECT_TRUE(tutorial->InTutorialStep(GuideStepType::BoxMainMission));

    // Whichever way the stage ends, its save lets the next mission go.
    tutorial->SaveConditonTutorialState(stage);
    RunFor(1);
    EXPECT_FALSE(Mission(18)->LockPending);
}

TEST_F(TutorialPanels, TheDeedsBoxLessonWaitsForABoxToOpenAndHoldsTheNextMissionMeanwhile) {
    ProvideNewPlayer(PlayerBefore(static_cast<uint64_t>(ConditionTutorialStage::OpenBox2), 16));
    ASSERT_TRUE(LaunchGame());
    RunFor(3);
    ASSERT_TRUE(Mission(17) && Mission(18));
    EXPECT_EQ(TakeWarnings().Count(), 0);
    EXPECT_FALSE(Mission(17)->BoxMainMissionItem());
    EXPECT_TRUE(Mission(18)->LockPending);
    EXPECT_FALSE(TutorialManager::Instance()->InTutorial());
}

TEST_F(TutorialPanels, ABoxMissionClaimedBeforeItsLessonPassesTheLessonOverAndHoldsNothing) {
    constexpr auto stage = static_cast<uint64_t>(ConditionTutorialStage::OpenBox2);
    ProvideNewPlayer(PlayerBefore(stage, 17, "Lock"));
    ASSERT_TRUE(LaunchGame());
    RunFor(2);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("claimed before its lesson")));
    EXPECT_TRUE(TutorialManager::Instance()->CheckConditionStageStateComplete(stage));
    EXPECT_FALSE(TutorialManager::Instance()->InTutorial());
    ASSERT_TRUE(Mission(18));
    EXPECT_FALSE(Mission(18)->LockPending);
    // It comes forward as the next mission to unlock, with its story first.
    RunFor(2);
    EXPECT_EQ(MessageBoxManager::Instance()->CurrentOpenMSG(), "DialogueMessageBox");
}

TEST_F(TutorialPanels, TheNeighboursMissionIsMarkedOnceItBeginsAndItsEntryPlaysTheStep) {
    ProvideNewPlayer(PlayerBefore(static_cast<uint64_t>(ConditionTutorialStage::DisplayableEntityMission), 8));
    ASSERT_TRUE(LaunchGame());
    RunFor(2);
    ASSERT_TRUE(Mission(9));
    EXPECT_TRUE(Mission(9)->DisplayableEntityMissionItem());
    EXPECT_TRUE(TutorialManager::Instance()->InTutorialStep(GuideStepType::DisplayableEntityMission));
}

TEST_F(TutorialPanels, DuringItsLessonTheHandbookOpensOnBensPageWithHisFirstPartsClaimMarked) {
    ProvideNewPlayer(PlayerBefore(static_cast<uint64_t>(ConditionTutorialStage::Handbook), 10));
    ASSERT_TRUE(LaunchGame());
    RunFor(2);
    // A piece of Ben's radio has been found, so that his first part waits to be claimed.
    DatabaseService::Instance().FindState()->HandbookItems().At("SYY_ErJi_L1")->SetState(HandbookState::Unlock);
    LocalServerService::Instance().SyncState();
    HandbookViewModel& book = *HandbookViewModel::Instance();
    ASSERT_TRUE(HandbookTutorialController::inTutorial);
    EXPECT_TRUE(book.SystemUnlock());
    EXPECT_TRUE(TutorialManager::Instance()->InTutorialStep(GuideStepType::Handbook_Open));

    book.EnterHandbookMenu();
    RunFor(1);
    EXPECT_EQ(book.Category(), HandbookCategory::Npc);
    ASSERT_TRUE(book.CurNpcItemModel());
    EXPECT_EQ(book.CurNpcItemModel()->ItemID(), HandbookTutorialController::handbookItemID);
    const Ref<HandbookPartItemModel> first = book.CurNpcItemModel()->PartItemModels()->Items().First();
    EXPECT_EQ(first->State(), HandbookState::Unlock);
    EXPECT_TRUE(first->TutorialClaim());
    EXPECT_FALSE(book.CurNpcItemModel()->PartItemModels()->Items()[1]->TutorialClaim());
    HandbookTutorialController::inTutorial = false;
}

TEST_F(TutorialPanels, AHandbookLessonWithNothingToClaimIsPassedOverAndTheBookStaysOpen) {
    constexpr auto stage = static_cast<uint64_t>(ConditionTutorialStage::Handbook);
    ProvideNewPlayer(PlayerBefore(stage, 10));
    ASSERT_TRUE(LaunchGame());
    RunFor(2);
    HandbookViewModel::Instance()->EnterHandbookMenu();
    RunFor(1);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("no part to claim")));
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    EXPECT_TRUE(tutorial->CheckConditionStageStateComplete(stage));
    EXPECT_FALSE(tutorial->InTutorial());
    HandbookTutorialController::inTutorial = false;
    EXPECT_TRUE(HandbookViewModel::Instance()->SystemUnlock());
}

// A mask on the interface closes the map's open bubbles, which would linger under its shade beside the hole; a
// mask that stands in the map's bubbles, where some steps open onto a bubble's button, leaves them open.
TEST_F(TutorialPanels, AMaskOnTheInterfaceClosesTheMapsBubblesAndOneInThemKeepsThem) {
    ProvideNewPlayer(PlayerBefore(0, 3, "Uncompleted", nestBox));
    ASSERT_TRUE(LaunchGame());
    const Ref<TileMapItemModel> box = BagManager::Instance().GetTileMapItemModel(1);
    ASSERT_TRUE(box);
    const Ref<SceneObject> bubbles = &TileMapGridRoot::Instance()->inputGraphics->Node();
    const std::string mask =
        R"({"MaskTutorialItem": {"stepType": "TouristVisit_HintBubble", "maskSizeMin": [3000, 0, 0]}})";
    const auto trigger = [&](SceneObject* parent) {
        const Weak<SceneObject> spawned = Spawn(mask, parent);
        spawned->Find<MaskTutorialItem>()->OnTriggerTutorial([] {});
        RunFrames(2);
        spawned->Destroy();
        RunFrames(1);
    };

    box->SetShowInfo(true);
    trigger(bubbles.Get());
    EXPECT_TRUE(box->ShowInfo()) << "a mask among the bubbles";
    trigger(nullptr);
    EXPECT_FALSE(box->ShowInfo()) << "a mask on the interface";
}

} // namespace
} // namespace ostrel
