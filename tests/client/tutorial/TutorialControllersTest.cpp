/*
 * Plays tutorial controllers and map binders in a launched game and checks when they ask for a
 * step, what they lock and when their stage is saved. A test typically launches with a saved
 * player and one-step tables, registers probes for the steps it watches, spawns a component from
 * JSON, lets time run and reads the probes' counts. A stage is one bit of the player's
 * TutorialFlag, so a bit set in the starting save counts as done. Saves and edits to the server's
 * records reach the client by a reply or a sync, hence the RunFor or RunFrames before such checks.
 */
#include "client/tutorial/TutorialControllers.h"
#include "client/panels/PlayerCharacter.h"
#include "client/panels/missions/MainMissionItemModel.h"
#include "client/tutorial/MapTutorialBinders.h"
#include "client/tutorial/TutorialManager.h"
#include "client/world/GameStateManager.h"
#include "client/zoo/DisplayZoneBlockItemModel.h"
#include "client/zoo/DisplayZoneItemModel.h"
#include "engine/input/Collider.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Button.h"
#include "server/link/ClientService.h"
#include "server/rules/LocalServerService.h"
#include "server/state/records/MapItemRecords.h"
#include "server/state/records/PlayerMessage.h"
#include "server/state/save/DatabaseService.h"
#include "support/TutorialTest.h"

namespace ostrel {
namespace {

// Only the opening, the first merges and the aviary are done, so that the scene's own steps keep still; the tables of
// the test stand for the rest.
constexpr std::string_view newishPlayer = R"({
  "player": {"HeartState": {"Amount": 79, "Capacity": 79}},
  "state": {"TutorialFlag": 15},
  "version": {"saveVersion": "1.0.5"}
})";

// Fixture that cuts the lessons down to single steps. Its one-argument Probe hides the base
// class's Probe, so a test that needs a step to stay open until Complete() must call
// TutorialTest::Probe by its full name.
class TutorialControllers : public TutorialTest {
protected:
    /// The game, with an engine whose only tables are one stage for each of `steps`.
    Ref<TutorialManager> Launch(const List<std::pair<uint64_t, GuideStepType>>& steps,
                                std::string_view player = newishPlayer) {
        // Each stage gets a table named by its own number: {16, FogFocus1} becomes a table called
        // "16" that holds FogFocus1 alone. A stage should therefore be listed once per launch, or
        // two tables would share a name.
        List<std::pair<std::string, std::string>> tables;
        for (const auto& [stage, step] : steps) {
            tables.Add({Format("{0}", stage), OneStepTable(stage, step)});
        }
        return LaunchWithTables(player, tables);
    }

    /// A probe that ends its step at once.
    Ref<TutorialProbe> Probe(GuideStepType step) { return TutorialTest::Probe(step, true); }

    // Returns a reference to the client's own message, not a copy, so SetAmount on it acts at once
    // and without a server sync. The tests that use it launch the game first.
    static PlayerHeartMessage& Hearts() { return *PlayerCharacter::Instance().PlayerMsg()->HeartState(); }
};

