/*
 * Tests the rules for items on the map: merging, turning, opening, consuming and placing them, and
 * the rewards that follow. Requests name the items and pass a set of free cells, and many refusals
 * come from too few cells; a refused request must change nothing, so tests often repeat it with
 * more cells. Some tests edit the data tables first to force one outcome. Totals of gold and
 * health at the end also catch payments made along the way by mistake.
 */
#include "RulesTest.h"

namespace ostrel {

namespace {

using MapRules = RulesTest;

TEST_F(MapRules, AMergeFollowsItsTable) {
    struct Case {
        int consumed, left, made, threes, fives;
    };
    // Five items make two and three make one, so 13 = 5 + 5 + 3 gives 2 + 2 + 1 = 5 with one three
    // and two fives. When items are left over, the report counts neither, as the rows with 0, 0
    // show.
    for (const Case& merge : {Case{3, 0, 1, 1, 0},
                              {3, 1, 1, 0, 0},
                              {5, 0, 2, 0, 1},
                              {6, 0, 2, 2, 0},
                              {6, 2, 2, 0, 0},
                              {9, 0, 3, 3, 0},
                              {13, 0, 5, 1, 2}}) {
        SCOPED_TRACE(merge.consumed + merge.left);
        const auto reports = Reports::Install();
        const int before = ItemsOf("Parrot_L2").Count();
        const IdSet left = PlaceSeveral("Parrot_L1", merge.left);
        const IdSet consumed = PlaceSeveral("Parrot_L1", merge.consumed);
        // One cell too few for the results and the items left over. The same items are merged
        // next, so this refusal must not have used any.
        EXPECT_EQ(Ask(&Request::MergeEntity, consumed, left, Cells(merge.made + merge.left - 1)), "Fail");

        const CellSet cells = Cells(merge.made + merge.left + 1);
        EXPECT_EQ(Ask(&Request::MergeEntity, consumed, left, cells), "Success");
        EXPECT_EQ(ItemsOf("Parrot_L2").Count() - before, merge.made);
        EXPECT_FALSE(Item(consumed->First()));
        // The request takes the cells it fills out of the set it was given, and the spare one
        // remains.
        EXPECT_EQ(cells->Count(), 1);
        if (merge.left > 0) {
            // Results take the first cells and the leftovers follow: after two results the first
            // leftover stands at x = 2.
            EXPECT_EQ(Item(left->First())->TilePos(), Vec2PosInt(merge.made, 5));
        }
        EXPECT_EQ(reports->lines.Last(), Format("Merged {0} {1}", merge.threes, merge.fives));
        EXPECT_EQ(Ask(&Request::MergeEntity, consumed, left, Cells(9)), "Fail");
    }
    // Sixteen results, each worth a point of health and of ecology and two gold; the second level pays 40.
    EXPECT_EQ(Health(), 16);
    EXPECT_EQ(MyPlayer().EcologyTreeState()->EcologyLevel(), 2);
    EXPECT_EQ(MyPlayer().Gold(), 100 + 32 + 40);
}

TEST_F(MapRules, TheWildcardJoinsAnyMergeButMakesNoneAlone) {
    const IdSet wildcards = PlaceSeveral(Config::SuperEntity, 3);
    EXPECT_EQ(Ask(&Request::MergeEntity, wildcards, {}, Cells(1)), "InvalidItemID");
    EXPECT_EQ(Ask(&Request::MergeEntity, PlaceSeveral("Parrot_L4", 3), {}, Cells(1)), "InvalidItemID");
    EXPECT_EQ(Ask(&Request::MergeEntity, {wildcards->First(), Place("Glove"), Place("Glove")}, {}, Cells(1)),
              "Success");
    // Three items make a single keeper, so the other one was there before.
    EXPECT_THAT(ItemsOf("Keeper"), SizeIs(2));
}

TEST_F(MapRules, CropMergesAreDrawnByTheWeightsOfTheLevel) {
    Rules().GMAddEcology(10);
    auto& weights = Tables().ecologyCropMergeDataDictionary[2]["Tree_L1"];
    weights = {{"Tree_L2", 0}, {"GoldenTree", 1}};
    Ask(&Request::MergeEntity, PlaceSeveral("Tree_L1", 5), {}, Cells(2));
    EXPECT_THAT(ItemsOf("GoldenTree"), SizeIs(2));
    // Now no result has any weight, and the merge falls back to the ordinary Tree_L2.
    weights["GoldenTree"] = 0;
    Ask(&Request::MergeEntity, PlaceSeveral("Tree_L1", 5), {}, Cells(2));
    EXPECT_THAT(ItemsOf("Tree_L2"), SizeIs(2));
    Wait(1);
    // Two golden trees and two of Tree_L2 stand; the ten trees merged away must leave no harvest
    // behind.
    EXPECT_EQ(MyInventory().PoolReawrds().Count(), 4) << "Only the crops that stand have a harvest";
}

TEST_F(MapRules, ATurningItemChangesOthersAndStandsOnlyOnce) {
    TileMapItemTuringData& turning = Edit(Tables().GetTileMapItemTuringData("Bush_L3"));
    turning.BeTuringDatas = {{"Tree_L1", "Stone"}};
    Place("Tree_L1");
    Wait(1);
    Place("Bush_L3");
    // The tree had a second to get its crop records. They must go when it turns to stone, or a
    // harvest would belong to an item that is no crop.
    EXPECT_EQ(MyInventory().CropTileMapItems().Count() + MyInventory().PoolReawrds().Count(), 0);
    EXPECT_EQ(Item(Place("Tree_L1"))->ItemID(), "Stone");
    EXPECT_THAT(ItemsOf("Stone"), SizeIs(2));
    // A Bush_L3 already stands, so the second one placed becomes a Bench.
    EXPECT_EQ(Item(Place("Bush_L3"))->ItemID(), "Bench");
}

TEST_F(MapRules, ABoxOpensWhollyOrNotAtAll) {
    const int64_t box = Place("Box");
    const RewardList rewards{{ItemType::Currency, "Gold", 7}, {ItemType::TileMapItem, "Stone", 2}};
    // The gold needs no cell, but the two stones do. Nothing may be paid on refusal: the gold of
    // 107 below holds the 7 only once.
    EXPECT_EQ(Ask(&Request::OpenBoxTileMapItem, box, rewards, Cells(1)), "Fail");
    EXPECT_EQ(Ask(&Request::OpenBoxTileMapItem, box, rewards, Cells(2)), "Success");
    EXPECT_EQ(Ask(&Request::OpenBoxTileMapItem, box, rewards, Cells(2)), "InvalidItemID");
    EXPECT_EQ(MyPlayer().Gold(), 107);
    EXPECT_THAT(ItemsOf("Stone"), SizeIs(2));
}

TEST_F(MapRules, AnItemPaysOnlyAsWhatItIs) {
    const int64_t coin = Place("Coin_L1");
    EXPECT_EQ(Ask(&Request::ConsumeItem, ItemType::TileMapItem, "Coin_L2", coin, {}), "InvalidItemID");
    EXPECT_EQ(Ask(&Request::ConsumeItem, ItemType::TileMapItem, "Coin_L1", coin, {}), "Success");
    EXPECT_EQ(Ask(&Request::ConsumeItem, ItemType::TileMapItem, "Coin_L1", coin, {}), "InvalidInstanceID");
    EXPECT_EQ(Ask(&Request::ConsumeItem, ItemType::TileMapItem, "MashDish", Place("MashDish"), {}), "Success");
    EXPECT_EQ(MyPlayer().Gold(), 116);
    EXPECT_EQ(Health(), 5);
    EXPECT_EQ(Ask(&Request::RemoveEntity, ItemsOf("Rubbish").First()), "Fail");
}

TEST_F(MapRules, ABubbleEmptiesAsFarAsThereAreCells) {
    const auto request = New<RequestBubbleMessage>();
    request->IDs = {"Stone", "Stone", "Bench"};
    Ask(&Request::SetTileMapBubble, request);
    const int64_t bubble = MyInventory().TileMapBubbleItems().Keys().First();
    Ask(&Request::OpenTileMapBubble, bubble, Cells(1));
    // One cell took one of the three items; the other two wait in the bubble, which disappears
    // only when it is empty.
    EXPECT_THAT(MyInventory().TileMapBubbleItems().At(bubble)->TileIDs(), SizeIs(2));
    Ask(&Request::OpenTileMapBubble, bubble, Cells(5));
    EXPECT_EQ(MyInventory().TileMapBubbleItems().Count(), 0);

    const auto placing = New<RequestEntityMessage>();
    placing->IDs = {"Stone", "Bench"};
    placing->EmptyPos = Cells(1);
    Ask(&Request::SetTileMapEntity, placing);
    // Two stones came from the bubble and one from this request. Its single cell went to the first
    // ID, so the bench counted below is the one from the bubble.
    EXPECT_THAT(ItemsOf("Stone"), SizeIs(3));
    EXPECT_THAT(ItemsOf("Bench"), SizeIs(1));
}

TEST_F(MapRules, APackageGrantsWhatItReports) {
    const auto request = New<RequestRewardMessage>();
    request->ItemID = "Nothing";
    EXPECT_EQ(Ask(&Request::GetRewardPackage, request), "Fail");
    request->Type = RewardReplyType::AirdropDesign;
    EXPECT_EQ(Ask(&Request::GetRewardPackage, request), "Fail");

    RewardPackageItemData& package = Edit(Tables().GetRewardPackageItemData("Mixed"));
    package.WeightRewards.Add({77, 1, 2});
    package.RangeRewards = {{"Gold", 10, 11}, {"Banana", 50, 50}};
    package.RatioRewards = {{"Healthy", 1}, {"GoldBag", 1}, {"Diamond", 0}};
    // Makes the extras lead back to an item already granted. The chain must end with one logged
    // error instead of going round without end.
    Edit(Tables().GetCurrencyItemData("Diamond")).Extra = "GoldBag";
    request->ItemID = "Mixed";
    request->Type = RewardReplyType::MessageBox;
    EXPECT_EQ(Ask(&Request::GetRewardPackage, request), "Success");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("its own extra")));
    EXPECT_EQ(MyPlayer().Gold(), 210);
    EXPECT_EQ(MyPlayer().Diamond(), 21);
    EXPECT_EQ(Health(), 1);
    EXPECT_EQ(Bananas(), 20);
    EXPECT_EQ(MyInventory().TileMapItems().Count(), 6) << "The client places map items";
}

