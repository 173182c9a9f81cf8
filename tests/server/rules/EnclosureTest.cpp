/*
 * Plays through the life of one display zone, the Aviary: repairs, animals in its four blocks,
 * feeding, and the visits that pay for it. Each test sends requests through Ask and compares the
 * answer, then looks at the live state or the save. Time matters throughout, as tasks, orders and
 * visits move on only when a test waits, restarts the game later or accelerates them. The steps
 * build on each other, so their order cannot be changed freely.
 */
#include "RulesTest.h"

namespace ostrel {

namespace {

class Enclosure : public RulesTest {
protected:
    int64_t Show(const std::string& itemID, int block) {
        const int64_t animal = Place(itemID);
        EXPECT_EQ(Ask(&Request::EntityToDisplayZone, animal, "Aviary", block), "Success");
        return animal;
    }
    // The default keeper is looked up anew at each call, so it also holds after a restart.
    std::string Send(HumanTaskType type, int block = 1, int64_t keeper = TheKeeper()) {
        return Ask(&Request::StartHumanTask, block, "Aviary", keeper, type);
    }

    static DisplayZoneItem& Aviary() { return *MyState().DisplayZoneItems().At("Aviary"); }
};

TEST_F(Enclosure, ARepairPaysOnceAndHoldsItsKeeperUntilItIsClaimed) {
    EXPECT_EQ(Send(HumanTaskType::FixedDisplayZone), "Success");
    EXPECT_EQ(Ask(&Request::EndFixedDisplayZone, "Aviary"), "Failed");
    // The ten seconds pass while the game is not running, and still count towards the repair.
    RestartGame(TimeSpan::FromSeconds(10));
    EXPECT_EQ(Send(HumanTaskType::FixedDisplayZone, 1, Place("Feeder")), "Fail");
    EXPECT_EQ(Ask(&Request::EndFixedDisplayZone, "Aviary"), "Success");
    EXPECT_EQ(Ask(&Request::EndFixedDisplayZone, "Aviary"), "Failed");

    // Claiming has freed the keeper, so the same one can be sent again; the two claimed repairs
    // make the level of 2 below.
    EXPECT_EQ(Send(HumanTaskType::FixedDisplayZone), "Success");
    EXPECT_EQ(Ask(&Request::AccelerateHumanTask, TheKeeper(), HumanTaskType::FixedDisplayZone), "Success");
    EXPECT_EQ(Ask(&Request::EndFixedDisplayZone, "Aviary"), "Success");
    EXPECT_EQ(Aviary().ExpandLevel(), 2);
    EXPECT_EQ(MyPlayer().Gold(), 110);
    EXPECT_EQ(Health(), 6);
}

TEST_F(Enclosure, AnimalsSwapPlacesAndAnEmptiedBlockOrdersNothing) {
    Grant(ItemType::Recipe, "MashRecipe", 1);
    EXPECT_EQ(Ask(&Request::EntityToDisplayZone, Place("Parrot_L1"), "Aviary", 1), "Failed");
    const int64_t first = Show("Parrot_L3", 2);
    const int64_t second = Show("Parrot_L3", 4);
    // Block 4 is taken, so the two animals change places: second moves to block 2, and its display
    // data must follow.
    Ask(&Request::EntityToDisplayZone, first, "Aviary", 4);
    EXPECT_EQ(Aviary().BlockTwoEntity(), second);
    EXPECT_EQ(Item(second)->DisplayData().intValue, 2);

    const int64_t third = Show("Parrot_L3", 2);
    EXPECT_EQ(Item(second)->TilePos(), Vec2PosInt(4, 4));
    // Two of the three are on display, first in block 4 and third in block 2. The merge uses them
    // up and must empty both blocks; moving an animal to the map then empties block 1. After that
    // only block 3 may hold an animal and receive an order.
    EXPECT_EQ(Ask(&Request::MergeEntity, {first, second, third}, {}, Cells(1)), "Success");
    Ask(&Request::SetEntityPos, Show("Parrot_L3", 1), {2, 2});
    Show("Parrot_L3", 3);
    Wait(60);
    for (const ZoneBlock& block : DisplayZone{&Aviary()}.Blocks()) {
        EXPECT_EQ(block.HasEntity(), block.Number() == 3);
        EXPECT_EQ(block.FeedData().HasOrder(), block.Number() == 3);
    }
}

TEST_F(Enclosure, AFeedingRunsFromOrderToReward) {
    // The two stones need two cells, which is why claiming with Cells(1) fails below and can be
    // repeated with Cells(2).
    Edit(Tables().GetFoodData("Mash")).Rewards.Add({ItemType::TileMapItem, "Stone", 2});
    Grant(ItemType::Recipe, "MashRecipe", 1);
    const int64_t other = Show("Parrot_L3", 2);
    const int64_t parrot = Show("Parrot_L3", 1);
    EXPECT_EQ(Send(HumanTaskType::FeedOrderDoing), "Fail");
    Wait(60);
    EXPECT_EQ(Send(HumanTaskType::FeedOrderDoing), "NotEnoughFrag");
    Grant(ItemType::Fragment, "Banana", 5);
    EXPECT_EQ(Send(HumanTaskType::FeedOrderDoing), "Success");
    EXPECT_EQ(Send(HumanTaskType::Feed), "Fail");
    // One animal with a task under way stops the whole merge. The other must not have left its
    // block by then, so the save is checked too.
    EXPECT_EQ(Ask(&Request::MergeEntity, {other, parrot, Place("Parrot_L3")}, {}, Cells(1)), "Fail");
    EXPECT_EQ(Save().FindState()->DisplayZoneItems().At("Aviary")->BlockTwoEntity(), other);

    for (const char* result : {"Success", "Fail"}) {
        EXPECT_EQ(Ask(&Request::AccelerateHumanTask, TheKeeper(), HumanTaskType::FeedOrderDoing), result);
    }
    EXPECT_EQ(Ask(&Request::EndDisplayZoneBlockFeed, "Aviary", 1, Cells(2)), "Fail");
    EXPECT_EQ(Send(HumanTaskType::Feed), "Success");
    EXPECT_EQ(Send(HumanTaskType::FeedOrderDoing), "Fail");
    EXPECT_EQ(Ask(&Request::EndDisplayZoneBlockFeed, "Aviary", 1, Cells(1)), "Fail");
    EXPECT_EQ(Ask(&Request::EndDisplayZoneBlockFeed, "Aviary", 1, Cells(2)), "Success");
    EXPECT_EQ(Ask(&Request::EndDisplayZoneBlockFeed, "Aviary", 1, Cells(2)), "Fail");
    EXPECT_FALSE(Item(parrot)->IsStatic());
    EXPECT_EQ(MyPlayer().Gold(), 115);
    EXPECT_EQ(Bananas(), 3);
    Wait(60);
    EXPECT_TRUE(Aviary().BlockOneFeedData().HasOrder());
}

TEST_F(Enclosure, ACompleteOneTakesAnimalsForExperienceAndRaisesTheTakings) {
    for (int block = 1; block <= 4; ++block) {
        EXPECT_EQ(Ask(&Request::SetCheckAllDisplayFlag, "Aviary"), "Failed");
        Send(HumanTaskType::FixedDisplayZone);
        Wait(40);
        Ask(&Request::EndFixedDisplayZone, "Aviary");
        Show("Parrot_L4", block);
    }
    EXPECT_EQ(Ask(&Request::SetCheckAllDisplayFlag, "Aviary"), "Success");
    EXPECT_EQ(Ask(&Request::SetEntityPos, Aviary().BlockOneEntity(), {1, 1}), "Fail");
    // Once the zone is complete, a further animal is used up for 10 experience. At 30 the
    // experience stops rising, but the animal is still taken.
    for (const int exp : {10, 20, 30, 30}) {
        EXPECT_FALSE(Item(Show("Parrot_L4", 1)));
        EXPECT_EQ(Aviary().Exp(), exp);
    }
    const int64_t gold = MyPlayer().Gold();
    Ask(&Request::AnteroomOpen, ItemsOf("Reception").First(), 1);
    // That is 2 * 460 = 920. The first opening of a reception pays double, as in the next test,
    // where it brings 800 and later ones 400.
    EXPECT_EQ(MyPlayer().Gold() - gold, 2 * (400 + 20 + 4 * 10));
}

TEST_F(Enclosure, VisitsComeAFewTimesADayWithWaitsBetween) {
    const int64_t reception = ItemsOf("Reception").First();
    const auto open = [&] { return Ask(&Request::AnteroomOpen, reception, 1); };
    EXPECT_EQ(Ask(&Request::AnteroomClose, reception), "Fail");
    EXPECT_EQ(open(), "Success");
    EXPECT_EQ(Ask(&Request::AccelerateAnteroom, reception), "Fail");
    EXPECT_EQ(Ask(&Request::AnteroomClose, reception), "Success");
    EXPECT_EQ(open(), "Fail");
    EXPECT_EQ(Ask(&Request::AccelerateAnteroom, reception), "Success");
    EXPECT_EQ(open(), "Success");
    RestartGame();
    EXPECT_EQ(open(), "Fail");
    Wait(300);
    EXPECT_EQ(open(), "Success");
    // A visit is still open, which alone would give "Fail" as above; the daily limit is therefore
    // checked first.
    EXPECT_EQ(open(), "DailyMaxCount");
    EXPECT_EQ(MyPlayer().Gold(), 100 + 800 + 400 + 400);
    EXPECT_EQ(MyPlayer().Diamond(), 18);
}

} // namespace

} // namespace ostrel