// Covers the failure path of each controller: an ID that finds nothing must produce one warning,
// no request for a step, no lock on a mission or zone that does exist, and no raised inTutorial
// flag.
TEST_F(TutorialControllers, AnIdThatNamesNothingLeavesItsControllerInertAndTakesNoLock) {
    // Every other stage is done, so that no controller of the scene holds a mission or a zone.
    constexpr std::string_view player = R"({
      "player": {"HeartState": {"Amount": 79, "Capacity": 79}},
      "state": {"TutorialFlag": 8385519},
      "version": {"saveVersion": "1.0.5"}
    })";
    // The three stages left open are the gaps in the flag: 8388607 has the lowest 23 bits set, and
    // 8388607 - 16 - 1024 - 2048 = 8385519. Opening another stage here means taking its bit out of
    // the flag as well.
    Launch({{16, GuideStepType::FogFocus1},
            {1024, GuideStepType::FeedAnimal_AnimalFocus1},
            {2048, GuideStepType::TouristVisit_HintBubble}},
           player);
    // Mission 2 is the one that the OpenBox2 entry below names in lockPendingMission. It has to
    // exist, or the check that it stays unlocked would prove nothing.
    const Ref<MainMissionItemModel> held = GameStateManager::Instance().TryGetMainMissionModel(2);
    ASSERT_TRUE(held);
    const Ref<DisplayZoneItemModel> zone = GameStateManager::Instance().GetDisplayZoneItemModel("Zone_1");
    ASSERT_TRUE(zone);
    // The scene's own controllers are not under test: what they hold is let go.
    held->LockPending = false;
    // Clearing both locks before the first spawn is what gives the checks at the end their
    // meaning: a lock found set there was taken by one of the controllers in the list.
    zone->lock1To2Fix = false;
    // Each entry has one bad ID, and some pair it with a good one. OpenBox2 could still lock
    // mission 2 although mission 999 is unknown, and FeedAnimal finds mission 1 but not Zone_9; a
    // controller must give up as a whole, not do the half that it can.
    const std::string_view controllers[] = {
        R"("MissionStateTutorialController": {"step": "FogFocus1", "stage": 16, "mainMissionID": 999})",
        R"("OpenBox2TutorialController": {"step": "FogFocus1", "stage": 16, "mainMissionID": 999,
                                          "lockPendingMission": 2})",
        R"("MissionUnlockTutorialController": {"step": "FogFocus1", "stage": 16, "preMainMissionID": 999})",
        R"("HandbookTutorialController": {"step": "FogFocus1", "stage": 16, "preMainMissionID": 999})",
        R"("UnlockMissionStateTutorialController": {"step": "FogFocus1", "stage": 16, "mainMissionID": 999})",
        R"("ExpandDisplayZoneTutorialController": {"step": "FogFocus1", "stage": 16, "displayZoneItemID": "Zone_9"})",
        R"("FogUnlockTutorialController": {"step": "FogFocus1", "stage": 16, "fogItemID": "NoFog"})",
        R"("NutritionRoomTutorialController": {"step": "FogFocus1", "stage": 16, "nutritionRoomItemID": "NoRoom"})",
        R"("TouristVisitTutorialController": {"displayZoneItemID": "Zone_9"})",
        R"("FeedAnimalTutorialController": {"preMainMissionID": 1, "displayZoneItemID": "Zone_9"})",
    };
    // One probe serves the entries that name FogFocus1. The last two entries name no step, so the
    // static inTutorial flags are checked for them instead.
    const Ref<TutorialProbe> probe = Probe(GuideStepType::FogFocus1);
    for (const std::string_view controller : controllers) {
        SCOPED_TRACE(controller);
        // In the format string "{{" and "}}" give literal braces, so the entry is wrapped in one
        // pair and becomes a full object. The entry's own braces are left alone because it is an
        // argument, not part of the format.
        Spawn(Format("{{{0}}}", controller));
        RunFrames(3);
        // ElementsAre with one matcher asks for exactly one warning, so a controller that repeats
        // its warning each frame fails here just as a silent one does.
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("names no")));
    }
    // Three frames are enough for the warnings; the extra second gives a late request or lock time
    // to show up.
    RunFor(1);
    EXPECT_EQ(probe->triggered, 0);
    EXPECT_FALSE(held->LockPending);
    EXPECT_FALSE(zone->lock1To2Fix);
    EXPECT_FALSE(TouristVisitTutorialController::inTutorial);
    EXPECT_FALSE(FeedAnimalTutorialController::inTutorial);
}

// Three controllers differ only in whether their condition holds: the player's own level is
// reached, one level more is not, and the third needs stage 131072, which is not in the starting
// flag (15 = 1 + 2 + 4 + 8).
TEST_F(TutorialControllers, AConditionThatHoldsAtStartAsksAtOnceAndOneThatDoesNotWaits) {
    const Ref<TutorialManager> tutorial = Launch({{65536, GuideStepType::RawIndicatorHint},
                                                  {131072, GuideStepType::SuperMerge},
                                                  {262144, GuideStepType::DailyMission}});
    const Ref<TutorialProbe> now = Probe(GuideStepType::RawIndicatorHint);
    const Ref<TutorialProbe> later = Probe(GuideStepType::SuperMerge);
    const Ref<TutorialProbe> afterSaved = Probe(GuideStepType::DailyMission);
    // The level is read from the running game rather than written into the JSON, so the test keeps
    // its meaning if the starting player's level changes.
    const int level = PlayerCharacter::Instance().EcologyLevel();
    Spawn(Format(R"({{"LevelTutorialController": {{"step": "RawIndicatorHint", "stage": 65536, "level": {0}}}}})",
                 level));
    Spawn(
        Format(R"({{"LevelTutorialController": {{"step": "SuperMerge", "stage": 131072, "level": {0}}}}})", level + 1));
    Spawn(R"({"StateContinueTutorialController": {"step": "DailyMission", "stage": 262144, "preStage": 131072}})");
    RunFor(1);
    EXPECT_EQ(now->triggered, 1);
    EXPECT_EQ(later->triggered, 0);
    EXPECT_EQ(afterSaved->triggered, 0);

    // The stage that the last one waits for is saved: the reply starts it.
    tutorial->SaveConditonTutorialState(131072);
    RunFor(1);
    EXPECT_EQ(afterSaved->triggered, 1);
    // Saving stage 131072 marks the SuperMerge stage as done, but that does not count as reaching
    // its level, so its own step still has not been asked for.
    EXPECT_EQ(later->triggered, 0);
}

