#include "client/panels/menu/RedPointViewModel.h"
#include "client/panels/missions/MissionItemModel.h"
#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/presentation/boxes/ToastController.h"
#include "client/presentation/localization/Localization.h"
#include "client/tilemap/OstrelTileMapEntity.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/tutorial/MaskTutorialItem.h"
#include "client/tutorial/TutorialManager.h"
#include "client/tutorial/TutorialMaskGenerator.h"
#include "client/world/BagManager.h"
#include "client/world/GameStateManager.h"
#include "client/world/items/TileMapItemModel.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/io/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"
#include "server/rules/LocalServerService.h"
#include "server/state/save/DatabaseService.h"
#include "support/TutorialTest.h"

namespace ostrel {
namespace {

// The stages of the real tables are complete for this player, so only the test's own engine plays.
constexpr std::string_view tutoredPlayer = R"({
  "player": {"HeartState": {"Amount": 79, "Capacity": 79}},
  "state": {"TutorialFlag": 3},
  "version": {"saveVersion": "1.0.5"}
})";

constexpr uint64_t fog = 16;
constexpr uint64_t collect = 32;
constexpr uint64_t box = 64;

class Tutorial : public TutorialTest {
protected:
    Ref<TutorialManager> LaunchWithTables(const List<std::pair<std::string, std::string>>& tables) {
        return TutorialTest::LaunchWithTables(tutoredPlayer, tables);
    }
};

TEST_F(Tutorial, TwoSavesBeforeTheFirstReplyKeepBothStages) {
    const Ref<TutorialManager> tutorial =
        LaunchWithTables({{"Fog", Table(fog, R"({"stepType": "FogFocus1"})")},
                          {"Collect", Table(collect, R"({"stepType": "CollectTile"})")}});
    tutorial->SaveConditonTutorialState(fog);
    tutorial->SaveConditonTutorialState(collect);
    EXPECT_FALSE(tutorial->CheckConditionStageStateComplete(fog)); // Only the reply changes what is known.
    RunFrames(2);
    EXPECT_EQ(tutorial->ConditionTutorialFlag(), 3 | fog | collect);

    // A stage that is known to be complete is not sent again, and one not yet saved is not complete.
    tutorial->SaveConditonTutorialState(fog);
    EXPECT_FALSE(tutorial->CheckConditionStageStateComplete(box));
    EXPECT_FALSE(tutorial->CheckConditionStageStateComplete(ConditionTutorialStage::None));
}

