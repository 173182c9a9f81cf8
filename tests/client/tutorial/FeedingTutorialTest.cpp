#include "client/panels/missions/DialogueViewModel.h"
#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/presentation/camera/CameraDataRegister.h"
#include "client/presentation/screens/ScreenStates.h"
#include "client/tilemap/OstrelTileMapEntity.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/tutorial/MaskTutorialItem.h"
#include "client/tutorial/TutorialControllers.h"
#include "client/tutorial/TutorialManager.h"
#include "client/world/BagManager.h"
#include "client/world/GameStateManager.h"
#include "client/zoo/DisplayZoneBlockItemModel.h"
#include "client/zoo/DisplayZoneItemModel.h"
#include "client/zoo/HumanTileMapItemModel.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Scene.h"
#include "framework/binding/DataContext.h"
#include "server/link/ClientService.h"
#include "support/GameTest.h"

namespace ostrel {
namespace {

constexpr uint64_t feedAnimal = 1024;
constexpr int64_t longAgo = 1;
constexpr int64_t never = DateTime::MaxTicks;

/// Where a quit may have left the first feeding: the cook's mission, the banana palm and the parakeet's order.
struct LeftAt {
    const char* name;
    const char* mission;
    int remainReap;
    int64_t cook;
    const char* recipe;
    int64_t foodDone;
    /// None: the stage is saved, as nothing of it is left.
    GuideStepType resumesAt;
};

std::string PlayerAfter(const LeftAt& quit) {
    const std::string feed = Format(R"({{"curHuman": {0}, "recipeID": "{1}", "nextRefreshOrderTicks": 0,
                                        "nextFoodDoneTicks": {2}}})",
                                    quit.cook, quit.recipe, quit.foodDone);
    return Format(R"({{
      "player": {{"LoginCount": 5, "HeartState": {{"Amount": 79, "Capacity": 79}},
                 "EcologyTreeState": {{"EcologyLevel": 3, "EcologyValue": 90}}}},
      "inventory": {{
        "TileMapItems": {{
          "1": {{"InstanceID": 1, "ItemID": "SYY_Peter", "TilePos": {{"x": 25, "y": -4}}}},
          "2": {{"InstanceID": 2, "ItemID": "SYY_Daryl", "TilePos": {{"x": 26, "y": 1}}}},
          "3": {{"InstanceID": 3, "ItemID": "ZX_YingWu_L4", "IsStatic": true,
                "DisplayData": {{"stringValue": "Zone_1", "intValue": 1}}}},
          "4": {{"InstanceID": 4, "ItemID": "SC_XiangJiao_L4_A1", "TilePos": {{"x": 28, "y": 7}}}}
        }},
        "HumanTileMapItems": {{"1": {{"InstanceID": 1}}, "2": {{"InstanceID": 2}}}},
        "AnimalTileMapItems": {{"3": {{"InstanceID": 3}}}},
        "CropTileMapItems": {{"4": {{"InstanceID": 4, "RemainReap": {0}}}}}
      }},
      "state": {{
        "TutorialFlag": 8387583,
        "RecipeStates": {{"MS_XiangJiaoSiLiao_Rec": {{"ItemID": "MS_XiangJiaoSiLiao_Rec", "Unlock": true}}}},
        "DisplayZoneItems": {{"Zone_1": {{"ItemID": "Zone_1", "ExpandLevel": 1, "BlockOneEntity": 3,
                                          "BlockOneFeedData": {1}}}}},
        "LockFogStates": {{"Fog_1": {{"ItemID": "Fog_1", "Unlock": true}}, "Fog_2": {{"ItemID": "Fog_2", "Unlock": true}}}},
        "MainMissions": {{
          "1": {{"MissionID": 1, "State": "Claimed"}}, "2": {{"MissionID": 2, "State": "Claimed"}},
          "3": {{"MissionID": 3, "State": "Claimed"}}, "4": {{"MissionID": 4, "State": "Claimed"}},
          "5": {{"MissionID": 5, "State": "Claimed"}}, "6": {{"MissionID": 6, "State": "{2}"}},
          "7": {{"MissionID": 7, "State": "{3}"}}
        }}
      }},
      "version": {{"saveVersion": "1.0.5"}}
    }})",
                  quit.remainReap, feed, quit.mission,
                  std::string_view(quit.mission) == "Claimed" ? "Uncompleted" : "Lock");
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

class FeedingTutorial : public GameTest, public testing::WithParamInterface<LeftAt> {};

constexpr std::string_view mash = "MS_XiangJiaoSiLiao_Rec";