// Both controllers are given the same mission number and the same target state, so only the list
// of missions that each one watches can tell them apart.
TEST_F(TutorialControllers, EachMissionStateTriggerWaitsForItsOwnKindOfMission) {
    // Mission 11 is both an unlock mission and a main mission; only the unlock one is completed here.
    constexpr std::string_view player = R"({
      "player": {"HeartState": {"Amount": 79, "Capacity": 79}},
      "state": {"TutorialFlag": 3, "UnlockMissions": {"11": {"MissionID": 11, "State": "Uncompleted"}}},
      "version": {"saveVersion": "1.0.5"}
    })";
    Launch({{16, GuideStepType::FogFocus1}, {64, GuideStepType::BoxFocus1}}, player);
    // Without a main mission 11 the second controller would stay idle for want of a mission, and
    // its zero count would say nothing about the kind of mission.
    ASSERT_TRUE(GameStateManager::Instance().TryGetMainMissionModel(11));
    const Ref<TutorialProbe> unlock = Probe(GuideStepType::FogFocus1);
    const Ref<TutorialProbe> main = Probe(GuideStepType::BoxFocus1);
    Spawn(R"({"UnlockMissionStateTutorialController": {"step": "FogFocus1", "stage": 16, "mainMissionID": 11,
                                                        "targetMissionState": "Completed"}})");
    Spawn(R"({"MissionStateTutorialController": {"step": "BoxFocus1", "stage": 64, "mainMissionID": 11,
                                                  "targetMissionState": "Completed"}})");
    RunFor(1);
    // Counts do not go below zero, so a sum of zero means that neither step was asked for.
    EXPECT_EQ(unlock->triggered + main->triggered, 0);

    // The edit is made to the server's record, which the client does not see until SyncState sends
    // it. The order matters: a sync before the edit would carry the old state.
    DatabaseService::Instance().FindState()->UnlockMissions().At(11)->SetState(MissionState::Completed);
    LocalServerService::Instance().SyncState();
    RunFor(1);
    EXPECT_EQ(unlock->triggered, 1);
    EXPECT_EQ(main->triggered, 0);
}

TEST_F(TutorialControllers, TheEnclosuresExpansionIsHeldUntilItsStageStarts) {
    // The scene's own expansion step waits for the same stage; the test's controller asks for a step of its own.
    Launch({{8192, GuideStepType::BoxFocus2}});
    const Ref<DisplayZoneItemModel> zone = GameStateManager::Instance().GetDisplayZoneItemModel("Zone_1");
    ASSERT_TRUE(zone);
    const Ref<TutorialProbe> probe = Probe(GuideStepType::BoxFocus2);
    const int level = PlayerCharacter::Instance().EcologyLevel();
    // The level asked for is one above the player's, so the condition fails and the zone stays
    // locked. The target is taken from the zone's present level, so the expansion is still ahead
    // whatever level the zone starts at.
    Spawn(Format(R"({{"ExpandDisplayZoneTutorialController": {{"step": "BoxFocus2", "stage": 8192,
                     "level": {0}, "displayZoneItemID": "Zone_1", "targetLevel": {1}}}}})",
                 level + 1, zone->ExpandLevel() + 1));
    RunFor(1);
    EXPECT_TRUE(zone->lock1To2Fix);
    EXPECT_EQ(probe->triggered, 0);

    // With the level already reached the lock is let go at once.
    Spawn(Format(R"({{"ExpandDisplayZoneTutorialController": {{"step": "BoxFocus2", "stage": 8192,
                     "level": {0}, "displayZoneItemID": "Zone_1", "targetLevel": {1}}}}})",
                 level, zone->ExpandLevel() + 1));
    RunFor(1);
    EXPECT_FALSE(zone->lock1To2Fix);
    // Both controllers ask for the same step through the same probe, so a count of 1 also shows
    // that the waiting one has not asked.
    EXPECT_EQ(probe->triggered, 1);
}