TEST_F(Tutorial, AMissingDialogueEndsItsPhaseAndTheChainGoesOn) {
    const Ref<TutorialManager> tutorial = LaunchWithTables({{"Talk", Table(fog, R"(
        {"stepType": "Dialogue_1", "introStep": 16, "dialogueID": "NoSuchDialogue"},
        {"stepType": "FogFocus1", "checkPoint": true})")}});
    const Ref<TutorialProbe> focus = Probe(GuideStepType::FogFocus1);
    EXPECT_TRUE(tutorial->TryNotifyTutorial(GuideStepType::Dialogue_1, true, true, false));
    RunFor(0.7);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("NoSuchDialogue")));
    EXPECT_EQ(focus->triggered, 1);
    EXPECT_TRUE(PointerDispatcher::Instance().Enabled());

    focus->Complete();
    EXPECT_FALSE(tutorial->InTutorial());
    RunFrames(2);
    EXPECT_TRUE(tutorial->CheckConditionStageStateComplete(fog));
    // Asked for again once its stage is done, it is not played.
    EXPECT_TRUE(tutorial->TryNotifyTutorial(GuideStepType::Dialogue_1, true, true, false));
    RunFor(0.7);
    EXPECT_FALSE(tutorial->InTutorial());
}

TEST_F(Tutorial, OnlyTheInteractionTakesATapAndABinderThatGoesGivesTheInputBack) {
    const Ref<TutorialManager> tutorial =
        LaunchWithTables({{"Fog", Table(fog, R"({"stepType": "UnlockFog1", "introStep": 9, "checkPoint": true})")}});
    Ref<TutorialProbe> button = Probe(GuideStepType::UnlockFog1);
    tutorial->TryNotifyTutorial(GuideStepType::UnlockFog1, true, true, false);
    RunFor(0.7);
    ASSERT_TRUE(tutorial->contentPanel->Active());
    RunFor(1.1);
    Tap(ScreenPointOf(tutorial->contentPanel->FindChild("Next")));
    Tap(ScreenPointOf(tutorial->contentPanel)); // While the text closes: no interaction yet.
    EXPECT_EQ(button->clicks, 0);
    RunFor(0.6);
    ASSERT_EQ(button->triggered, 1);
    EXPECT_FALSE(PointerDispatcher::Instance().Enabled()); // While the hole closes in.

    // The box that held the button is closed by the back key: the pointer works again, and the step waits.
    tutorial->UnregisterTutorialItem(*button);
    EXPECT_TRUE(PointerDispatcher::Instance().Enabled());
    EXPECT_FALSE(tutorial->circleMask->Active());
    EXPECT_TRUE(tutorial->InTutorialStep(GuideStepType::UnlockFog1));
    button->Node().Destroy();

    button = Probe(GuideStepType::UnlockFog1);
    RunFor(0.7);
    ASSERT_EQ(button->triggered, 1);
    button->Complete();
    EXPECT_TRUE(PointerDispatcher::Instance().Enabled());
    EXPECT_TRUE(tutorial->hand->Active());
    TapLayer(*tutorial);
    EXPECT_EQ(button->clicks, 1);
    RunFor(0.4);
    EXPECT_FALSE(tutorial->InTutorial());
    EXPECT_TRUE(PointerDispatcher::Instance().Enabled());
    RunFrames(2);
    EXPECT_TRUE(tutorial->CheckConditionStageStateComplete(fog));
}

// A step whose aim the game reached while the step before it still played (its box shut by the back key as that step
// settles) is gone over when the lesson gets to it; one that is current ends at once.
TEST_F(Tutorial, AStepPassedOverBeforeItComesIsGoneOverWhenTheLessonReachesIt) {
    const Ref<TutorialManager> tutorial = LaunchWithTables({{"Fog", Table(fog, R"(
        {"stepType": "FogFocus1"}, {"stepType": "UnlockFog1"}, {"stepType": "FogFocus2"},
        {"stepType": "UnlockFog2", "checkPoint": true})")}});
    const Ref<TutorialProbe> first = Probe(GuideStepType::FogFocus1);
    const Ref<TutorialProbe> passed = Probe(GuideStepType::UnlockFog1);
    const Ref<TutorialProbe> third = Probe(GuideStepType::FogFocus2);
    const Ref<TutorialProbe> last = Probe(GuideStepType::UnlockFog2);
    EXPECT_TRUE(tutorial->TryNotifyTutorial(GuideStepType::FogFocus1, true, true, false));
    RunFor(0.7);
    ASSERT_EQ(first->triggered, 1);

    tutorial->PassStep(GuideStepType::UnlockFog1);
    EXPECT_TRUE(tutorial->InTutorialStep(GuideStepType::FogFocus1));
    first->Complete();
    EXPECT_EQ(passed->triggered, 0);
    ASSERT_TRUE(tutorial->InTutorialStep(GuideStepType::FogFocus2));

    tutorial->PassStep(GuideStepType::FogFocus2);
    EXPECT_TRUE(tutorial->InTutorialStep(GuideStepType::UnlockFog2));
    last->Complete();
    RunFrames(2);
    EXPECT_TRUE(tutorial->CheckConditionStageStateComplete(fog));
    EXPECT_EQ(third->triggered, 1);
}

// A box that opened over the lesson while a step played (the mission that the step met) is not covered by the next
// step: that step plays once the box has shut.
TEST_F(Tutorial, TheNextStepWaitsForABoxThatOpenedOverTheLesson) {
    const Ref<TutorialManager> tutorial = LaunchWithTables({{"Fog", Table(fog, R"(
        {"stepType": "FogFocus1"}, {"stepType": "UnlockFog1", "checkPoint": true})")}});
    const Ref<TutorialProbe> first = Probe(GuideStepType::FogFocus1);
    const Ref<TutorialProbe> next = Probe(GuideStepType::UnlockFog1);
    EXPECT_TRUE(tutorial->TryNotifyTutorial(GuideStepType::FogFocus1, true, true, false));
    RunFor(0.7);
    ASSERT_EQ(first->triggered, 1);

    MessageBoxManager::Instance()->Open("TutorialHintMessageBox", {.messageText = "Well done!"});
    RunFor(0.5);
    first->Complete();
    RunFor(1);
    EXPECT_EQ(next->triggered, 0);
    EXPECT_TRUE(tutorial->InTutorialStep(GuideStepType::UnlockFog1));

    MessageBoxManager::Instance()->CloseCurrentMessagebox(false, MessageBoxResult::None);
    RunFor(1);
    EXPECT_EQ(next->triggered, 1);
    next->Complete();
    RunFrames(2);
    EXPECT_TRUE(tutorial->CheckConditionStageStateComplete(fog));
}

// A step that tells of a part of the game that opens shows its box, saves its stage, and goes on once the box is
// answered; a box that cannot be shown does not hold the lesson.
const List<std::pair<std::string, std::string>> unlockTables = {
    {"Unlock", Format(R"({{"tutorialConfig": {{"stage": {0}, "stepConfigs": [
         {{"stepType": "FogFocus1", "introStep": 1, "systemUnlock": true}}]}},
         "systemUnlockConfig": {{"stage": {0}, "iconName": "Icon_Ecology", "title": "Main_Book",
           "description": "Hint_UnlockCharacter", "introTip": "OK", "nextStep": "CollectTile"}}}})",
                      fog)},
    {"Collect",
     Format(R"({{"tutorialConfig": {{"stage": {0}, "stepConfigs": [{{"stepType": "CollectTile"}}]}}}})", collect)}};

TEST_F(Tutorial, ASystemUnlockBoxTellsItsNewsAndItsAnswerLeadsOn) {
    const Ref<TutorialManager> tutorial = LaunchWithTables(unlockTables);
    const Ref<TutorialProbe> next = Probe(GuideStepType::CollectTile);
    ASSERT_TRUE(tutorial->TryNotifyTutorial(GuideStepType::FogFocus1, true, true, false));
    RunFor(1);
    EXPECT_TRUE(tutorial->CheckConditionStageStateComplete(fog));
    const Ref<SceneObject> box = MessageBoxManager::Instance()->Node().FindChild("Canvas/SystemUnlockMessageBox/Frame");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->FindChild("Title/Label")->Find<Text>()->GetText(), "Handbook");
    EXPECT_EQ(box->FindChild("Body/Message")->Find<Text>()->GetText(),
              ReplaceAll(Localized(TranslationID::Hint_UnlockCharacter), " ", "\u00A0"));
    EXPECT_EQ(box->FindChild("Body/Confirm/Label")->Find<Text>()->GetText(), "OK");
    EXPECT_EQ(next->triggered, 0);

    Tap(ScreenPointOf(box->FindChild("Body/Confirm")));
    RunFor(1);
    EXPECT_EQ(MessageBoxManager::Instance()->CurrentOpenMSG(), "");
    EXPECT_EQ(next->triggered, 1);
}