TEST_F(MapRules, ALevelThatPaysEcologyPaysOnce) {
    // Reaching level 2 now pays ecology, which raises the value again while that level is being
    // paid: 10 + 30 = 40, enough for level 3. Paying level 2 a second time would add another 30
    // and another 40 gold.
    Edit(Tables().GetEcologyTreeLevelData(2)).Rewards.Add({ItemType::SpecialItem, "Ecology", 30});
    Rules().GMAddEcology(10);
    EXPECT_EQ(MyPlayer().EcologyTreeState()->EcologyValue(), 40);
    EXPECT_EQ(MyPlayer().EcologyTreeState()->EcologyLevel(), 3);
    EXPECT_EQ(MyPlayer().Gold(), 240);
}

TEST_F(MapRules, TheShoppingBoxLosesNothing) {
    for (const Reward& reward : {Reward(ItemType::TileMapItem, "Stone", 3), Reward(ItemType::Currency, "Gold", 30)}) {
        const auto record = New<PoolReawrd>();
        record->SetRewardType(reward.ItemType);
        record->SetReawardID(reward.ItemID);
        record->SetAmount(reward.Amount);
        Ask(&Request::AddDailyMissionShoppingBoxReward, record);
    }
    // The three stones need cells while the gold goes straight to the player, 100 + 30, so four
    // cells are enough.
    Rules().ShoppingBoxReward(Save().FindState()->DailyMissionShoppingBox().Values(), Cells(4));
    EXPECT_THAT(ItemsOf("Stone"), SizeIs(3));
    EXPECT_EQ(MyPlayer().Gold(), 130);
}

} // namespace

} // namespace ostrel