/// Whether the player has cleaned something before the cleaning lesson's level.
class CleaningLesson : public TutorialControllers, public testing::WithParamInterface<bool> {};

// Runs once for each kind of player. With nothing cleaned the step is asked for and the stage
// stays open; with something cleaned the step is left out and the stage is saved without it.
TEST_P(CleaningLesson, AsksOnlyWhileNothingHasBeenCleanedAndIsSavedOnceSomethingHas) {
    const bool cleaned = GetParam();
    constexpr std::string_view cleanedBefore = R"({
      "player": {"HeartState": {"Amount": 79, "Capacity": 79}, "CleanAnimalPollution": true},
      "state": {"TutorialFlag": 15},
      "version": {"saveVersion": "1.0.5"}
    })";
    // A stage of its own, so that the scene's cleaning lesson stays out of it.
    const Ref<TutorialManager> tutorial =
        Launch({{8192, GuideStepType::BoxFocus2}}, cleaned ? cleanedBefore : newishPlayer);
    // The base class's probe leaves the step open. One that ended it at once could get the stage
    // saved for the player who has cleaned nothing, and the last check could no longer tell the
    // two players apart.
    const Ref<TutorialProbe> probe = TutorialTest::Probe(GuideStepType::BoxFocus2);
    Spawn(Format(R"({{"CleanAnimalPollutionTutorialController": {{"step": "BoxFocus2", "stage": 8192,
                     "level": {0}}}}})",
                 PlayerCharacter::Instance().EcologyLevel()));
    RunFor(1);
    EXPECT_EQ(probe->triggered, cleaned ? 0 : 1);
    EXPECT_EQ(tutorial->CheckConditionStageStateComplete(8192), cleaned);
}

// Bool() yields false and true, and the lambda turns them into the suffixes NothingCleaned and
// CleanedBefore. GoogleTest needs these names to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Players, CleaningLesson, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return info.param ? "CleanedBefore" : "NothingCleaned";
});

// The order of the two lessons is kept by the saved stage 524288, not by the preference that marks
// a lesson as begun: the second has that mark from the outset and still waits.
TEST_F(TutorialControllers, TheSecondHeartShopWaitsForTheFirstEvenWhenItHasBegun) {
    const Ref<TutorialManager> tutorial =
        Launch({{524288, GuideStepType::EnterAddHeart1}, {2097152, GuideStepType::EnterAddHeart2}});
    // The preference's key is the controller's class name. It is set before the spawn so that the
    // controller finds it when it starts.
    Preferences::Instance().SetString("SecondHeartShopTutorialController", "StartTutorial");
    Hearts().SetAmount(1);
    const Ref<TutorialProbe> second = Probe(GuideStepType::EnterAddHeart2);
    Spawn(R"({"SecondHeartShopTutorialController": {"step": "EnterAddHeart2", "stage": 2097152}})");
    RunFor(1);
    EXPECT_EQ(second->triggered, 0);
    EXPECT_FALSE(FirstHeartShopTutorialController::inTutorial);

    // The first, begun at an earlier launch, goes on at once and opens the heart shop's button.
    Preferences::Instance().SetString("FirstHeartShopTutorialController", "StartTutorial");
    const Ref<TutorialProbe> first = Probe(GuideStepType::EnterAddHeart1);
    Spawn(R"({"FirstHeartShopTutorialController": {"step": "EnterAddHeart1", "stage": 524288}})");
    RunFor(1);
    EXPECT_EQ(first->triggered, 1);
    EXPECT_TRUE(FirstHeartShopTutorialController::inTutorial);
    // The first lesson's stage has to be saved, and the reply has to arrive, before the second
    // controller is spawned again below; that stage is what the second one waits for.
    tutorial->SaveConditonTutorialState(524288);
    RunFor(1);
    Spawn(R"({"SecondHeartShopTutorialController": {"step": "EnterAddHeart2", "stage": 2097152}})");
    RunFor(1);
    EXPECT_EQ(second->triggered, 1);
    // The flag is a static member and outlives this test's scene. Left at true, it would fail the
    // check for false near the top of this test if the test ran again in the same process.
    FirstHeartShopTutorialController::inTutorial = false;
}

