#include "client/tutorial/MapTutorialBinders.h"
#include "client/presentation/boxes/ToastController.h"
#include "client/presentation/playables/AnimationPlayables.h"
#include "client/tilemap/OstrelTileMapEntity.h"
#include "client/tilemap/OstrelTileMapEntityData.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/tutorial/KeeperWorkTutorialBinders.h"
#include "client/tutorial/MapTutorialBinder.h"
#include "client/tutorial/TutorialManager.h"
#include "client/tutorial/ZoneTutorialBinders.h"
#include "client/world/BagManager.h"
#include "client/world/GameStateManager.h"
#include "client/world/items/TileMapItemModel.h"
#include "client/zoo/DisplayZoneItemModel.h"
#include "engine/core/reflection/Type.h"
#include "engine/input/HitTester.h"
#include "engine/input/PointerDispatcher.h"
#include "support/TutorialTest.h"

namespace ostrel {
namespace {

// Past the stages that the scene's own binders play, so that only the test's engine and binders act.
constexpr std::string_view tutoredPlayer = R"({
  "player": {"HeartState": {"Amount": 79, "Capacity": 79}},
  "inventory": {INVENTORY},
  "state": {"TutorialFlag": 8388607},
  "version": {"saveVersion": "1.0.5"}
})";

constexpr uint64_t testStage = uint64_t{1} << 23;

class MapTutorialBinders : public TutorialTest {
protected:
    /// A second engine, which the binders spawned afterwards find, with one table of one step.
    Ref<TutorialManager> Launch(GuideStepType step, std::string_view inventory = "") {
        return LaunchWithTables(ReplaceAll(std::string(tutoredPlayer), "INVENTORY", std::string(inventory)),
                                {{"Stage", OneStepTable(testStage, step)}});
    }

    /// A binder with a collider over the whole map, like those of the scene.
    template <class Binder>
    Ref<Binder> SpawnBinder(std::string_view settings) {
        return Spawn(Format(R"({{"{0}": {{"stage": {1}, "inputCollider": "Input", {2}}},
            "children": [{{"name": "Input", "position": [0, 0, -25], "BoxCollider": {{"size": [200, 120]}}}},
                         {{"name": "Arrow", "active": false}}]}})",
                            Binder::StaticType().Name(), testStage, settings))
            ->template Find<Binder>();
    }

    static bool MenuTakesInput() {
        const Ref<HitTester> menu = MainMenuInput();
        return menu && menu->Enabled();
    }

    /// The balloons over the enclosures are pressed through a tester of their own.
    static bool BalloonsTakeTaps() {
        return TileMapGridRoot::Instance()->displayZoneRoot->Find<HitTester>()->Enabled();
    }

    /// The map's own input, its bubbles and its balloons.
    static bool MapTakesInput() {
        const TileMapGridRoot& map = *TileMapGridRoot::Instance();
        return !map.disableInput && !map.lockFocus && map.inputGraphics->Enabled() && BalloonsTakeTaps();
    }

    void TapCell(Vec2PosInt cell) {
        const TileMapGridRoot& map = *TileMapGridRoot::Instance();
        Tap(map.mapCamera->WorldToScreen(map.EntityCellCenter(cell)));
    }
};

struct MissingTarget {
    const char* binder;
    GuideStepType step;
    const char* settings;
    const char* warning;
};

class MissingTargets : public MapTutorialBinders, public testing::WithParamInterface<MissingTarget> {};

// The player may have moved, merged or used up what a step is about before it comes; the step must neither read what
// is gone nor keep the input.
TEST_P(MissingTargets, SkipTheirStageAndLeaveTheInputOn) {
    const MissingTarget& target = GetParam();
    const Ref<TutorialManager> tutorial = Launch(target.step);
    Spawn(Format(R"({{"{0}": {{"step": "{1}", "stage": {2}, "inputCollider": "Input", {3}}},
        "children": [{{"name": "Input", "position": [0, 0, -25], "BoxCollider": {{"size": [200, 120]}}}}]}})",
                 target.binder, target.step, testStage, target.settings));
    EXPECT_TRUE(tutorial->TryNotifyTutorial(target.step, true, true, false));
    RunFor(1);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr(target.warning)));
    EXPECT_FALSE(tutorial->InTutorial());
    EXPECT_TRUE(MenuTakesInput());
    EXPECT_TRUE(MapTakesInput());
    EXPECT_TRUE(PointerDispatcher::Instance().Enabled());
    EXPECT_TRUE(tutorial->CheckConditionStageStateComplete(testStage));
}

