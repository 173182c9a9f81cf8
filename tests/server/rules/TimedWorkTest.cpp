/*
 * Checks that timed work ends when it is due, pays once and costs what it should. TimedWork offers
 * the steps to start, finish and claim jobs; EveryEnding repeats one check for each way a wait can
 * end, by measuring an outcome before and after. A collecting job that has finished leaves its
 * rewards in a pool until a claim such as EndCollect lays them out in free cells, so finishing and
 * claiming are tested apart. Other tests follow a single item or the heart countdown step by step,
 * where each step relies on the one before.
 */
#include "RulesTest.h"

namespace ostrel {

namespace {

using Job = HumanTaskType;

class TimedWork : public RulesTest {
protected:
    /// Starts and finishes a job, without claiming it.
    void Work(Job type, int64_t target) {
        EXPECT_EQ(StartJob(type, target), "Success");
        // As long as the longest keeper jobs tested here, the 30 seconds of Fix and
        // CombineLandscape.
        Wait(30);
    }
    void Collect(Job type, int64_t target) {
        Work(type, target);
        EXPECT_EQ(Ask(&Request::EndCollect, target, Cells(2)), "Success");
    }
    void Reap(int64_t crop) { EXPECT_EQ(Ask(&Request::ReapCrop, crop, Cells(2)), "Success"); }

    /// Something on which that job can be started.
    int64_t TargetFor(Job type) {
        const Dictionary<Job, std::string> items{{Job::Maintain, "BrokenBench"},
                                                 {Job::Uproot, "Tree_L1"},
                                                 {Job::Collect_1, "Log"},
                                                 {Job::Collect_2, "Well"},
                                                 {Job::Collect_3, "Fountain"},
                                                 {Job::Collect_4, "Clinic"},
                                                 {Job::Fix, "Well"},
                                                 {Job::Clean, "Rubbish"},
                                                 {Job::CombineLandscape, "Fountain"}};
        const int64_t target = Place(items.At(type));
        // Two harvests, with 60 seconds of ripening between them, leave the tree spent and ready
        // to be uprooted.
        if (type == Job::Uproot) {
            Reap(target);
            Wait(60);
            Reap(target);
        } else if (type == Job::Collect_2) {
            // A new well refuses collection until it has been fixed.
            Work(Job::Fix, target);
        } else if (type == Job::Collect_4) {
            // The clinic collects on vitamins, and three fill it.
            for (const int64_t vitamin : PlaceSeveral("Vitamin", 3)) {
                Ask(&Request::NutritionToNutritionRoom, target, vitamin);
            }
        }
        return target;
    }