// Uses 15 and 14 hearts, the two sides of the threshold. The same click on the same button saves
// the stage only while the hand is showing.
TEST_F(TutorialControllers, TheSimpleHandShowsAtFourteenHeartsAndOnlyThenItsClickSaves) {
    const Ref<TutorialManager> tutorial = Launch({{1048576, GuideStepType::CollectFix}});
    const Ref<SceneObject> root = Spawn(R"({"children": [
        {"name": "Shop", "Button": {}}, {"name": "Hand"},
        {"name": "Watch", "SimpleTutorialController": {"relateButton": "Shop", "tutorialHand": "Hand",
                                                       "tutorial": 1048576}}]})");
    const Ref<SceneObject> hand = root->FindChild("Hand");
    const Ref<Button> shop = root->FindChild("Shop")->Find<Button>();
    // Gives the controller its first frames before the hearts change, so that it has started when
    // the new amounts arrive.
    RunFrames(2);
    Hearts().SetAmount(15);
    EXPECT_FALSE(hand->Active());
    shop->Click();
    RunFor(1);
    EXPECT_FALSE(tutorial->CheckConditionStageStateComplete(1048576));

    Hearts().SetAmount(14);
    // No frame runs between SetAmount and this check, so the hand has to follow the change itself;
    // a controller that looked at the hearts once per frame would fail here.
    EXPECT_TRUE(hand->Active());
    shop->Click();
    EXPECT_FALSE(hand->Active());
    // The hand goes at the click, but the stage counts as done only after the save's reply, so
    // time has to pass before the next check.
    RunFor(1);
    EXPECT_TRUE(tutorial->CheckConditionStageStateComplete(1048576));
}

// The count is the kitchen's filled places plus the snacks lying on the map. It starts at 2 + 0 =
// 2, which is too few, and the snack added later makes 2 + 1 = 3.
TEST_F(TutorialControllers, TheKitchenStageStartsOnceItsFilledPlacesAndTheSnacksOnTheMapMakeThree) {
    // The treat kitchen's meadow is open and two of its three places hold a snack; none lies on the map. Every stage
    // but the one under test is done.
    constexpr std::string_view player = R"({
      "player": {"LoginCount": 5, "HeartState": {"Amount": 79, "Capacity": 79},
                 "EcologyTreeState": {"EcologyLevel": 6, "EcologyValue": 380}},
      "inventory": {
        "TileMapItems": {
          "1": {"InstanceID": 1, "ItemID": "SYY_Peter", "TilePos": {"x": 25, "y": -4}},
          "2": {"InstanceID": 2, "ItemID": "CJ_YingYangShi_L2_A", "TilePos": {"x": 21, "y": -8}}
        },
        "HumanTileMapItems": {"1": {"InstanceID": 1}},
        "NutritionRoomTileMapItems": {"2": {"InstanceID": 2, "NutritionOne": "TY_YingYangPin_L1_1",
                                            "NutritionTwo": "TY_YingYangPin_L1_2"}}
      },
      "state": {
        "TutorialFlag": 8380415,
        "LockFogStates": {"Fog_1": {"ItemID": "Fog_1", "Unlock": true}, "Fog_2": {"ItemID": "Fog_2", "Unlock": true},
                          "Fog_3": {"ItemID": "Fog_3", "Unlock": true}, "Fog_4": {"ItemID": "Fog_4", "Unlock": true},
                          "Fog_5": {"ItemID": "Fog_5", "Unlock": true}}
      },
      "version": {"saveVersion": "1.0.5"}
    })";
    // 8380415 is 8388607 - 8192, so the stage launched here is the only one of the lowest 23 bits
    // that is still open.
    Launch({{8192, GuideStepType::BoxFocus2}}, player);
    const Ref<TutorialProbe> probe = Probe(GuideStepType::BoxFocus2);
    Spawn(R"({"NutritionRoomTutorialController": {"step": "BoxFocus2", "stage": 8192,
                                                   "nutritionRoomItemID": "CJ_YingYangShi_L2_A"}})");
    RunFor(1);
    EXPECT_EQ(probe->triggered, 0); // Two in all.

    // The new record takes instance 9 because 1 and 2 are in use. The key it is added under
    // repeats its InstanceID, as the entries of the saved player do.
    const auto snack = New<TileMapItem>();
    snack->SetInstanceID(9);
    snack->SetItemID("TY_YingYangPin_L1_1");
    snack->SetTilePos({25, -2});
    DatabaseService::Instance().FindInventory()->TileMapItems().Add(9, snack);
    // The record was added on the server's side only; the sync brings it to the client, where the
    // controller can count it.
    LocalServerService::Instance().SyncInventory();
    RunFor(1);
    EXPECT_EQ(probe->triggered, 1);
}