const MissingTarget missingTargets[] = {
    {"FixDisplayZoneTutorialBinder", GuideStepType::FixDisplayZone,
     R"("displayZoneItemID": "Zone_9", "tutorialIcon": "")", "Zone_9"},
    // The parakeet was merged away: its cell is empty.
    {"DisplayAnimalTutorialBinder", GuideStepType::DisplayAnimal,
     R"("displayZoneItemID": "Zone_1", "animalPos": {"x": 30, "y": 3})", "no animal"},
    {"NutritionRoomTutorialBinder", GuideStepType::NutritionRoom, R"("nutritionRoomItemID": "NoSuchRoom")",
     "NoSuchRoom"},
    {"CleanAnimalPollutionTutorialBinder", GuideStepType::CleanAnimalPollution, R"("animalPos": {"x": 30, "y": 3})",
     "no dirt in reach"},
    {"CollectFixTutorialBinder", GuideStepType::CollectFix, R"("collectFixItemID": "NoSuchShed")", "NoSuchShed"},
};

std::string BinderName(const testing::TestParamInfo<MissingTarget>& info) {
    return info.param.binder;
}

INSTANTIATE_TEST_SUITE_P(Binders, MissingTargets, testing::ValuesIn(missingTargets), BinderName);

// Two bananas on the open meadow, one under the clouds of the next.
constexpr std::string_view bananas = R"("TileMapItems": {
  "1": {"InstanceID": 1, "ItemID": "SC_XiangJiao", "TilePos": {"x": 24, "y": -3}},
  "2": {"InstanceID": 2, "ItemID": "SC_XiangJiao", "TilePos": {"x": 26, "y": -3}},
  "3": {"InstanceID": 3, "ItemID": "SC_XiangJiao", "TilePos": {"x": 18, "y": 0}},
  "4": {"InstanceID": 4, "ItemID": "ZX_YingWu_L1", "TilePos": {"x": 28, "y": 0}}
})";

TEST_F(MapTutorialBinders, CollectingMarksOnlyWhatATapCanReachAndSendsEachTapToTheNearest) {
    const Ref<TutorialManager> tutorial = Launch(GuideStepType::FeedAnimal_CollectAll, bananas);
    const Ref<CollectAllTutorialBinder> binder =
        SpawnBinder<CollectAllTutorialBinder>(R"("step": "FeedAnimal_CollectAll", "indicator": "Arrow")");
    ASSERT_TRUE(BagManager::Instance().GetTileMapItemModel(Vec2PosInt(18, 0))->BeFog());
    tutorial->TryNotifyTutorial(GuideStepType::FeedAnimal_CollectAll, true, true, false);
    RunFor(1);
    ASSERT_EQ(binder->Marked().Count(), 2);
    EXPECT_EQ(binder->Marked()[0].second, Vec2PosInt(24, -3));
    EXPECT_FALSE(MenuTakesInput());

    // Halfway between the two, the one marked later is picked up; a tap far off still finds the other.
    TapCell({25, -3});
    RunFor(1);
    EXPECT_FALSE(BagManager::Instance().GetTileMapItemModel(Vec2PosInt(26, -3)));
    ASSERT_TRUE(BagManager::Instance().GetTileMapItemModel(Vec2PosInt(24, -3)));
    EXPECT_TRUE(tutorial->InTutorial());
    TapCell({28, 0});
    RunFor(1);
    EXPECT_FALSE(BagManager::Instance().GetTileMapItemModel(Vec2PosInt(24, -3)));
    EXPECT_TRUE(BagManager::Instance().GetTileMapItemModel(Vec2PosInt(28, 0))); // Not tapped itself.
    EXPECT_FALSE(tutorial->InTutorial());
    EXPECT_TRUE(MenuTakesInput());
    EXPECT_TRUE(MapTakesInput());
    EXPECT_TRUE(tutorial->CheckConditionStageStateComplete(testStage));
}

