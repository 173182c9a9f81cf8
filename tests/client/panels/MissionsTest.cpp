/*
 * Plays small boards against the local server and checks how missions, dialogues, leads, daily
 * claims and rewards show on the client. A test lays out its board with Play, changes saved
 * records, inventory or player on the server's side, and calls a Sync method of LocalServerService
 * to bring the change to the client. It then lets game time run, as boxes open and rewards fly
 * after a delay, and reads the view models, the open message box or the markers on the map. The
 * two tests that alter a data table do so before Play.
 */
#include "support/BoardTest.h"

#include "client/panels/PlayerCharacter.h"
#include "client/panels/menu/RedPointViewModel.h"
#include "client/panels/missions/DailyMissionItemModel.h"
#include "client/panels/missions/DailyMissionRewardItemModel.h"
#include "client/panels/missions/DailyMissionViewModel.h"
#include "client/panels/missions/DialogueItemModel.h"
#include "client/panels/missions/DialogueViewModel.h"
#include "client/panels/missions/MainMissionItemModel.h"
#include "client/panels/missions/MainMissionLeadManager.h"
#include "client/panels/missions/MainMissionViewModel.h"
#include "client/panels/rewards/RewardItemModel.h"
#include "client/panels/trees/EcologyTreeViewModel.h"
#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/presentation/rewards/RewardBalloons.h"
#include "client/presentation/rewards/ShoppingBoxItem.h"
#include "client/presentation/rewards/ShoppingBoxManager.h"
#include "client/tilemap/OstrelLockFog.h"
#include "client/world/GameStateManager.h"
#include "client/world/LockFogItemModel.h"
#include "client/world/TileMapItemViewModel.h"
#include "client/zoo/DisplayZoneBlockItemModel.h"
#include "client/zoo/DisplayZoneItemModel.h"
#include "engine/ui/Button.h"
#include "server/rules/LocalServerService.h"

namespace ostrel {
namespace {

class Missions : public BoardTest {
protected:
    // The state is looked up at each call and dereferenced at once, so it must already exist; the
    // tests call this after Play.
    static State& Saved() { return *DatabaseService::Instance().FindState(); }
    static std::string OpenBox() { return MessageBoxManager::Instance()->CurrentOpenMSG(); }
    static int DailyBadges() { return RedPointViewModel::Instance()->GetRedPointNumber(RedPointType::DailyMission); }
    // Hidden boxes are searched too, so that a caller can test Active itself. The first match is
    // taken, so the scene must hold at least one.
    static Ref<SceneObject> MapBox() {
        return &Scene::Instance().FindAll<ShoppingBoxItem>(Inactive::Include)[0]->Node();
    }

    // Sets the state straight on the saved record, without doing the mission's deed. The two
    // seconds cover the pause before a reward box opens, which is still missing 0.5 seconds after
    // the sync.
    void Complete(const Ref<MissionMessage>& record) {
        record->SetState(MissionState::Completed);
        LocalServerService::Instance().SyncState();
        RunFor(2);
    }

    // Continues until the dialogue box is no longer the open one, whether another box or none has
    // taken its place. A failed ASSERT leaves only this helper, not the calling test. The half
    // second at the end lets a following box open, so two dialogues in a row take two calls.
    void ReadDialogue() {
        ASSERT_EQ(OpenBox(), "DialogueMessageBox");
        ASSERT_TRUE(RunUntil([] {
            if (OpenBox() == "DialogueMessageBox") {
                DialogueViewModel::Instance()->ContinueDialogue();
            }
            return OpenBox() != "DialogueMessageBox";
        }));
        RunFor(0.5);
    }