TEST_F(TutorialControllers, FeedingStartsAtTheFocusWhileTheBananaCropIsUnreapedAndOpensThePanel) {
    const Ref<TutorialManager> tutorial = Launch({{1024, GuideStepType::FeedAnimal_AnimalFocus1}});
    const Ref<TutorialProbe> focus = Probe(GuideStepType::FeedAnimal_AnimalFocus1);
    const Ref<MainMissionItemModel> first = GameStateManager::Instance().TryGetMainMissionModel(1);
    // Mission 1 being unfinished is the precondition of this case, so the test stops here if the
    // starting player no longer meets it.
    ASSERT_EQ(first->State(), MissionState::Uncompleted);
    const Ref<DisplayZoneItemModel> zone = GameStateManager::Instance().GetDisplayZoneItemModel("Zone_1");
    // The palm lies under the second cloud.
    ClientService::Instance().ServerService()->UnlockTileMap("Fog_2");
    // Lets the unlocked area reach the client before the controller is spawned and looks at the
    // map.
    RunFor(0.5);
    // The JSON names no step or stage: the controller chooses its starting step from the state of
    // the game, here FeedAnimal_AnimalFocus1 of stage 1024.
    Spawn(R"({"FeedAnimalTutorialController": {"preMainMissionID": 1, "displayZoneItemID": "Zone_1", "block": 1}})");
    RunFor(1);
    // The previous mission is under way: the stage begins, and the block's new order shows again.
    EXPECT_TRUE(FeedAnimalTutorialController::inTutorial);
    EXPECT_EQ(focus->triggered, 1);
    EXPECT_FALSE(zone->Block(1)->ShowNewOrderLock());
    // Put back by hand because the static flag outlives the test, and another test expects to find
    // it false.
    FeedAnimalTutorialController::inTutorial = false;
}

// The neighbours' lesson speaks of its mission as new. Should the mission be done while the lesson waits behind
// another, the lesson counts as learnt rather than show on the card of the mission after it.
TEST_F(TutorialControllers, AMissionsLessonWhoseMissionGoesOnWhileItWaitsCountsAsLearnt) {
    constexpr std::string_view player = R"({
      "player": {"HeartState": {"Amount": 79, "Capacity": 79}},
      "state": {"TutorialFlag": 15, "MainMissions": {"8": {"MissionID": 8, "State": "Claimed"},
                                                     "9": {"MissionID": 9, "State": "Uncompleted"}}},
      "version": {"saveVersion": "1.0.5"}
    })";
    const Ref<TutorialManager> tutorial =
        Launch({{65536, GuideStepType::RawIndicatorHint}, {16384, GuideStepType::DisplayableEntityMission}}, player);
    // This probe holds its step open until Complete() is called, which keeps the second lesson
    // waiting behind it. The fixture's own Probe would end the step at once and leave no time in
    // which the mission could change.
    const Ref<TutorialProbe> before = TutorialTest::Probe(GuideStepType::RawIndicatorHint);
    const Ref<TutorialProbe> entry = Probe(GuideStepType::DisplayableEntityMission);
    Spawn(Format(R"({{"LevelTutorialController": {{"step": "RawIndicatorHint", "stage": 65536, "level": {0}}}}})",
                 PlayerCharacter::Instance().EcologyLevel()));
    RunFor(1);
    ASSERT_EQ(before->triggered, 1);
    Spawn(R"({"DisplayableTutorialController": {"step": "DisplayableEntityMission", "stage": 16384,
                                                 "preMainMissionID": 9}})");
    RunFor(1);
    // Makes sure that mission 9 was still unfinished when its lesson was asked for; otherwise the
    // test would cover a lesson that came too late from the start.
    ASSERT_EQ(GameStateManager::Instance().TryGetMainMissionModel(9)->State(), MissionState::Uncompleted);
    EXPECT_FALSE(tutorial->CheckConditionStageStateComplete(16384));

    DatabaseService::Instance().FindState()->MainMissions().At(9)->SetState(MissionState::Completed);
    LocalServerService::Instance().SyncState();
    RunFor(1);
    // Only now does the waiting lesson get its turn, with its mission already completed. Its step
    // is not triggered, yet its stage is saved, so it will not come back later.
    before->Complete();
    RunFor(1);
    EXPECT_EQ(entry->triggered, 0);
    EXPECT_TRUE(tutorial->CheckConditionStageStateComplete(16384));
}