TEST_F(Tutorial, ASystemUnlockBoxThatCannotBeShownLeadsOn) {
    Resources::Instance().Provide("Menu/SystemUnlockMessageBox", R"({"NoSuchComponent": {}})");
    const Ref<TutorialManager> tutorial = LaunchWithTables(unlockTables);
    const Ref<TutorialProbe> next = Probe(GuideStepType::CollectTile);
    ASSERT_TRUE(tutorial->TryNotifyTutorial(GuideStepType::FogFocus1, true, true, false));
    RunFor(1.5);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("NoSuchComponent")));
    EXPECT_EQ(MessageBoxManager::Instance()->CurrentOpenMSG(), "");
    EXPECT_TRUE(MessageBoxManager::Instance()->MsgboxNameStack().IsEmpty());
    EXPECT_TRUE(tutorial->CheckConditionStageStateComplete(fog));
    EXPECT_EQ(next->triggered, 1);
}

// While a game event plays, a step that waits for it leaves the pointer alone: nothing on screen would give it back.
TEST_F(Tutorial, AStepThatWaitsForAGameEventLeavesThePointerAlone) {
    const Ref<TutorialManager> tutorial = LaunchWithTables({{"Fog", Table(fog, R"({"stepType": "FogFocus1"})")}});
    const Ref<TutorialProbe> step = Probe(GuideStepType::FogFocus1);
    tutorial->lockTutorial = true;
    ASSERT_TRUE(tutorial->TryNotifyTutorial(GuideStepType::FogFocus1, true, true, false));
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        ASSERT_TRUE(PointerDispatcher::Instance().Enabled()) << "frame " << frame;
    }
    EXPECT_EQ(step->triggered, 0);

    tutorial->lockTutorial = false;
    RunFor(0.7);
    EXPECT_EQ(step->triggered, 1);
}