    // Each piece goes in as its own reward of amount 1, so the balloon gets `count` entries rather
    // than one. The first wait grows with them: 20 pieces get 1 + 20 * 0.05 = 2 seconds before the
    // balloon is closed.
    void SendToMap(const std::string& itemID, int count) {
        const Ref<MailShoppingBox> balloon = MailShoppingBox::Instance();
        balloon->Show(true);
        for (int i = 0; i < count; ++i) {
            balloon->AddReward({ItemType::TileMapItem, itemID, 1});
        }
        RunFor(1 + count * 0.05);
        balloon->Close();
        RunFor(2.5);
    }
};

TEST_F(Missions, AMissionThatIsDoneAsItUnlocksStillClosesItsBoxAndPaysOnce) {
    Play({"p"});
    const Ref<MainMissionViewModel> story = MainMissionViewModel::Instance();
    Complete(Saved().MainMissions().At(1));
    ASSERT_EQ(OpenBox(), "MainMissionRewardMessageBox");
    story->PendingMission(story->CurrentModel());
    story->CurrentModel()->ClaimRewardCommand->Execute();
    RunFor(0.5);
    // Two separate dialogues stand between the claim and the unlock box of the next mission.
    ReadDialogue();
    ReadDialogue();
    ASSERT_EQ(OpenBox(), "MainMissionUnlockMessageBox");

    story->UnlockMissions();
    // Stops as soon as the record is no longer locked, so that the completion below comes right on
    // the heels of the unlock. A fixed wait could let the unlock box close first and miss the
    // case.
    ASSERT_TRUE(RunUntil([] { return Saved().MainMissions().At(2)->State() != MissionState::Lock; }));
    Complete(Saved().MainMissions().At(2));
    RunFor(2);
    EXPECT_EQ(OpenBox(), "MainMissionRewardMessageBox");
    // One model is left and it is mission 2, so the first mission has gone and the second was not
    // entered twice.
    ASSERT_EQ(story->MissionItemModels()->Count(), 1);
    EXPECT_EQ(story->CurrentModel()->MissionID(), 2);
}

TEST_F(Missions, AToldStoryLeavesACardThatSaysWhatTheZooStillOffers) {
    Play({"p"});
    const Ref<MainMissionViewModel> story = MainMissionViewModel::Instance();
    EXPECT_FALSE(story->StoryDone());
    for (const auto& [id, record] : Saved().MainMissions()) {
        record->SetState(MissionState::Claimed);
    }
    LocalServerService::Instance().SyncState();
    RunFor(0.5);
    ASSERT_TRUE(story->StoryDone());
    EXPECT_EQ(story->MissionItemModels()->Count(), 0);
    // The card is a plain Button, so the name of its node tells it from the others.
    const Ref<Button> card = Scene::Instance().FindAll<Button>().FirstWhere(
        [](const Ref<Button>& button) { return button->Node().Name() == "StoryDone"; });
    ASSERT_TRUE(card) << "shown where the missions were";
    Tap(ScreenPointOf(&card->Node()));
    RunFor(0.5);
    ASSERT_EQ(OpenBox(), "DialogueMessageBox");
    EXPECT_THAT(DialogueViewModel::Instance()->CurrentItemModel()->DialogueContent(), HasSubstr("story is done"));
    // The narrator's first line is told to an empty stage; the next one shows its speaker.
    const Ref<SceneObject> box = MessageBoxManager::Instance()->GetMessageBoxItem("DialogueMessageBox")->panel;
    ASSERT_TRUE(box);
    // The same stage object is checked twice: inactive on the first line, active after one
    // ContinueDialogue.
    const Ref<SceneObject> stage = box->FindChild("Dialogue/Line/Stage");
    ASSERT_TRUE(stage);
    EXPECT_FALSE(stage->Active()) << "nobody stands there while the narrator speaks";
    DialogueViewModel::Instance()->ContinueDialogue();
    RunFor(0.5);
    EXPECT_TRUE(stage->Active());
    EXPECT_TRUE(box->FindChild("Dialogue/Line/Left1")->Active()) << "Victoria's name under her";
    // Reads the lines that are left, and first asserts that the second line has not ended the
    // dialogue.
    ReadDialogue();
}

// Complete is not used here, as its two seconds would pass over the moment to be checked. No box
// is open after 0.5 seconds and the reward box is there after 0.5 + 1.5 = 2, so the pause must end
// between the two.
TEST_F(Missions, TheRewardWaitsForWhatTheDeedBroughtToShow) {
    Play({"p"});
    Saved().MainMissions().At(1)->SetState(MissionState::Completed);
    LocalServerService::Instance().SyncState();
    RunFor(0.5);
    EXPECT_EQ(OpenBox(), "") << "the last deed's result still shows";
    RunFor(1.5);
    EXPECT_EQ(OpenBox(), "MainMissionRewardMessageBox");
}

TEST_F(Missions, ARefusedUnlockDoesNotTrapThePlayerInItsBox) {
    Play({"p"});
    // Mission 2 is made pending by hand, though mission 1 has not been claimed. That brings its
    // dialogue and then its unlock box.
    MainMissionViewModel::Instance()->PendingMission(GameStateManager::Instance().TryGetMainMissionModel(2));
    RunFor(0.5);
    ReadDialogue();
    ASSERT_EQ(OpenBox(), "MainMissionUnlockMessageBox");
    // No SyncState follows, so the record leaves Lock while the client still shows the unlock box.
    // The request below then finds a mission that is not locked, and the box has to close all the
    // same.
    Saved().MainMissions().At(2)->SetState(MissionState::Uncompleted);
    MainMissionViewModel::Instance()->UnlockMissions();
    RunFor(2);
    EXPECT_EQ(OpenBox(), "");
}

TEST_F(Missions, ADialogueOpenedDuringAnotherFollowsItAndBothEndActionsRun) {
    Play({"p"});
    const Ref<DialogueViewModel> dialogues = DialogueViewModel::Instance();
    std::string ended;
    // An unknown name gives false and opens no box.
    EXPECT_FALSE(dialogues->OpenDialogueMsg("Nothing"));
    EXPECT_EQ(OpenBox(), "");

    // `ended` is a local captured by reference, so both actions have to run before the test
    // returns. The letters also record their order.
    EXPECT_TRUE(dialogues->OpenDialogueMsg("Dialogue_2", [&](MessageBoxResult) { ended += "a"; }));
    const Ref<DialogueItemModel> first = dialogues->CurrentItemModel();
    // A second dialogue is accepted while the first is on, but the current line stays the first
    // one's.
    EXPECT_TRUE(dialogues->OpenDialogueMsg("Dialogue_3", [&](MessageBoxResult) { ended += "b"; }));
    EXPECT_TRUE(dialogues->CurrentItemModel() == first);
    RunFor(0.5);
    dialogues->ContinueDialogue();
    dialogues->ContinueDialogue();
    EXPECT_THAT(dialogues->CurrentItemModel()->DialogueContent(), HasSubstr("eggs in the grass"));
    dialogues->ContinueDialogue();
    EXPECT_THAT(dialogues->CurrentItemModel()->DialogueContent(), HasSubstr("three of anything"));
    // After three presses a line is still on show and neither action has run. The fourth press
    // runs both, in the order of opening, and closes the box within the call itself, as no game
    // time passes before the checks.
    EXPECT_EQ(ended, "");
    dialogues->ContinueDialogue();
    EXPECT_EQ(ended, "ab");
    EXPECT_EQ(OpenBox(), "");
}

// ItemAt takes the column and then the row, so the items stand at (0, 0), (2, 0) and (0, 1). For
// level 4 the lead settles on the one at (2, 0), while IterateFindComposition, with true, finds
// the one at (0, 0) for level 2 and nothing for level 3.
TEST_F(Missions, TheLeadClimbsTheChainFromItsLowestItemAndFallsBackOnOneToGroom) {
    Play({"q.p", "s"});
    const Ref<MainMissionLeadManager> lead = MainMissionLeadManager::Instance();
    EXPECT_TRUE(lead->FindTileMapComposition("ZX_YingWu_L4") == ItemAt(2, 0)->RootTransform());
    EXPECT_TRUE(lead->IterateFindComposition("ZX_YingWu_L2", true) == ItemAt(0, 0)->RootTransform());
    EXPECT_FALSE(lead->IterateFindComposition("ZX_YingWu_L3", true));
    // False is the answer when the lead has nothing to point at, as here for a kind of goal that
    // no item on the board serves.
    EXPECT_FALSE(lead->LeadMainMission(HintType::TileMap, KPIType::OpenBoxCount, "ZX_YingWu_L1"));
    EXPECT_FALSE(lead->CheckRewardPackageBox("NoSuchPackage", "ZX_YingWu_L1"));

    // With both items of the first row gone, the one at (0, 1) is all that is left to find. A
    // single sync carries both removals.
    for (const int x : {0, 2}) {
        LocalServerService::Instance().GMRemoveEntity(ItemAt(x, 0)->InstanceID());
    }
    LocalServerService::Instance().SyncInventory();
    RunFor(1);
    EXPECT_TRUE(lead->FindTileMapComposition("ZX_YingWu_L6") == ItemAt(0, 1)->RootTransform());
}

TEST_F(Missions, TheLeadPointsAtAnItemThatNoTallerOneInFrontHides) {
    // The crowned macaw stands in front of the first egg, and her picture over it.
    Play({"....p", "T", ".p"});
    const Ref<MainMissionLeadManager> lead = MainMissionLeadManager::Instance();
    EXPECT_TRUE(lead->FindTileMapComposition("ZX_YingWu_L3") == ItemAt(4, 0)->RootTransform());

    // Taking away the item in plain sight shows that being hidden only puts an item last and does
    // not rule it out.
    LocalServerService::Instance().GMRemoveEntity(ItemAt(4, 0)->InstanceID());
    LocalServerService::Instance().SyncInventory();
    RunFor(1);
    EXPECT_TRUE(lead->FindTileMapComposition("ZX_YingWu_L3") == ItemAt(1, 2)->RootTransform())
        << "with none in sight, the hidden one";
}

TEST_F(Missions, AChainThatLeadsBackToItselfEndsTheWalk) {
    constexpr std::string_view table = "Data/Common/TileMapItems_Maintain";
    // The closing quote is part of the search text, so that a longer ID that merely begins with
    // ZX_YingWu_L5 does not match.
    const std::string groomed = R"("MaintainDoneItemID":"ZX_YingWu_L5")";
    std::string rows = *Resources::Instance().ReadText(table);
    // Guards the replace below, which throws when given npos, and fails clearly if the table no
    // longer has this entry.
    ASSERT_NE(rows.find(groomed), std::string::npos);
    rows.replace(rows.find(groomed), groomed.size(), R"("MaintainDoneItemID":"ZX_YingWu_L5_Yanghu")");
    Resources::Instance().Provide(table, rows);
    Play({"p"});
    // The loop is already reported during Play, before the lead is asked for anything. The lookup
    // below then has to come back with nothing instead of going round forever.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("leads back")));
    EXPECT_FALSE(MainMissionLeadManager::Instance()->IterateFindComposition("ZX_YingWu_L5_Yanghu", false));
}

/// The markers that the lead has put on the map and not yet taken away.
List<Vector3> MapMarkers() {
    List<Vector3> places;
    for (const Ref<SceneObject>& marker : MainMissionLeadManager::Instance()->Node().Children()) {
        // Inactive children are passed over, as a marker may stay under the node after it is taken
        // away. The places keep the order of the children.
        if (marker->Active()) {
            places.Add(marker->Position());
        }
    }
    return places;
}

/// The markers stand a little in front of what they point at.
MATCHER_P(IsMarkerOver, place, "") {
    // The marker's z is 15 less than that of the place: over a place at z 20 it stands at z 5.
    // Both checks allow 0.01 for rounding.
    return Distance(arg.XY(), place.XY()) < 0.01f && std::abs(arg.z - place.z + 15) < 0.01f;
}

// Depth is left out, so that only the camera's place over the map counts.
float CameraDistanceTo(Vector3 place) {
    return Distance(TileMapGridRoot::Instance()->mapCamera->Node().Position().XY(), place.XY());
}

TEST_F(Missions, TheLeadToWorkPrefersWhatCanBeCollectedAndTheLeadToFogPointsAtItsButton) {
    Play({"H.B"});
    const Ref<MainMissionLeadManager> lead = MainMissionLeadManager::Instance();
    // Items stand at (0, 0) and (2, 0), and exactly one marker is expected, over the second.
    ASSERT_TRUE(lead->LeadMainMission(HintType::TileMap, KPIType::WorkTimes, ""));
    EXPECT_THAT(MapMarkers(), ElementsAre(IsMarkerOver(ItemAt(2, 0)->RootTransform()->Position())));

    // The fog must be still locked and have its object in the scene, as the expected place is read
    // from that object's uiRoot.
    const Ref<LockFogItemModel> fog = GameStateManager::Instance().LockFogItemModels()->Items().FirstWhere(
        [](const Ref<LockFogItemModel>& model) { return !model->Unlock() && model->OstrelLockFog(); });
    ASSERT_TRUE(fog);
    ASSERT_TRUE(lead->LeadMainMission(HintType::Fog, KPIType::UnlockFog, fog->ItemID()));
    // Only the last marker is checked, so one left over from the lead to work does no harm.
    EXPECT_THAT(MapMarkers().Last(), IsMarkerOver(fog->OstrelLockFog()->uiRoot->Position()));
    EXPECT_FALSE(lead->LeadMainMission(HintType::Fog, KPIType::UnlockFog, "NoSuchFog"));
}

TEST_F(Missions, TheLeadToAHarvestPointsAtWhatGrowsIt) {
    Play({".c"});
    // The goal names the harvest, not an item on the board; the marker goes over the item that
    // yields it.
    ASSERT_TRUE(MainMissionLeadManager::Instance()->LeadMainMission(HintType::TileMap, KPIType::GetRawMaterial,
                                                                    "SC_XiangJiao"));
    EXPECT_THAT(MapMarkers(), ElementsAre(IsMarkerOver(ItemAt(1, 0)->RootTransform()->Position())));
}

TEST_F(Missions, TheLeadToAZoneUnderCloudOnlyLooksThere) {
    Play({"p"});
    const Ref<MainMissionLeadManager> lead = MainMissionLeadManager::Instance();
    const List<Ref<DisplayZoneItemModel>>& zones = GameStateManager::Instance().DisplayZoneItemModels()->Items();
    const auto fogged = [](const Ref<DisplayZoneItemModel>& zone) { return zone->Block(1)->BeFog(); };
    // One zone of each kind is needed, told apart by the fog over block 1.
    const Ref<DisplayZoneItemModel> open = zones.FirstWhere(std::not_fn(fogged));
    const Ref<DisplayZoneItemModel> hidden = zones.FirstWhere(fogged);
    ASSERT_TRUE(open && hidden);
    ASSERT_EQ(hidden->CurDisplayZoneState(), DisplayZoneItemModel::DisplayZoneState::NeedFix);
    const auto root = [](const DisplayZoneItemModel& zone) {
        const Vec3Pos place = zone.NestMapData()->RootPos;
        return Vector3(place.x, place.y, place.z);
    };

    // Measured before the lead moves the camera. The lead returns false and sets no marker, yet
    // the camera travels: from 40 units away it must be nearer than 20 after half a second.
    const float far = CameraDistanceTo(root(*hidden));
    EXPECT_FALSE(lead->LeadMainMission(HintType::DisplayZone, KPIType::ExpandDisplayZone, hidden->ItemID()));
    EXPECT_THAT(MapMarkers(), ElementsAre());
    RunFor(0.5);
    EXPECT_LT(CameraDistanceTo(root(*hidden)), far / 2);

    EXPECT_TRUE(lead->LeadMainMission(HintType::DisplayZone, KPIType::FixDisplayZone, open->ItemID()));
    EXPECT_THAT(MapMarkers(), ElementsAre(IsMarkerOver(root(*open))));
    EXPECT_FALSE(lead->LeadMainMission(HintType::DisplayZone, KPIType::FixDisplayZone, "NoSuchZone"));
}

TEST_F(Missions, ADailyClaimFreesTheCountersWhetherItIsPaidOrRefused) {
    Play({"p"});
    const Ref<DailyMissionViewModel> daily = DailyMissionViewModel::Instance();
    daily->OpenCommand();
    RunFor(0.5);
    const List<DailyMissionViewModel::Mission> missions = daily->DailyMissionsItemList()->Items();

    // This mission is not completed yet, so selecting it must not leave the counters locked.
    missions[0]->SelectCommand()->Execute();
    RunFrames(3);
    EXPECT_FALSE(PlayerCharacter::Instance().LockPlayerData());

    for (const DailyMissionViewModel::Mission& mission : missions) {
        Complete(Saved().DailyMissions().At(mission->MissionID()));
        // One badge in each round, as the missions claimed in earlier rounds no longer count.
        EXPECT_EQ(DailyBadges(), 1);
        mission->SelectCommand()->Execute();
        RunFrames(3);
        // Three frames after the claim the counters are held; two seconds later they must be free
        // again.
        EXPECT_TRUE(PlayerCharacter::Instance().LockPlayerData());
        RunFor(2);
        EXPECT_FALSE(PlayerCharacter::Instance().LockPlayerData()) << mission->Description();
    }
    // With the day's missions claimed, the current model has itself become Completed, and one
    // badge is still up.
    EXPECT_EQ(daily->CurrentModel()->State(), MissionState::Completed);
    EXPECT_EQ(DailyBadges(), 1);
}

TEST_F(Missions, MidnightTakesTheOldBadgesAndPutsNothingIntoTheBalloon) {
    Play({"p"});
    const Ref<DailyMissionViewModel> daily = DailyMissionViewModel::Instance();
    // Set before Complete, whose single SyncState carries both records to the client.
    Saved().DailyMissionRewards().At(1)->SetState(MissionState::Completed);
    Complete(Saved().DailyMissions().begin()->second);
    daily->DailyMissionRewardItems()->At(1)->ClaimCommand->Execute();
    RunFor(0.5);
    EXPECT_EQ(Saved().DailyMissionShoppingBox().Count(), 1);
    // A mission and a reward were completed; claiming the reward leaves the mission's badge.
    EXPECT_EQ(DailyBadges(), 1);

    // 25 hours cross midnight whatever the hour at which the test runs. The unclaimed mission
    // loses its badge, and the box still holds just the one entry from the claim above.
    Skip(TimeSpan::FromHours(25));
    RunFor(1);
    EXPECT_EQ(DailyBadges(), 0);
    EXPECT_EQ(Saved().DailyMissionShoppingBox().Count(), 1);
    ASSERT_EQ(daily->DailyMissionRewardItems()->Count(), 5);
    EXPECT_EQ(daily->DailyMissionRewardItems()->At(0)->State(), MissionState::Claimed);
    EXPECT_EQ(daily->CurrentModel()->DayIndex, 1);
}

TEST_F(Missions, TheBoxOnTheMapKeepsWhatThereIsNoRoomFor) {
    Play({"p"});
    // Read before anything is sent. With room for 30, for example, 32 pieces go out and two must
    // stay in the box.
    const int room = TileMapItemViewModel::Instance()->OverritePutableSum();
    SendToMap("ZX_YingWu_L2", room + 2);
    ASSERT_TRUE(MapBox()->Active());

    // The second call follows at once, before any game time has passed. It must neither take the
    // two pieces that have no room nor leave any pending.
    ShoppingBoxManager::Instance().GetAllRewards();
    ShoppingBoxManager::Instance().GetAllRewards();
    RunFor(5);
    EXPECT_TRUE(MapBox()->Active());
    EXPECT_THAT(Saved().DailyMissionShoppingBox().Keys(), ElementsAre(0, 1));
    EXPECT_TRUE(TileMapItemViewModel::PendingInstiateEntitys().IsEmpty());
    ExpectSettled();
}

TEST_F(Missions, TheLevelUpBoxShowsTheCapacityBeforeAndAfter) {
    // A reward that is nothing the box can show is passed over.
    constexpr std::string_view table = "Data/Common/EcologyTreeData";
    const std::string first = R"("Level":2,"MaxEcology":60,"Rewards":[)";
    std::string rows = *Resources::Instance().ReadText(table);
    ASSERT_NE(rows.find(first), std::string::npos);
    // The new entry goes to the head of the level 2 rewards and ends in a comma, so another reward
    // has to follow it for the table to stay valid JSON.
    rows.insert(rows.find(first) + first.size(), R"({"ItemType":"Currency","ItemID":"NoSuchThing","Amount":1},)");
    Resources::Instance().Provide(table, rows);
    Play({"p"});
    const Ref<EcologyTreeViewModel> level = EcologyTreeViewModel::Instance();
    // Read before the level rises, as CurHeartCap follows the current level.
    const int before = level->CurHeartCap();
    // Adding the level's whole maximum is enough to finish it, whatever has been gathered already.
    LocalServerService::Instance().GMAddEcology(PlayerCharacter::Instance().MaxEcology());
    LocalServerService::Instance().SyncPlayer();
    RunFor(0.5);
    EXPECT_EQ(OpenBox(), "LevelUpMessageBox");
    EXPECT_EQ(level->PreHeartCap(), before);
    EXPECT_GT(level->CurHeartCap(), before);
    // Hearts are never listed; the capacity has its own row.
    const auto isHearts = [](const Ref<LevelUpRewardDetailModel>& reward) {
        return reward->IconName() == "Icon_Heart";
    };
    EXPECT_EQ(level->NormalRewards()->Items().Where(isHearts).Count(), 0);
    // One reward is left in the list: the made-up currency has been passed over.
    EXPECT_EQ(level->NormalRewards()->Count(), 1);
    EXPECT_EQ(level->Level(), 2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("NoSuchThing"))); // The server cannot grant it either.
}

TEST_F(Missions, ARewardKnowsItsCounter) {
    Play({"p"});
    using Target = RewardItemModel::FlyTarget;
    // Currencies and hearts fly to their own counters, an item for the board to the shopping box.
    // The amount is 2 throughout, hence the one "+2" check for all cases.
    const List<std::pair<Reward, Target>> cases = {
        {{ItemType::Currency, "Gold", 2}, Target::Gold},
        {{ItemType::Currency, "Diamond", 2}, Target::Diamond},
        {{ItemType::Heart, "heart1", 2}, Target::Heart},
        {{ItemType::TileMapItem, "ZX_YingWu_L1", 2}, Target::MailRewardShoppingBox},
    };
    for (const auto& [reward, target] : cases) {
        const Ref<RewardItemModel> model = New<RewardItemModel>(reward);
        EXPECT_EQ(model->TargetType(), target);
        EXPECT_THAT(model->RewardDesc(), testing::EndsWith("+2"));
    }
}

} // namespace
} // namespace ostrel