// With none of its own item left, a map step points at the first of its alternatives that is out in the open.
TEST_F(TutorialControllers, AMapStepPointsAtAnAlternativeWhenItsOwnItemIsGone) {
    const Ref<TutorialManager> tutorial = Launch({{32, GuideStepType::FocusCollectTile}});
    // The target and the first alternative match nothing, so the search has to go on to the second
    // alternative, ZX_YingWu_L1. The arrow starts inactive, so finding it active later shows that
    // the step found its item.
    const Ref<SceneObject> tile = Spawn(R"({"TileFocusTutorialBinder": {"step": "FocusCollectTile", "stage": 32,
        "targetItemID": "NoSuchItem", "alternativeItemIDs": ["NoOtherItem", "ZX_YingWu_L1"], "inputCollider": "Input",
        "indicator": "Arrow"},
        "children": [{"name": "Input", "BoxCollider": {"size": [200, 120]}}, {"name": "Arrow", "active": false}]})");
    tutorial->TryNotifyTutorial(GuideStepType::FocusCollectTile, true, true, false);
    RunFor(3);
    // The step must still be playing and its stage unsaved: a step that had given up would have
    // passed the stage over.
    EXPECT_TRUE(tutorial->InTutorialStep(GuideStepType::FocusCollectTile));
    EXPECT_TRUE(tile->FindChild("Arrow")->Active());
    EXPECT_FALSE(tutorial->CheckConditionStageStateComplete(32));
}

// Covers two ways for a map step to have no aim: an item that is looked for and not found, and a
// fog area that needs no lifting. Both must save the stage, so that the lesson does not block the
// game or return.
TEST_F(TutorialControllers, AMapStepWithNothingToPointAtPassesItsStageOverAndGivesTheTapsBack) {
    const Ref<TutorialManager> tutorial =
        Launch({{32, GuideStepType::FocusCollectTile}, {16, GuideStepType::FogFocus1}});
    const Ref<SceneObject> tile = Spawn(R"({"TileFocusTutorialBinder": {"step": "FocusCollectTile", "stage": 32,
        "targetItemID": "NoSuchItem", "inputCollider": "Input"},
        "children": [{"name": "Input", "BoxCollider": {"size": [200, 120]}}]})");
    const Ref<Collider> input = tile->FindChild("Input")->Find<Collider>();
    // The JSON does not disable the collider, so it is the binder that switches it off until its
    // step plays. Otherwise it would take the map's taps from the moment it was spawned.
    EXPECT_FALSE(input->Enabled());
    tutorial->TryNotifyTutorial(GuideStepType::FocusCollectTile, true, true, false);
    RunFor(1);
    EXPECT_TRUE(input->Enabled()); // It takes the map's taps while it looks for the item.
    // The search is still on after one second and has been given up by 2.5 seconds in all, so
    // these two waits bracket the binder's patience and must change along with it.
    RunFor(1.5);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("no NoSuchItem")));
    EXPECT_FALSE(input->Enabled());
    EXPECT_FALSE(tutorial->InTutorial());
    RunFrames(2);
    EXPECT_TRUE(tutorial->CheckConditionStageStateComplete(32));

    // A fog area that is open already: no input is taken at all.
    Spawn(R"({"FogFocusTutorialBinder": {"step": "FogFocus1", "stage": 16, "fogItemID": "NoSuchFog"}})");
    // An ID that matches no fog area is treated like one that has been lifted, which is why
    // NoSuchFog can serve for an open area here.
    tutorial->TryNotifyTutorial(GuideStepType::FogFocus1, true, true, false);
    RunFor(1);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("lifted already")));
    EXPECT_FALSE(tutorial->InTutorial());
    EXPECT_TRUE(PointerDispatcher::Instance().Enabled());
    RunFrames(2);
    EXPECT_TRUE(tutorial->CheckConditionStageStateComplete(16));
}

} // namespace
} // namespace ostrel