INSTANTIATE_TEST_SUITE_P(
    Quits, FeedingTutorial,
    testing::Values(
        LeftAt{"BeforeTheHarvest", "Uncompleted", 4, 0, mash.data(), never, GuideStepType::FeedAnimal_AnimalFocus1},
        LeftAt{"WithBananasToGather", "Uncompleted", 3, 0, mash.data(), never, GuideStepType::FeedAnimal_CollectAll},
        LeftAt{"WithTheDishReady", "Uncompleted", 3, 2, mash.data(), longAgo, GuideStepType::FeedAnimal_Feed},
        LeftAt{"BeforeTheThanksAreTaken", "Claimed", 3, -1, mash.data(), longAgo, GuideStepType::FeedAnimal_FeedDone},
        LeftAt{"AfterTheThanksAreTaken", "Claimed", 3, -1, "", never, GuideStepType::None}),
    [](const testing::TestParamInfo<LeftAt>& info) { return std::string(info.param.name); });

TEST_P(FeedingTutorial, GoesOnAtTheNextLaunchFromWhereTheQuitLeftIt) {
    const LeftAt& quit = GetParam();
    ProvideNewPlayer(PlayerAfter(quit));
    ASSERT_TRUE(LaunchGame());
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (quit.resumesAt == GuideStepType::None) {
        EXPECT_TRUE(RunUntil([&] { return tutorial->CheckConditionStageStateComplete(feedAnimal); }, 5));
        EXPECT_FALSE(tutorial->InTutorial());
        return;
    }
    EXPECT_TRUE(RunUntil([&] { return tutorial->InTutorialStep(quit.resumesAt); }, 5));
    EXPECT_FALSE(tutorial->CheckConditionStageStateComplete(feedAnimal));
}

using FeedingSpeedUp = GameTest;

// A dish that is ready before its free speed-up is tapped takes the speed-up button away: serving comes next.
TEST_F(FeedingSpeedUp, IsPassedOverWhenTheDishIsReadyFirst) {
    const int64_t soon = (clock.Now() + TimeSpan::FromSeconds(8)).Ticks();
    ProvideNewPlayer(PlayerAfter({"Cooking", "Uncompleted", 3, 2, mash.data(), soon, GuideStepType::None}));
    ASSERT_TRUE(LaunchGame());
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    ASSERT_TRUE(RunUntil([&] { return tutorial->InTutorialStep(GuideStepType::FeedAnimal_OrderAccelerate); }, 5));
    EXPECT_TRUE(RunUntil([&] { return tutorial->InTutorialStep(GuideStepType::FeedAnimal_Feed); }, 15));
}

/// The balloons of the parakeet's block, over the aviary.
Ref<SceneObject> FeedingBalloon() {
    const Ref<DisplayZoneBlockItemModel> block =
        GameStateManager::Instance().GetDisplayZoneItemModel("Zone_1")->Block(1);
    for (const Ref<DataContext>& context : Scene::Instance().FindAll<DataContext>(Inactive::Include)) {
        if (context->Source() == block && context->Node().FindChild("Feeding")) {
            return context->Node().FindChild("Feeding");
        }
    }
    return nullptr;
}

using FeedingBalloons = GameTest;

// The parakeet may order while the cook's mission is still locked: her balloon waits hidden, and shows as soon as the
// lesson begins, so that its first step has something to point at.
TEST_F(FeedingBalloons, AnOrderMadeWhileTheLessonWaitsShowsWhenItBegins) {
    ProvideNewPlayer(PlayerAfter({"OrderedEarly", "Lock", 4, 0, mash.data(), never, GuideStepType::None}));
    ASSERT_TRUE(LaunchGame());
    RunFor(1);
    const Ref<SceneObject> balloon = FeedingBalloon();
    ASSERT_TRUE(balloon);
    EXPECT_FALSE(balloon->IsActiveInHierarchy());
    EXPECT_FALSE(FeedAnimalTutorialController::inTutorial);

    ClientService::Instance().ServerService()->UnlockMainMission(6);
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    // The cook's story opens first; the lesson waits for it to be read.
    ASSERT_TRUE(RunUntil(
        [] {
            if (MessageBoxManager::Instance()->CurrentOpenMSG() == "DialogueMessageBox") {
                DialogueViewModel::Instance()->ContinueDialogue();
            }
            return TutorialManager::Instance()->InTutorial();
        },
        10));
    ASSERT_TRUE(RunUntil([&] { return tutorial->InTutorialStep(GuideStepType::FeedAnimal_AnimalOrder1); }, 10));
    EXPECT_TRUE(balloon->IsActiveInHierarchy());
    EXPECT_TRUE(balloon->FindChild("Order")->IsActiveInHierarchy());
    EXPECT_TRUE(tutorial->TutorialContainer().Get(GuideStepType::FeedAnimal_AnimalOrder1));
    FeedAnimalTutorialController::inTutorial = false;
}

