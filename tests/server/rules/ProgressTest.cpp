/*
 * Checks what a player earns and spends over a longer game: missions, the health tree, the
 * handbook, hearts, the shop, advertisements and letters. Each test starts from the new game that
 * RulesTest opens, sends requests through Ask, compares the answer text, and then reads the
 * mirrored state to see what was paid. The steps of a test build on the balances left by earlier
 * steps, so the expected sums hold in the written order. Progress is an alias of RulesTest that
 * gives these tests a suite name of their own.
 */
#include "RulesTest.h"

namespace ostrel {

namespace {

using Progress = RulesTest;

TEST_F(Progress, ObjectivesFoldEventsByTheirOperation) {
    using enum KPIValueOperation;
    // The events that count carry 9, 10 and 3, so Add gives 9 + 10 + 3 = 22, Overwrite keeps the
    // last, OverTop keeps the highest, and EqualOverwrite keeps 9, the one value that equals the 9
    // given to the mission.
    for (const auto& [operation, expected] : {std::pair{Add, 22}, {Overwrite, 3}, {OverTop, 10}, {EqualOverwrite, 9}}) {
        const auto record = New<MissionMessage>();
        record->SetState(MissionState::Uncompleted);
        const auto manager = New<ObjectiveManager>();
        manager->AddObjective(New<Mission>(record, KPIType::UnlockFog, operation, KPICompleteFunction::Never, 9, 7));
        for (const int value : {9, 10, 3}) {
            manager->PostEvent(KPIType::UnlockFog, value, 7);
            // Wrong parameter here and wrong type on the next line: a 100 leaking in from either
            // would spoil the sum and the maximum.
            manager->PostEvent(KPIType::UnlockFog, 100, 8);
            manager->PostEvent(KPIType::WorkTimes, 100, 7);
        }
        EXPECT_EQ(record->CurrentValue(), expected) << EnumName(operation);
    }
}

TEST_F(Progress, AMainMissionCountsOnlyOnceItIsOpenAndPaysOnce) {
    const auto stateOf = [](int id) { return MyState().MainMissions().At(id)->State(); };
    EXPECT_EQ(Ask(&Request::ClaimMainMissionReward, 1), "NotEnoughFrag");
    Ask(&Request::MergeEntity, OrderedSet(ItemsOf("Bush_L1")), {}, Cells(1));
    EXPECT_EQ(Ask(&Request::ClaimMainMissionReward, 1), "Success");
    EXPECT_EQ(Ask(&Request::ClaimMainMissionReward, 1), "NotEnoughFrag");
    EXPECT_EQ(MyPlayer().Gold(), 112);

    // Posted while mission 2 is still locked. It must be dropped and not saved up, which is why
    // the mission is merely Uncompleted after the unlock and needs the same event again.
    Rules().PostEvent(KPIType::FixDisplayZone, 1, 1);
    RestartGame();
    EXPECT_EQ(stateOf(2), MissionState::Lock);
    EXPECT_EQ(Ask(&Request::UnlockMainMission, 2), "Success");
    EXPECT_EQ(Ask(&Request::UnlockMainMission, 2), "AlreadyBought");
    EXPECT_EQ(stateOf(2), MissionState::Uncompleted);
    Rules().PostEvent(KPIType::FixDisplayZone, 1, 1);
    EXPECT_EQ(stateOf(2), MissionState::Completed);

    Ask(&Request::UnlockTileMap, "Fog_2");
    EXPECT_EQ(MyState().UnlockMissions().At(102)->State(), MissionState::Completed);
}

TEST_F(Progress, ADayOfMissionsEarnsItsRewardAndAMissedOneCanBeBought) {
    EXPECT_EQ(Ask(&Request::ClaimDailyMission, MyState().DailyMissions().Keys().First()), "PurchaseFailed");
    for (const int id : MyState().DailyMissions().Keys()) {
        // Asked before this mission is claimed, so the day's reward is refused as long as even one
        // mission is still open.
        EXPECT_EQ(Ask(&Request::ClaimTotalDailyMissionReward, 0, false), "PurchaseFailed");
        Rules().PostEvent(Tables().GetDailyMissionData(id)->Type, 2);
        EXPECT_EQ(Ask(&Request::ClaimDailyMission, id), "Success");
    }
    EXPECT_EQ(Ask(&Request::ClaimTotalDailyMissionReward, 0, false), "Success");
    EXPECT_EQ(Ask(&Request::ClaimTotalDailyMissionReward, 1, true), "Success");
    EXPECT_EQ(Ask(&Request::ClaimTotalDailyMissionReward, 1, true), "PurchaseFailed");
    // The opening 20 diamonds less a net 2. The refused repeat must not charge again.
    EXPECT_EQ(MyPlayer().Diamond(), 18);

    // Tomorrow only two missions can be drawn, and they start afresh.
    for (int id = 203; id <= 208; ++id) {
        Edit(Tables().GetDailyMissionData(id)).Weight = 0;
    }
    Wait(25 * 3600);
    EXPECT_THAT(MyState().DailyMissions().Keys(), testing::UnorderedElementsAre(201, 202));
    EXPECT_EQ(MyState().DailyMissionRewards().At(0)->State(), MissionState::Claimed);
    EXPECT_EQ(Rules().GetDayIndex(), 1);
    PlaceSeveral("Stone", 2);
    EXPECT_EQ(MyState().DailyMissions().At(201)->State(), MissionState::Completed);
}

TEST_F(Progress, HealthBuysNodesOfTheTree) {
    // The price is health, though the refusal reads NotEnoughGold: adding health alone turns it
    // into Success.
    EXPECT_EQ(Ask(&Request::ClaimTreeNodeMission, 1), "NotEnoughGold");
    Rules().GMAddHealthy(20);
    EXPECT_EQ(Ask(&Request::ClaimTreeNodeMission, 1), "Success");
    EXPECT_EQ(Ask(&Request::ClaimTreeNodeMission, 1), "AlreadyBought");
    EXPECT_EQ(Ask(&Request::UpgradeTreeNode, 1), "Success");
    EXPECT_EQ(Ask(&Request::UpgradeTreeNode, 1), "NotEnoughGold");
    EXPECT_EQ(MyPlayer().HealthyTreeState()->TreeNodePoint(), 1);
}

TEST_F(Progress, TheHandbookFillsPartByPart) {
    const auto stateOf = [](const char* id) { return MyState().HandbookItems().At(id)->State(); };
    // Only a check that changes an entry saves the state and tells the client.
    int pushes = 0;
    ClientService::Instance().PushStateDataEvent.Add([&](BitBuffer&) { ++pushes; });
    const auto pushesOfCheck = [&](const char* itemID) {
        const int64_t item = Place(itemID);
        // Reset after Place, because its Sync may push too and just the pushes of the check should
        // count.
        pushes = 0;
        Ask(&Request::CheckHandbookState, item);
        return pushes;
    };
    EXPECT_EQ(stateOf("Bush_L2"), HandbookState::Active);
    EXPECT_EQ(Ask(&Request::ClaimHandbookReward, "Bush_L2"), "UnlockFail");
    EXPECT_EQ(pushesOfCheck("Bush_L2"), 1);
    EXPECT_EQ(stateOf("Bush_L3"), HandbookState::Active);
    EXPECT_EQ(stateOf("BushBook"), HandbookState::Active);
    EXPECT_EQ(pushesOfCheck("Bush_L2"), 0);
    EXPECT_EQ(Ask(&Request::ClaimHandbookReward, "Bush_L2"), "Success");
    EXPECT_EQ(Ask(&Request::ClaimHandbookReward, "Bush_L2"), "UnlockFail");
    EXPECT_EQ(pushesOfCheck("Bush_L3"), 1);
    // The book is not claimed by a request here: it goes from Active to Claimed once both bushes
    // have been checked.
    EXPECT_EQ(stateOf("BushBook"), HandbookState::Claimed);
    EXPECT_EQ(pushesOfCheck("Bush_L3"), 0);
}

TEST_F(Progress, HeartsRefillOnTheBeatOfTheirCountdown) {
    Rules().GMSubHeart(4);
    // One heart is left and a heart takes 180 seconds, so 450 seconds bring two and leave 90 on
    // the countdown. Waiting 88 is just too short, and 3 more pass the mark.
    RestartGame(TimeSpan::FromSeconds(450));
    EXPECT_EQ(Hearts(), 3);
    Wait(88);
    EXPECT_EQ(Hearts(), 3);
    Wait(3);
    EXPECT_EQ(Hearts(), 4);

    // A calendar set back before a restart must neither take hearts nor pay any. The hour that
    // follows spans twenty intervals, yet refilling stops at 5.
    clock.SetNow(clock.Now() - TimeSpan::FromHours(1));
    RestartGame();
    EXPECT_EQ(Hearts(), 4);
    Wait(3600);
    EXPECT_EQ(Hearts(), 5);
    Grant(ItemType::Heart, "heartCap", 1);
    Edit(Tables().GetHeartItemData("heartCap")).AddHeartType = AddHeartType::Cap;
    Grant(ItemType::Heart, "heartCap", 1);
    EXPECT_EQ(Hearts(), 6);
    Wait(180);
    EXPECT_EQ(Hearts(), 7);
}

TEST_F(Progress, TheShopChargesByItsSteps) {
    const auto buy = [&](const char* id) { return Ask(&Request::BuyShopItem, id, false); };
    EXPECT_EQ(buy("Nothing"), "InvalidItemID");
    EXPECT_EQ(buy("ShopHeart"), "Success");
    EXPECT_EQ(Hearts(), 5 + 7); // Five at 10 and two at 20.
    EXPECT_EQ(MyPlayer().Gold(), 10);
    EXPECT_EQ(buy("ShopGold"), "Success");
    EXPECT_EQ(buy("ShopGold"), "NotEnoughRuble");
    EXPECT_EQ(MyPlayer().Diamond(), 20 - 12 + 1);

    Edit(Tables().GetShopItemData("ShopHeart")).ItemRef.ItemID = "heart5";
    EXPECT_EQ(buy("ShopHeart"), "Success");
    EXPECT_EQ(buy("ShopHeart"), "NotEnoughGold");
    EXPECT_EQ(MyPlayer().Gold(), 60);
    // The price climbs with the purchases, beyond the 60 gold that are left, and comes down again
    // after a day.
    Wait(24 * 3600);
    EXPECT_EQ(buy("ShopHeart"), "Success");
}

TEST_F(Progress, AnAdvertisementPaysOnlyWhenWatchedAndWithinItsLimits) {
    const auto buy = [&] { return Ask(&Request::BuyShopItem, "ShopAdHeart", false); };
    EXPECT_EQ(buy(), "NeedOnline");
    const auto reports = Reports::Install();
    for (const auto& [result, hearts] : {std::pair{AdsResult::Skipped, 5}, {AdsResult::Finished, 6}}) {
        // There is no answer yet: the ad is running, and the purchase is settled when the test
        // calls endAd.
        EXPECT_EQ(buy(), "");
        reports->endAd(result);
        EXPECT_EQ(Hearts(), hearts);
    }
    EXPECT_EQ(buy(), "PurchaseFailed");
    for (const char* result : {"Success", "Success", "PurchaseFailed"}) {
        // Each try comes 300 seconds after the one before. That was enough twice, so the last
        // refusal comes from a limit other than the spacing.
        Wait(300);
        EXPECT_EQ(buy(), result);
    }
}

TEST_F(Progress, ALetterBringsItsGiftAndIsAnsweredOnceItHasArrived) {
    EXPECT_EQ(Ask(&Request::UnlockFriendMail, 11), "Failed");
    EXPECT_EQ(Ask(&Request::UnlockFriendMail, 12), "Success");
    EXPECT_EQ(Ask(&Request::UnlockFriendMail, 12), "Failed");
    EXPECT_EQ(Ask(&Request::SelectFriendMailOption, 12, 22), "Failed");
    Wait(60);
    EXPECT_EQ(Ask(&Request::SelectFriendMailOption, 12, 21), "InvalidItemID");
    for (const char* result : {"Success", "Failed"}) {
        EXPECT_EQ(Ask(&Request::ReadFriendMail, 12), result);
        EXPECT_EQ(Ask(&Request::SelectFriendMailOption, 12, 22), result);
    }
    const int64_t gift = MyState().SystemMailItems().Keys().First();
    Ask(&Request::ReadSystemMail, gift);
    Ask(&Request::ReceiveAllSystemMailReward);

    Restart();
    // Install sits between Restart and StartGame so that Reports is already listening when the
    // start hands over the saved mails.
    const auto reports = Reports::Install();
    StartGame();
    EXPECT_FALSE(MyState().SystemMailItems().At(gift)->NewFlag());
    EXPECT_TRUE(MyState().SystemMailItems().At(gift)->HasGetReward());
    EXPECT_THAT(reports->mailModels, ElementsAre(gift));
    Ask(&Request::SendDebugSystemMail, Tables().GetNativeSystemMailItemData(1));
    Ask(&Request::DeleteSystemMail, gift);
    EXPECT_EQ(reports->mailModels, MyState().SystemMailItems().Keys());
    Ask(&Request::DeleteAllSystemMail);
    // One Receive stands against two Deletes, since the gift had arrived before Reports was
    // installed.
    EXPECT_THAT(reports->lines, ElementsAre("Mail 1 Receive", "Mail 1 Delete", "Mail 1 Delete"));
    EXPECT_THAT(reports->mailModels, SizeIs(0));
}

} // namespace

} // namespace ostrel