// The pointer is held while a step waits its half second; a stage passed over in that time, as when the game has done
// what the lesson would show, takes the step out of the queue and must give the pointer back.
TEST_F(Tutorial, AStepThatLeavesTheQueueWhileItWaitsGivesThePointerBack) {
    const Ref<TutorialManager> tutorial = LaunchWithTables({{"Fog", Table(fog, R"({"stepType": "FogFocus1"})")}});
    const Ref<TutorialProbe> step = Probe(GuideStepType::FogFocus1);
    ASSERT_TRUE(tutorial->TryNotifyTutorial(GuideStepType::FogFocus1, true, true, false));
    RunFor(0.2);
    ASSERT_FALSE(PointerDispatcher::Instance().Enabled());
    tutorial->SkipStage(fog);
    RunFrames(2);
    EXPECT_TRUE(PointerDispatcher::Instance().Enabled());
    RunFor(1);
    EXPECT_EQ(step->triggered, 0);
    EXPECT_TRUE(PointerDispatcher::Instance().Enabled());
}

// The game went on without the lesson while its step waited for a control that will not come back (the order cooked
// at once with the larder full): the lesson goes on at the step for where the game now is.
TEST_F(Tutorial, ALessonThatTheGameHasOvertakenCatchesUp) {
    const Ref<TutorialManager> tutorial = LaunchWithTables({{"Fog", Table(fog, R"(
        {"stepType": "FogFocus1", "introStep": 8}, {"stepType": "UnlockFog1"},
        {"stepType": "FogFocus2", "checkPoint": true})")}});
    const Ref<TutorialProbe> waiting = Probe(GuideStepType::FogFocus1);
    const Ref<TutorialProbe> overtaken = Probe(GuideStepType::UnlockFog1);
    const Ref<TutorialProbe> reached = Probe(GuideStepType::FogFocus2);
    EXPECT_TRUE(tutorial->TryNotifyTutorial(GuideStepType::FogFocus1, true, true, false));
    RunFor(0.7);
    ASSERT_EQ(waiting->triggered, 1);
    tutorial->UnregisterTutorialItem(*waiting);

    tutorial->CatchUp(GuideStepType::FogFocus2);
    EXPECT_EQ(overtaken->triggered, 0);
    EXPECT_EQ(reached->triggered, 1);
    // Nothing behind the step that plays is caught up with.
    tutorial->CatchUp(GuideStepType::UnlockFog1);
    EXPECT_TRUE(tutorial->InTutorialStep(GuideStepType::FogFocus2));
}

TEST_F(Tutorial, TheQueueRefusesRepeatsPutsImportantStepsFirstAndChainsAcrossTables) {
    const Ref<TutorialManager> tutorial = LaunchWithTables({
        {"Collect", Table(collect, R"({"stepType": "CollectTile"})")},
        {"Fog", Table(fog, R"({"stepType": "FogFocus1", "autoLinkNextStage": true})")},
        // Its first step type belongs to an earlier table, which plays it; its second is its own.
        {"Again", Table(box, R"({"stepType": "CollectTile"}, {"stepType": "BoxOpen1"})")},
        {"Empty", Table(128, "")},
        {"Box", Table(256, R"({"stepType": "BoxFocus1", "important": true})")},
    });
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("TutorialTests/Empty")));
    const Ref<TutorialProbe> fogFocus = Probe(GuideStepType::FogFocus1);
    const Ref<TutorialProbe> collectTile = Probe(GuideStepType::CollectTile);
    const Ref<TutorialProbe> boxFocus = Probe(GuideStepType::BoxFocus1);
    const Ref<TutorialProbe> boxOpen = Probe(GuideStepType::BoxOpen1);

    EXPECT_TRUE(tutorial->TryNotifyTutorial(GuideStepType::FogFocus1, true, true, false));
    EXPECT_FALSE(tutorial->TryNotifyTutorial(GuideStepType::FogFocus1, true, true, false));
    EXPECT_TRUE(tutorial->TryNotifyTutorial(GuideStepType::BoxFocus1, true, true, false));
    EXPECT_FALSE(tutorial->TryNotifyTutorial(GuideStepType::NutritionRoom, true, true, false));
    RunFor(0.7);
    EXPECT_EQ(boxFocus->triggered, 1);
    EXPECT_EQ(fogFocus->triggered, 0);
    boxFocus->Complete();
    RunFor(0.7);
    ASSERT_EQ(fogFocus->triggered, 1);

    fogFocus->Complete();
    ASSERT_EQ(collectTile->triggered, 1);
    EXPECT_TRUE(tutorial->InTutorialStage(static_cast<ConditionTutorialStage>(collect)));
    collectTile->Complete();
    EXPECT_FALSE(tutorial->InTutorial());
    EXPECT_EQ(boxOpen->triggered, 0);
}

TEST_F(Tutorial, AConditionStageStartsWhenItsMissionIsDoneAndItsBadgeIsShown) {
    constexpr std::string_view player = R"({
      "player": {"HeartState": {"Amount": 79, "Capacity": 79}},
      "state": {"TutorialFlag": 3, "UnlockMissions": {"11": {"MissionID": 11, "State": "Uncompleted"},
                                                      "115": {"MissionID": 115, "State": "Uncompleted"}}},
      "version": {"saveVersion": "1.0.5"}
    })";
    const Ref<TutorialManager> tutorial = TutorialTest::LaunchWithTables(
        player, {{"Fog", R"({"tutorialConfig": {"stage": 16, "conditionMission": 11,
                               "stepConfigs": [{"stepType": "FogFocus1", "checkPoint": true}]}})"},
                 {"Box", R"({"tutorialConfig": {"stage": 64, "conditionMission": 115, "pointType": "BattlePath",
                               "stepConfigs": [{"stepType": "BoxFocus1", "checkPoint": true}]}})"}});
    const Ref<TutorialProbe> fogFocus = Probe(GuideStepType::FogFocus1, true);
    const Ref<TutorialProbe> boxFocus = Probe(GuideStepType::BoxFocus1, true);
    const auto complete = [&](int mission) {
        DatabaseService::Instance().FindState()->UnlockMissions().At(mission)->SetState(MissionState::Completed);
        LocalServerService::Instance().SyncState();
        RunFor(1);
    };
    RunFor(1);
    EXPECT_EQ(fogFocus->triggered + boxFocus->triggered, 0);

    complete(11);
    EXPECT_EQ(fogFocus->triggered, 1);
    EXPECT_TRUE(tutorial->CheckConditionStageStateComplete(fog));

    // Its mission done, the second waits for a badge of its kind; another kind does not start it.
    complete(115);
    ASSERT_EQ(GameStateManager::Instance().TryGetMissionModel(115)->State(), MissionState::Completed);
    RedPointViewModel::Show(RedPointType::UpgradeTreeNode, "Test", true);
    RunFor(1);
    EXPECT_EQ(boxFocus->triggered, 0);
    RedPointViewModel::Show(RedPointType::BattlePath, "Test", true);
    RunFor(1);
    EXPECT_EQ(boxFocus->triggered, 1);
    EXPECT_TRUE(tutorial->CheckConditionStageStateComplete(box));
    EXPECT_EQ(fogFocus->triggered, 1);
}