// A player may meet the cook's mission before the cloud over the banana palm has lifted: the lesson, and the order it
// is about, wait for the palm, and begin at its first step once the cloud is gone.
TEST_F(FeedingBalloons, WaitsForThePalmUnderACloud) {
    ProvideNewPlayer(Replaced(
        PlayerAfter({"UnderACloud", "Uncompleted", 4, 0, mash.data(), never, GuideStepType::None}),
        R"("Fog_2": {"ItemID": "Fog_2", "Unlock": true})", R"("Fog_2": {"ItemID": "Fog_2", "Unlock": false})"));
    ASSERT_TRUE(LaunchGame());
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    RunFor(3);
    EXPECT_FALSE(tutorial->InTutorial());
    EXPECT_FALSE(FeedAnimalTutorialController::inTutorial);
    EXPECT_FALSE(FeedingBalloon()->IsActiveInHierarchy());

    ClientService::Instance().ServerService()->UnlockTileMap("Fog_2");
    EXPECT_TRUE(RunUntil([&] { return tutorial->InTutorialStep(GuideStepType::FeedAnimal_AnimalFocus1); }, 10));
    EXPECT_FALSE(tutorial->CheckConditionStageStateComplete(feedAnimal));
    FeedAnimalTutorialController::inTutorial = false;
}

using FeedingHold = GameTest;

// The parakeet on show is kept for her lesson, which waits for the cook's mission, and is the player's once its stage
// is saved.
TEST_F(FeedingHold, KeepsTheParakeetStillUntilTheStageIsSaved) {
    ProvideNewPlayer(PlayerAfter({"Waiting", "Lock", 4, 0, mash.data(), never, GuideStepType::None}));
    ASSERT_TRUE(LaunchGame());
    RunFor(1);
    const Ref<TileMapItemModel> parakeet = BagManager::Instance().GetTileMapItemModel(3);
    ASSERT_TRUE(parakeet && parakeet->OstrelTileMapEntity());
    EXPECT_EQ(parakeet->LessonHold(), feedAnimal);
    EXPECT_FALSE(parakeet->OstrelTileMapEntity()->InputValid());

    TutorialManager::Instance()->SaveConditonTutorialState(feedAnimal);
    RunFor(1);
    EXPECT_EQ(parakeet->LessonHold(), 0u);
    EXPECT_TRUE(parakeet->OstrelTileMapEntity()->InputValid());
}

class FeedingBoxes : public GameTest {
protected:
    /// A player who has served the parakeet, so that the cook's mission is met and its box is due.
    static std::string Served() {
        return Replaced(PlayerAfter({"Served", "Claimed", 3, -1, mash.data(), longAgo, GuideStepType::None}),
                        R"("MissionID": 7, "State": "Uncompleted")", R"("MissionID": 7, "State": "Completed")");
    }

    /// The cook's box stays shut while the last step shows, and opens once the stage is saved.
    void ExpectTheBoxToWaitForTheStage() {
        RunFor(2);
        EXPECT_EQ(MessageBoxManager::Instance()->CurrentOpenMSG(), "");

        TutorialManager::Instance()->SaveConditonTutorialState(feedAnimal);
        EXPECT_TRUE(RunUntil(
            [] {
                return MessageBoxManager::Instance()->CurrentOpenMSG() ==
                       MainMenuStateName::MainMissionRewardMessageBox;
            },
            5));
        FeedAnimalTutorialController::inTutorial = false;
    }
};

// Serving meets the cook's mission, but its box would cover the balloon and the permit that the last steps point at:
// it waits until the stage is over.
TEST_F(FeedingBoxes, TheCooksMissionBoxWaitsForTheEndOfTheStage) {
    ProvideNewPlayer(Served());
    ASSERT_TRUE(LaunchGame());
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    ASSERT_TRUE(RunUntil([&] { return tutorial->InTutorialStep(GuideStepType::FeedAnimal_FeedDone); }, 5));
    ExpectTheBoxToWaitForTheStage();
}