// A greyed item beyond an obstacle takes no tap, so a step that pointed at it would never end.
TEST_F(MapTutorialBinders, AFocusPassesOverBlockedItemsToAnAlternativeThatTakesTheTap) {
    const Ref<TutorialManager> tutorial = Launch(GuideStepType::FocusCollectTile, bananas);
    for (const Vec2PosInt cell : {Vec2PosInt(24, -3), Vec2PosInt(26, -3)}) {
        BagManager::Instance().GetTileMapItemModel(cell)->EntityData()->SetBlocked(true);
    }
    const Ref<TileFocusTutorialBinder> binder = SpawnBinder<TileFocusTutorialBinder>(
        R"("step": "FocusCollectTile", "targetItemID": "SC_XiangJiao", "alternativeItemIDs": ["ZX_YingWu_L1"],
           "indicator": "Arrow")");
    tutorial->TryNotifyTutorial(GuideStepType::FocusCollectTile, true, true, false);
    RunFor(3);
    const Ref<TileMapItemModel> parakeet = BagManager::Instance().GetTileMapItemModel(Vec2PosInt(28, 0));
    const Ref<SceneObject> arrow = binder->Node().FindChild("Arrow");
    ASSERT_TRUE(arrow->Active());
    EXPECT_EQ(arrow->Position(), parakeet->OstrelTileMapEntity()->Node().Position());

    TapCell({28, 0});
    RunFor(1);
    EXPECT_FALSE(tutorial->InTutorial());
    EXPECT_TRUE(MapTakesInput());
}

// A nest box on the open meadow.
constexpr std::string_view nestBox = R"("TileMapItems": {
  "1": {"InstanceID": 1, "ItemID": "BX_Screen1_L1", "TilePos": {"x": 24, "y": -3}}
}, "BoxTileMapItems": {"1": {"InstanceID": 1}})";

// The box that the lesson was meant for may have been opened before its mission began: the lesson waits, and holds
// nothing, until a box that a tap opens is there to point at.
TEST_F(MapTutorialBinders, ABoxLessonWaitsForABoxThatATapOpens) {
    const Ref<TutorialManager> tutorial = Launch(GuideStepType::BoxFocus1, nestBox);
    const Ref<TileMapItemModel> box = BagManager::Instance().GetTileMapItemModel(Vec2PosInt(24, -3));
    box->EntityData()->SetBlocked(true);
    const Ref<TileFocusTutorialBinder> binder = SpawnBinder<TileFocusTutorialBinder>(
        R"("step": "BoxFocus1", "targetItemID": "BX_Screen1_L1", "indicator": "Arrow")");
    Spawn(Format(R"({{"MissionStateTutorialController": {{"step": "BoxFocus1", "stage": {0}, "mainMissionID": 1,
                     "targetMissionState": "Lock", "targetStep": "BoxFocus1"}}}})",
                 testStage));
    RunFor(5);
    EXPECT_EQ(TakeWarnings().Count(), 0);
    EXPECT_FALSE(tutorial->InTutorial());
    EXPECT_TRUE(MapTakesInput());
    EXPECT_FALSE(tutorial->CheckConditionStageStateComplete(testStage));

    box->EntityData()->SetBlocked(false);
    RunFor(3);
    const Ref<SceneObject> arrow = binder->Node().FindChild("Arrow");
    ASSERT_TRUE(arrow->Active());
    EXPECT_EQ(arrow->Position(), box->OstrelTileMapEntity()->Node().Position());
    TapCell({24, -3});
    RunFor(1);
    EXPECT_FALSE(tutorial->InTutorial());
    EXPECT_TRUE(tutorial->CheckConditionStageStateComplete(testStage));
}