TEST_F(Tutorial, AMergeWhosePartnerIsGoneIsLeftOutAndTheMapComesBack) {
    const Ref<TutorialManager> tutorial = LaunchWithTables({{"Merge", Table(fog, R"({"stepType": "Compose3To1"})")}});
    // The lone egg's partners are elsewhere on this map; the coins are where the second merge wants them.
    const Ref<SceneObject> binder = Spawn(R"({"MergeTutorial3To1": {"step": "Compose3To1", "stage": 16,
        "meshGenerator": "Mask", "moveAnimator": "Hand", "configDatas": [
        {"data": {"point": [{"x": 24, "y": -2}, {"x": 23, "y": -3}]},
         "tileLocation": {"x": 24, "y": -2}, "tileTarget": {"x": 23, "y": -3}},
        {"data": {"point": [{"x": 24, "y": -4}, {"x": 26, "y": -4}, {"x": 27, "y": -4}]},
         "tileLocation": {"x": 24, "y": -4}, "tileTarget": {"x": 26, "y": -4}}]},
      "children": [
        {"name": "Mask", "TutorialMaskGenerator": {"row": 30, "column": 30, "meshRenderer": "Mask"}, "MeshRenderer": {}},
        {"name": "Reference", "children": [{"name": "Start"}, {"name": "End", "position": [1, 0]}, {"name": "Move"}]},
        {"name": "Hand", "AnimatorFollower": {"refStart": "Reference/Start", "refEnd": "Reference/End",
          "refMoveItem": "Reference/Move", "root": "Reference", "moveRenderer": "Ghost"},
         "children": [{"name": "Ghost", "SpriteRenderer": {}}]}]})");
    const auto shown = [](int x, int y) {
        return BagManager::Instance().GetTileMapItemModel(x, y)->OstrelTileMapEntity()->Root()->Active();
    };
    EXPECT_TRUE(shown(24, -2));
    EXPECT_FALSE(shown(27, -4)); // Hidden until the first merge.

    tutorial->TryNotifyTutorial(GuideStepType::Compose3To1, true, true, false);
    RunFor(0.7);
    EXPECT_EQ(MessageBoxManager::Instance()->CurrentOpenMSG(), ""); // No intro for a merge that cannot be made.
    EXPECT_TRUE(shown(27, -4));
    EXPECT_TRUE(ToastController::Instance()->EnableMergeHint());
    const Ref<TileMapItemModel> coin = BagManager::Instance().GetTileMapItemModel(24, -4);
    EXPECT_THAT(ToastController::Instance()->MergeHintText(), HasSubstr(coin->IconName()));

    // The mask opens onto the coins only, and the hand carries the coin's own picture rather than its shadow.
    const Ref<TutorialMaskGenerator> mask = binder->FindInChildren<TutorialMaskGenerator>();
    EXPECT_TRUE(mask->IsHole({26, -4}));
    EXPECT_FALSE(mask->IsHole({24, -2}));
    const Ref<SpriteRenderer> ghost = binder->FindChild("Hand/Ghost")->Find<SpriteRenderer>();
    EXPECT_TRUE(ghost->Node().IsActiveInHierarchy());
    EXPECT_EQ(ghost->Sprite(),
              coin->OstrelTileMapEntity()->Root()->FindChild("View/Figure")->Find<SpriteRenderer>()->Sprite());
    // Where an egg on a lit cell stands up out of it, the shade leaves its picture out.
    mask->ApplyConfig({{{24, -2}}}, true);
    const Mesh& shade = mask->meshRenderer->Mesh();
    const auto shaded = [&](Vector3 world) {
        const Vector2 at = mask->Node().ToLocal().Point(world).XY();
        for (int i = 0; i + 2 < shade.indices.Count(); i += 3) {
            const Vertex& a = shade.vertices[shade.indices[i]];
            const Vertex& b = shade.vertices[shade.indices[i + 1]];
            const Vertex& c = shade.vertices[shade.indices[i + 2]];
            const float ab = (b.position - a.position).Cross(at - a.position);
            const float bc = (c.position - b.position).Cross(at - b.position);
            const float ca = (a.position - c.position).Cross(at - c.position);
            const bool inside = (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
            if (inside && a.color.r > 0.5f) {
                return true;
            }
        }
        return false;
    };
    const Ref<TileMapItemModel> egg = BagManager::Instance().GetTileMapItemModel(24, -2);
    const Rect picture = egg->OstrelTileMapEntity()->Root()->FindChild("View/Figure")->Find<SpriteRenderer>()->Bounds();
    const Vector3 cellMiddle = TileMapGridRoot::Instance()->EntityCellCenter({24, -2});
    const float cellTop = cellMiddle.y + mask->size * mask->yScale;
    ASSERT_GT(picture.max.y, cellTop);
    const Vector3 top{picture.Center().x, (picture.max.y + cellTop) / 2, cellMiddle.z}; // Over the cell behind.
    EXPECT_FALSE(shaded(top));
    EXPECT_TRUE(shaded(top + Vector3(0, 1, 0)));
    // Every other cell of the mask is shaded, but for the hole.
    for (int x = -mask->row; x < mask->row; ++x) {
        for (int y = -mask->column; y < mask->column; ++y) {
            const Vector3 middle = TileMapGridRoot::Instance()->EntityCellCenter({x, y});
            if (std::abs(x - 24) > 1 || std::abs(y + 2) > 1) {
                ASSERT_TRUE(shaded(middle)) << x << " " << y;
            }
        }
    }
    EXPECT_FALSE(shaded(cellMiddle));
}