// The five-merge lesson holds the boxes back too, and may play first when both are due: its end must not let the cook's
// box in while the feeding still holds it.
TEST_F(FeedingBoxes, TheCooksMissionBoxStillWaitsWhenAnotherLessonEndsFirst) {
    constexpr uint64_t fiveMerge = 512;
    ProvideNewPlayer(Replaced(Served(), R"("TutorialFlag": 8387583)", R"("TutorialFlag": 8387071)"));
    ASSERT_TRUE(LaunchGame());
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    ASSERT_TRUE(RunUntil(
        [&] {
            if (MessageBoxManager::Instance()->CurrentOpenMSG() == "DialogueMessageBox") {
                DialogueViewModel::Instance()->ContinueDialogue();
            }
            return tutorial->CheckConditionStageStateComplete(fiveMerge) &&
                   tutorial->InTutorialStep(GuideStepType::FeedAnimal_FeedDone);
        },
        10));
    ExpectTheBoxToWaitForTheStage();
}

// The cook feeds right under the balloon that is tapped next: his card stays shut unless he is tapped.
TEST_F(FeedingBoxes, TheCooksCardLeavesTheOrderBalloonClear) {
    ProvideNewPlayer(Replaced(PlayerAfter({"Feeding", "Uncompleted", 3, 2, mash.data(), longAgo, GuideStepType::None}),
                              R"("2": {"InstanceID": 2})",
                              R"("2": {"InstanceID": 2, "HumanFeed": {"feedDispalyZone": "Zone_1", "block": 1}})"));
    ASSERT_TRUE(LaunchGame());
    RunFor(1);
    const Ref<HumanTileMapItemModel> cook = BagManager::Instance().GetTileMapItemModel<HumanTileMapItemModel>(2);
    ASSERT_TRUE(cook);
    EXPECT_EQ(cook->CurWork(), "Feed");
    EXPECT_FALSE(cook->ShowInfo());
    FeedAnimalTutorialController::inTutorial = false;
}

// A launch at the thanks with the camera left far from the aviary: the step brings her gift into sight before its
// text shows, and the tap on the gift goes on to the permit.
TEST_F(FeedingBalloons, AStepOnABalloonOutOfSightBringsTheCameraToIt) {
    // A new player starts with the map's own view, so the game is saved before the camera is left far away.
    ProvideNewPlayer(PlayerAfter({"Thanks", "Claimed", 3, -1, mash.data(), longAgo, GuideStepType::None}));
    ASSERT_TRUE(LaunchGame());
    Restart();
    Preferences& preferences = Preferences::Instance();
    preferences.SetString("CameraDataRegister", "CameraDataRegister");
    preferences.SetFloat(CameraDataRegister::CameraPosX, 17);
    preferences.SetFloat(CameraDataRegister::CameraPosY, 4.8f);
    preferences.SetFloat(CameraDataRegister::CameraSize, 3.4f);
    ASSERT_TRUE(LaunchGame());
    const Ref<TileMapGridRoot> grid = TileMapGridRoot::Instance();
    const Ref<SceneObject> gift = FeedingBalloon()->FindChild("Reward");
    ASSERT_FALSE(grid->InSight(gift->Position()));

    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    ASSERT_TRUE(RunUntil([&] { return tutorial->contentPanel->IsActiveInHierarchy(); }, 10));
    EXPECT_TRUE(tutorial->InTutorialStep(GuideStepType::FeedAnimal_FeedDone));
    EXPECT_TRUE(grid->InSight(gift->Position()));
    RunFor(1.5);
    Tap(ScreenPointOf(tutorial->contentPanel->FindChild("Next")));
    RunFor(1.5);
    Tap(grid->mapCamera->WorldToScreen(gift->Position()));
    EXPECT_TRUE(RunUntil([&] { return tutorial->InTutorialStep(GuideStepType::FeedAnimal_GetHealthy); }, 5));
    FeedAnimalTutorialController::inTutorial = false;
}

using FeedingMasks = GameTest;

// The kitchen's list makes an entry, with its masks, for every block, and drops those with nothing to show.
TEST_F(FeedingMasks, ASpareThatGoesLeavesTheOneThatHoldsItsStep) {
    ASSERT_TRUE(LaunchGame());
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    const std::string_view mask = R"({"MaskTutorialItem": {"stepType": "FeedAnimal_MakeOrder1"}})";
    const Weak<SceneObject> holder = Spawn(std::string(mask));
    const Weak<SceneObject> spare = Spawn(std::string(mask));
    spare->SetActive(false);
    const Ref<ITutorialBinder> held = tutorial->TutorialContainer().Get(GuideStepType::FeedAnimal_MakeOrder1);
    EXPECT_EQ(held.Get(), holder->Find<MaskTutorialItem>().Get());
    holder->SetActive(false);
    EXPECT_FALSE(tutorial->TutorialContainer().Get(GuideStepType::FeedAnimal_MakeOrder1));
}

} // namespace
} // namespace ostrel