TEST_F(MapTutorialBinders, ARepairEndedByTheBubblesOwnButtonEndsTheStepToo) {
    using ZoneState = DisplayZoneItemModel::DisplayZoneState;
    const Ref<TutorialManager> tutorial = Launch(GuideStepType::FixDisplayZone);
    SpawnBinder<FixDisplayZoneTutorialBinder>(
        R"("step": "FixDisplayZone", "displayZoneItemID": "Zone_1", "tutorialIcon": "", "indicator": "Arrow")");
    const Ref<DisplayZoneItemModel> zone = GameStateManager::Instance().GetDisplayZoneItemModel("Zone_1");
    tutorial->TryNotifyTutorial(GuideStepType::FixDisplayZone, true, true, false);
    RunFor(2);
    ASSERT_FALSE(MenuTakesInput());

    // Each tap on the aviary is its next step: the info, then the repair, then the speed-up once the keeper is there.
    TapCell({33, -2});
    RunFor(0.5);
    EXPECT_TRUE(zone->ShowInfo());
    TapCell({33, -2});
    ASSERT_TRUE(RunUntil([&] { return zone->CurDisplayZoneState() == ZoneState::Fixing; }));
    TapCell({33, -2});
    ASSERT_TRUE(RunUntil([&] { return zone->CurDisplayZoneState() == ZoneState::FixDone; }));

    // The bubble's button ends the repair, not a tap on the binder.
    zone->EndFixCommand();
    RunFor(1);
    EXPECT_EQ(zone->CurDisplayZoneState(), ZoneState::Normal);
    EXPECT_FALSE(tutorial->InTutorial());
    EXPECT_TRUE(MenuTakesInput());
    EXPECT_TRUE(MapTakesInput());
    EXPECT_TRUE(tutorial->CheckConditionStageStateComplete(testStage));
}

TEST_F(MapTutorialBinders, MarksStandUntilATapWithTheirHintAndThenGoWithIt) {
    const Ref<TutorialManager> tutorial = Launch(GuideStepType::RawIndicatorHint);
    Spawn(Format(R"({{"IndicatorTutorialBinder": {{"step": "RawIndicatorHint", "stage": {0}, "indicator": "Arrow",
        "duration": 30, "toastHint": "Hint_Clicktogetraws", "indicatorPosInt": [{{"x": 24, "y": -4}}, {{"x": 26, "y": -4}}],
        "inputCollider": "Input"}},
        "children": [{{"name": "Input", "position": [0, 0, -25], "BoxCollider": {{"size": [200, 120]}}}},
                     {{"name": "Arrow", "extends": "Game/TutorialArrow"}}]}})",
                 testStage));
    // The arrows that are shown move up and down.
    const auto marks = [] { return Scene::Instance().FindAll<LightWeightAnimationPlayer>().Count(); };
    const int before = marks();
    tutorial->TryNotifyTutorial(GuideStepType::RawIndicatorHint, true, true, false);
    RunFor(2);
    EXPECT_EQ(marks(), before + 2);
    EXPECT_TRUE(ToastController::Instance()->EnableMergeHint());
    EXPECT_FALSE(MenuTakesInput());
    EXPECT_FALSE(BalloonsTakeTaps()); // Else a tap on an order's balloon would open its box under the step.
    EXPECT_TRUE(tutorial->InTutorial());

    // Any tap ends the wait long before its time: the copies go, and the menu, the map and the hint are handed back.
    TapCell({30, 3});
    RunFor(0.5);
    EXPECT_EQ(marks(), before);
    EXPECT_FALSE(ToastController::Instance()->EnableMergeHint());
    EXPECT_FALSE(tutorial->InTutorial());
    EXPECT_TRUE(MenuTakesInput());
    EXPECT_TRUE(MapTakesInput());
    EXPECT_TRUE(tutorial->CheckConditionStageStateComplete(testStage));
}

} // namespace
} // namespace ostrel