TEST_F(Tutorial, TheHoleClosesInOnTheButtonAndOnlyATapInItPressesIt) {
    const Ref<TutorialManager> tutorial =
        LaunchWithTables({{"Fog", Table(fog, R"({"stepType": "UnlockFog1", "introStep": 8, "checkPoint": true})")}});
    const Weak<SceneObject> button =
        Show(R"({"extends": "Kit/Button", "LayoutRect": {"anchor": "BottomLeft", "at": [200, 100]},
        "MaskTutorialItem": {"stepType": "UnlockFog1", "relateButton": ".", "maskSizeMin": [140, 90, 0],
                             "maskFadeDuration": 0.3}})");
    int pressed = 0;
    button->Find<Button>()->Clicked.Add(&*button, [&] { ++pressed; });
    const auto hole = [] { return Graphics::Instance().Globals().Get("_CircleMask").numbers; };

    tutorial->TryNotifyTutorial(GuideStepType::UnlockFog1, true, true, false);
    RunFor(0.6);
    EXPECT_TRUE(tutorial->circleMask->Active());
    EXPECT_GT(hole()[2], 140); // Still closing in.
    RunFor(0.4);
    const Vector2 middle = tutorial->circleMask->ToLocal().Point(button->Position()).XY();
    EXPECT_THAT((Vector2{hole()[0], hole()[1]}), IsAbout(middle.x, middle.y));
    EXPECT_THAT((Vector2{hole()[2], hole()[3]}), IsAbout(140, 90));
    EXPECT_TRUE(tutorial->hand->Active());
    EXPECT_THAT(tutorial->hand->Position().XY(), IsAbout(button->Position().x, button->Position().y));

    // A tap on the shade beside the hole presses nothing and is answered, however often it comes.
    Tap({640, 600});
    Tap({640, 600});
    RunFor(0.5);
    EXPECT_EQ(pressed, 0);
    EXPECT_TRUE(tutorial->InTutorialStep(GuideStepType::UnlockFog1));
    const auto& toasts = ToastController::Instance()->ItemList()->Items();
    ASSERT_EQ(toasts.Count(), 1);
    EXPECT_EQ(toasts[0]->ItemText(), Localized(TranslationID::Hint_LessonHoleFirst));

    // The tap in the hole presses the real button.
    TapHole(*tutorial);
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(tutorial->circleMask->Active());
    RunFor(0.4);
    EXPECT_FALSE(tutorial->InTutorial());
}