    // Counts rewards that are earned and not yet claimed. A job that ended twice would add a
    // second entry.
    static int Pooled() { return MyInventory().PoolReawrds().Count(); }
};

// A wait is played through, has a restart at its beginning, passes wholly while the game is
// closed, or is cut short by a speed-up, with or without quitting right after it.
enum class Ending { InTime, AcrossARestart, WhileClosed, SpedUp, SpedUpThenQuit };

class EveryEnding : public TimedWork, public testing::WithParamInterface<Ending> {
protected:
    /// Lets a task that has just begun end in this test's way, and checks that `outcome` goes up by `gain`, once.
    void ExpectEndsOnce(double seconds, const std::function<int()>& outcome, int gain,
                        const std::function<std::string()>& speedUp) {
        // Measured rather than assumed, because earlier cases may have left rewards behind.
        const int before = outcome();
        const Ending ending = GetParam();
        if (ending == Ending::WhileClosed) {
            RestartGame(TimeSpan::FromSeconds(seconds + 1));
        } else if (ending == Ending::SpedUp || ending == Ending::SpedUpThenQuit) {
            EXPECT_EQ(speedUp(), "Success");
            if (ending == Ending::SpedUpThenQuit) {
                // Restarts with no wait in between, so the effect of the speed-up has to survive
                // in the saved game.
                RestartGame();
            }
        } else {
            if (ending == Ending::AcrossARestart) {
                RestartGame();
            }
            Wait(seconds - 1);
            EXPECT_EQ(outcome(), before) << "It ended early";
            Wait(1);
        }
        RunFrames(2);
        EXPECT_EQ(outcome(), before + gain);
        // Two more full terms on each side of a restart give a leftover or reloaded task time to
        // fire again.
        Wait(seconds * 2);
        RestartGame();
        Wait(seconds * 2);
        EXPECT_EQ(outcome(), before + gain) << "It ended again";
    }
};

TEST_P(EveryEnding, EachKeeperJobEndsOnce) {
    struct Case {
        Job type;
        double seconds;
        std::function<int(int64_t target)> outcome;
        int gain = 1;
    };
    const auto pooled = [](int64_t) { return Pooled(); };
    // A keeper at work is static, so this goes from 0 to 1 when the job lets the keeper go. Clean
    // and CombineLandscape are judged by that release.
    const auto freeKeepers = [](int64_t) { return Item(TheKeeper())->IsStatic() ? 0 : 1; };
    const List<Case> cases{
        {Job::Maintain, 20, [](int64_t) { return ItemsOf("Bench").Count(); }},
        {Job::Uproot, 10, pooled},
        {Job::Collect_1, 10, pooled},
        {Job::Collect_2, 10, pooled},
        {Job::Collect_3, 10, pooled},
        {Job::Collect_4, 10, pooled},
        {Job::Fix, 30, [](int64_t well) { return MyInventory().CollectFixTileMapItems().At(well)->Exp(); }, 5},
        {Job::Clean, 5, freeKeepers},
        {Job::CombineLandscape, 30, freeKeepers},
    };
    // Jobs cost hearts, and this test runs nine in a row, besides the repair that TargetFor makes
    // for the well.
    Rules().GMAddHeart(20);
    for (const Case& job : cases) {
        SCOPED_TRACE(EnumName(job.type));
        const int64_t target = TargetFor(job.type);
        ASSERT_EQ(StartJob(job.type, target), "Success");
        const auto speedUp = [&] { return Ask(&Request::AccelerateHumanTask, TheKeeper(), job.type); };
        ExpectEndsOnce(job.seconds, std::bind_front(job.outcome, target), job.gain, speedUp);
        EXPECT_FALSE(Item(TheKeeper())->IsStatic());
    }
}

TEST_P(EveryEnding, ACropRipensOnce) {
    const int64_t crop = Place("Tree_L1");
    // A new tree can be harvested at once; the harvest starts the 60 seconds measured below.
    Reap(crop);
    ExpectEndsOnce(60, Pooled, 1, [&] { return Ask(&Request::AccelerateReapCrop, crop); });
}

TEST_P(EveryEnding, ABuildingRestsOnce) {
    const int64_t fountain = Place("Fountain");
    // Two collections use the fountain up and start its rest of 120 seconds, after which both are
    // back at once, hence the gain of 2.
    Collect(Job::Collect_3, fountain);
    Collect(Job::Collect_3, fountain);
    const auto left = [=] { return MyInventory().LandscapeBuildTileMapItems().At(fountain)->RemainCollect(); };
    const auto speedUp = [&] { return Ask(&Request::AccelerateLandscapeCollectInterval, fountain); };
    ExpectEndsOnce(120, left, 2, speedUp);
    EXPECT_EQ(speedUp(), "Fail");
}

TEST_P(EveryEnding, AnAnimalOrdersOnce) {
    Grant(ItemType::Recipe, "MashRecipe", 1);
    Ask(&Request::EntityToDisplayZone, Place("Parrot_L3"), "Aviary", 2);
    const auto orders = [] { return MyState().DisplayZoneItems().At("Aviary")->BlockTwoFeedData().HasOrder() ? 1 : 0; };
    ExpectEndsOnce(60, orders, 1, [&] { return Ask(&Request::RefreshDisplayZoneBlockRecipeNow, "Aviary", 2); });
}

TEST_P(EveryEnding, AHeartComesBackOnce) {
    // One below the cap of 5, so the refill has a single heart to bring and the long waits
    // afterwards cannot add another.
    Rules().GMSubHeart(1);
    Sync();
    // Hearts cannot be hurried, but the panel's question credits one that the timer is late for.
    ExpectEndsOnce(180, Hearts, 1, [&] {
        clock.Advance(TimeSpan::FromSeconds(181));
        Ask(&Request::GetHeartRefillCountdown);
        return "Success";
    });
}

// The calendar set back while the game runs holds the countdown back neither on the panel nor in fact: the heart whose
// countdown runs out comes, and the next counts a whole interval from then.
TEST_F(TimedWork, AHeartComesWhenItsCountdownRunsOutThoughTheCalendarIsSetBack) {
    TimeSpan shown;
    ClientService::Instance().ReplyHeartRefillCountdownEvent.Add([&](bool, TimeSpan left) { shown = left; });
    const auto countdown = [&] {
        Ask(&Request::GetHeartRefillCountdown);
        return shown.TotalSeconds();
    };
    // Takes 5 hearts down to 2, which leaves room for the three refills below without meeting the
    // cap.
    Rules().GMSubHeart(3);
    Sync();
    int expected = Hearts();
    // 63 of 180 seconds go by, so the first countdown reads about 117. The loop then waits about
    // 115 with no heart, and 3 more to pass the end by a second, which is why the new countdown
    // reads about 179.
    Wait(63);
    for (const TimeSpan back : {TimeSpan::FromSeconds(40), TimeSpan::FromHours(1)}) {
        SCOPED_TRACE(back.ToString());
        const double left = countdown();
        clock.SetNow(clock.Now() - back);
        EXPECT_NEAR(countdown(), left, 1);
        Wait(left - 2);
        EXPECT_EQ(Hearts(), expected);
        Wait(3);
        RunFrames(2);
        EXPECT_EQ(Hearts(), ++expected);
        EXPECT_NEAR(countdown(), 179, 2);
    }
    Wait(176);
    EXPECT_EQ(Hearts(), expected);
    Wait(4);
    RunFrames(2);
    EXPECT_EQ(Hearts(), expected + 1);
}

// Real time alone fills hearts: a calendar turned either way and put right, while the game runs or between launches,
// pays nothing that was not waited for.
TEST_F(TimedWork, ACalendarTurnedAndPutRightPaysNoHeart) {
    const List<std::function<void()>> turns = {
        [&] {
            clock.SetNow(clock.Now() - TimeSpan::FromHours(1));
            // Asking in the middle of the turn makes the rules work with the wrong calendar, which
            // is when a false credit could arise.
            Ask(&Request::GetHeartRefillCountdown);
            Wait(60);
            clock.SetNow(clock.Now() + TimeSpan::FromHours(1));
        },
        [&] {
            clock.SetNow(clock.Now() + TimeSpan::FromHours(1));
            Ask(&Request::GetHeartRefillCountdown);
            Wait(60);
            clock.SetNow(clock.Now() - TimeSpan::FromHours(1));
        },
        [&] {
            // Restart and StartGame are called apart so that the calendar changes between the two
            // launches.
            Restart();
            clock.SetNow(clock.Now() - TimeSpan::FromHours(2));
            StartGame();
            Wait(60);
            Restart();
            clock.SetNow(clock.Now() + TimeSpan::FromHours(2));
            StartGame();
        },
    };
    for (int turn = 0; turn < turns.Count(); ++turn) {
        SCOPED_TRACE(turn);
        // Starting from zero, the waits are 1 + 60 seconds, too short for a heart, and then 120
        // more, 181 in all and just over one interval.
        Rules().GMSubHeart(Hearts());
        Sync();
        Wait(1);
        turns[turn]();
        Ask(&Request::GetHeartRefillCountdown);
        RunFrames(2);
        EXPECT_EQ(Hearts(), 0) << "A minute of real time";
        Wait(120);
        Ask(&Request::GetHeartRefillCountdown);
        EXPECT_EQ(Hearts(), 1) << "The first interval, counted in real time";
    }
}

INSTANTIATE_TEST_SUITE_P(TimedWork, EveryEnding,
                         testing::Values(Ending::InTime, Ending::AcrossARestart, Ending::WhileClosed, Ending::SpedUp,
                                         Ending::SpedUpThenQuit));

TEST_F(TimedWork, ACollectableIsGoneAfterItsLastCollection) {
    const int64_t log = Place("Log");
    EXPECT_EQ(Ask(&Request::EndCollect, log, Cells(2)), "Fail");
    EXPECT_EQ(StartJob(Job::Collect_1, log), "Success");
    EXPECT_EQ(StartJob(Job::Collect_1, Place("Log")), "Busy");
    // Collecting cannot be broken off, unlike the cleaning and maintaining in the tests below.
    EXPECT_EQ(Ask(&Request::StopHumanTask, TheKeeper(), Job::Collect_1), "Fail");
    EXPECT_EQ(Ask(&Request::RemoveEntity, log), "Fail");

    // Due by the calendar, but its task has not run.
    clock.SetNow(clock.Now() + TimeSpan::FromSeconds(11));
    EXPECT_EQ(Ask(&Request::EndCollect, log, Cells(2)), "Fail");
    EXPECT_EQ(StartJob(Job::Collect_1, log, Place("Feeder")), "Fail");
    Wait(10);
    // Each claim offers a single cell, so the pool of one job is paid out in two steps, from 3
    // bushes to 4 and then 5.
    for (const int bushes : {4, 5}) {
        EXPECT_EQ(Ask(&Request::EndCollect, log, Cells(1)), "Success");
        EXPECT_THAT(ItemsOf("Bush_L1"), SizeIs(bushes));
    }
    Rules().GMSubHeart(3);
    EXPECT_EQ(StartJob(Job::Collect_1, log), "NotEnoughHeart");
    // One more heart turns the refusal into a start, and the job spends the last of them.
    Rules().GMAddHeart(1);
    Collect(Job::Collect_1, log);
    EXPECT_EQ(Hearts(), 0);
    EXPECT_FALSE(Item(log));
    EXPECT_EQ(Pooled(), 0);
}

TEST_F(TimedWork, ASourceWearsOutAndIsMended) {
    const int64_t well = Place("Well");
    EXPECT_EQ(StartJob(Job::Collect_2, well), "Fail");
    // A repair adds 5 up to a ceiling of 10. Each one is good for two collections, and another is
    // refused while those are still to come.
    for (const int exp : {5, 10, 10}) {
        Work(Job::Fix, well);
        EXPECT_EQ(MyInventory().CollectFixTileMapItems().At(well)->Exp(), exp);
        EXPECT_EQ(StartJob(Job::Fix, well), "Fail");
        Rules().GMAddHeart(2);
        Collect(Job::Collect_2, well);
        Collect(Job::Collect_2, well);
    }
    EXPECT_THAT(ItemsOf("Bush_L1"), SizeIs(3 + 3 * 2));
    EXPECT_GE(ItemsOf("Coin_L1").Count(), 3);
}

TEST_F(TimedWork, RubbishPaysForEachFinishedCleaning) {
    const int64_t rubbish = ItemsOf("Rubbish").First();
    const auto claim = [&] { return Ask(&Request::EndCleanPollution, rubbish, {}); };
    StartJob(Job::Clean, rubbish);
    EXPECT_EQ(claim(), "Fail");
    EXPECT_EQ(Ask(&Request::StopHumanTask, TheKeeper(), Job::Clean), "Success");
    EXPECT_TRUE(Item(rubbish)->IsStatic());
    // Longer than the 5 seconds a cleaning takes: the stopped job must not finish after all.
    Wait(10);
    EXPECT_EQ(claim(), "Fail");

    Work(Job::Clean, rubbish);
    EXPECT_EQ(claim(), "Success");
    EXPECT_EQ(claim(), "Fail");
    Work(Job::Clean, rubbish);
    EXPECT_EQ(claim(), "Success");
    // The two finished cleanings pay 3 and 4 health; the stopped one pays nothing.
    EXPECT_EQ(Health(), 3 + 4);
    // Three starts cost 1, 1 and 2 hearts, so the stopped job gives none back.
    EXPECT_EQ(Hearts(), 5 - 1 - 1 - 2);
    EXPECT_EQ(Item(ItemsOf("Bush_L1").FirstWhere([](int64_t id) { return Item(id)->TilePos().y == 7; }))->CreateType(),
              TileCreateType::CleanPollution);
}

TEST_F(TimedWork, AStoppedJobNeverEndsAndAnItemUnderWorkStays) {
    Edit(Tables().GetTileMapItemData("BrokenBench")).Obstacle = true;
    // Gives the benches something to merge into, so that the refusal below comes from the work on
    // one of them.
    Edit(Tables().GetTileMapItemData("BrokenBench")).MergeItemID = "Bench";
    const IdSet benches = PlaceSeveral("BrokenBench", 3);
    StartJob(Job::Maintain, benches->First());
    EXPECT_EQ(StartJob(Job::Maintain, benches->First(), Place("Feeder")), "Fail");
    EXPECT_EQ(Ask(&Request::MergeEntity, benches, {}, Cells(1)), "Fail");
    EXPECT_EQ(Ask(&Request::StopHumanTask, TheKeeper(), Job::Maintain), "Success");
    Wait(30);
    EXPECT_TRUE(Item(benches->First())->IsStatic());
    EXPECT_FALSE(Item(TheKeeper())->IsStatic());
}

TEST_F(TimedWork, ASpeedUpCostsByTheTimeLeft) {
    const int64_t crop = Place("Tree_L1");
    Edit(Tables().GetCropTileMapItemData("Tree_L1")).ReapInterval = 9000;
    Edit(Tables().GetAccelerateConsume(9000)).Consume = 21;
    Reap(crop);
    EXPECT_EQ(Ask(&Request::AccelerateReapCrop, crop), "NotEnoughRuble");
    // With 61 seconds left the price is down to 2 diamonds, 20 - 18, from the 21 that the player
    // could not pay.
    Wait(9000 - 61);
    EXPECT_EQ(Ask(&Request::AccelerateReapCrop, crop), "Success");
    EXPECT_EQ(MyPlayer().Diamond(), 18);
    RunFrames();
    Reap(crop);
    EXPECT_EQ(Ask(&Request::AccelerateReapCrop, crop), "Fail");
}

TEST_F(TimedWork, ASpentCropIsUprooted) {
    const int64_t crop = TargetFor(Job::Uproot);
    EXPECT_EQ(Ask(&Request::ReapCrop, crop, Cells(2)), "Fail");
    EXPECT_EQ(Ask(&Request::UprootCrop, crop, Cells(1)), "Fail");
    Work(Job::Uproot, crop);
    EXPECT_EQ(StartJob(Job::Uproot, crop), "Fail");

    // A pool that names what is not there still pays the rest.
    CropTileMapItem& saved = *Save().FindInventory()->CropTileMapItems().At(crop);
    // A pool is a list of ids joined by underscores; this puts an unknown id and a word that is no
    // number in front of the real ones.
    saved.SetRewardsPool("12_oops_" + saved.RewardsPool());
    // With no free cell the reward cannot be laid out, so the crop stays and can be claimed again.
    Ask(&Request::UprootCrop, crop, {});
    EXPECT_TRUE(Item(crop));
    Ask(&Request::UprootCrop, crop, Cells(1));
    EXPECT_FALSE(Item(crop));
    EXPECT_THAT(ItemsOf("Coin_L1"), SizeIs(1));
}

TEST_F(TimedWork, ABuildingIsAssembledAndThenGrowsOnDishes) {
    const int64_t fountain = Place("Fountain");
    const auto feed = [&](const char* itemID) { return Ask(&Request::LandscapeBuildEat, fountain, Place(itemID)); };
    EXPECT_EQ(feed("MashDish"), "Fail");
    // Four stones are all it takes, and dishes are refused until the building has been assembled.
    for (const char* result : {"Success", "Success", "Success", "Success", "Fail"}) {
        EXPECT_EQ(feed("Stone"), result);
    }
    EXPECT_EQ(feed("MashDish"), "Fail");
    Work(Job::CombineLandscape, fountain);
    EXPECT_EQ(StartJob(Job::CombineLandscape, fountain), "Fail");
    for (int dish = 0; dish < 7; ++dish) {
        EXPECT_EQ(feed("MashDish"), "Success");
    }
    // Past the last level, and with a package for the first collection only.
    Edit(Tables().GetLandscapeBuildItemData("Fountain")).CollectPackageRewards.valueList = {{"Coins"}, {"Bushes"}};
    Collect(Job::Collect_3, fountain);
    Collect(Job::Collect_3, fountain);
    // Both collections take the last entry of the list: 3 opening bushes plus 2, and no coin.
    EXPECT_THAT(ItemsOf("Bush_L1"), SizeIs(5));
    EXPECT_THAT(ItemsOf("Coin_L1"), SizeIs(0));
}

TEST_F(TimedWork, TheNutritionRoomEmptiesAfterItsCollections) {
    const int64_t clinic = TargetFor(Job::Collect_4);
    const int64_t spare = Place("Vitamin");
    // Filled with three vitamins, the room takes no more until three collections have used them
    // up.
    for (int collection = 0; collection < 3; ++collection) {
        EXPECT_EQ(Ask(&Request::NutritionToNutritionRoom, clinic, spare), "Fail");
        Collect(Job::Collect_4, clinic);
    }
    EXPECT_EQ(StartJob(Job::Collect_4, clinic), "Fail");
    EXPECT_EQ(Ask(&Request::NutritionToNutritionRoom, clinic, spare), "Success");
}

TEST_F(TimedWork, APanCooksEachOrderOnce) {
    const int64_t pan = Place("Stove");
    const auto order = [=] { return std::string(MyInventory().PanTileMapItems().At(pan)->RecipeID()); };
    Wait(60);
    Grant(ItemType::Recipe, "MashRecipe", 1);
    EXPECT_EQ(order(), "");
    // Now that a recipe is known, the pan gets an order by itself within these 10 seconds. What
    // stops the start below is the lack of bananas, not of an order.
    Wait(10);
    EXPECT_EQ(Ask(&Request::AcceleratePanOrder, pan), "Fail");
    EXPECT_EQ(Ask(&Request::StartPanOrder, pan), "NotEnoughFrag");
    Grant(ItemType::Fragment, "Banana", 6);

    const List<std::function<void()>> endings{[&] { Wait(30); }, [&] { RestartGame(TimeSpan::FromSeconds(30)); },
                                              [&] { Ask(&Request::AcceleratePanOrder, pan); }};
    // The order ends by waiting, while the game is closed, or by a speed-up. Each round must give
    // one dish and leave the pan ready for a new order.
    for (const auto& finish : endings) {
        EXPECT_EQ(Ask(&Request::StartPanOrder, pan), "Success");
        EXPECT_EQ(Ask(&Request::StartPanOrder, pan), "Fail");
        EXPECT_EQ(Ask(&Request::EndPanOrder, pan, {1, 1}), "Fail");
        finish();
        EXPECT_EQ(Ask(&Request::EndPanOrder, pan, {1, 1}), "Success");
        EXPECT_EQ(Ask(&Request::EndPanOrder, pan, {1, 1}), "Fail");
        RestartGame();
        Wait(10);
        EXPECT_EQ(order(), "MashRecipe");
    }
    EXPECT_THAT(ItemsOf("MashDish"), SizeIs(3));
    // Six bananas over three orders make 2 each, so the refused second starts took none.
    EXPECT_EQ(Bananas(), 0);
    EXPECT_EQ(MyPlayer().Diamond(), 19);
}

} // namespace

} // namespace ostrel