// The text names the control that the hole will open onto, so it never covers it: it keeps its place at the top
// unless the control is there, and then goes to the bottom.
TEST_F(Tutorial, TheTextKeepsClearOfTheControlThatItNames) {
    struct Case {
        GuideStepType step;
        Anchor anchor;
        Vector2 at;
        bool textAtTop;
    };
    const Case cases[] = {{GuideStepType::UnlockFog1, Anchor::Top, {0, -170}, false},
                          {GuideStepType::UnlockFog2, Anchor::BottomLeft, {200, 100}, true}};
    const Ref<TutorialManager> tutorial = LaunchWithTables(
        {{"Fog", Table(fog, R"({"stepType": "UnlockFog1", "introStep": 9, "checkPoint": true})")},
         {"Collect", Table(collect, R"({"stepType": "UnlockFog2", "introStep": 9, "checkPoint": true})")}});
    const Ref<LayoutRect> text = tutorial->contentPanel->Find<LayoutRect>();
    const float middle = LayoutRect::Of(*tutorial->circleMask).WorldBounds().Center().y;
    for (const Case& place : cases) {
        SCOPED_TRACE(EnumName(place.step));
        const Weak<SceneObject> button = Show(Format(R"({{"extends": "Kit/Button",
            "MaskTutorialItem": {{"stepType": "{0}", "relateButton": ".", "maskSizeMin": [140, 90, 0]}}}})",
                                                     EnumName(place.step)));
        LayoutRect& rect = LayoutRect::Of(*button);
        rect.SetAnchor(place.anchor);
        rect.SetAnchoredPosition(place.at);
        tutorial->TryNotifyTutorial(place.step, true, true, false);
        RunFor(2);
        ASSERT_TRUE(tutorial->contentPanel->IsActiveInHierarchy());
        EXPECT_FALSE(text->WorldBounds().Overlaps(rect.WorldBounds()));
        EXPECT_EQ(text->WorldBounds().Center().y > middle, place.textAtTop);
        tutorial->OnClick();
        RunFor(1.5);
        TapHole(*tutorial);
        RunFor(1);
        EXPECT_FALSE(tutorial->InTutorial());
    }
}

} // namespace
} // namespace ostrel
