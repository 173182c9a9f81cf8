/*
 * Loads a small set of data files into the GameDataSet and checks lookups, values worked out
 * during the load, and the response to bad files. Edit replaces text in a file for the current run
 * and therefore has to come before Load, which makes the loader strict and initialises the shared
 * data set. Doubtful rows are expected to leave a warning and a usable set, while a broken table
 * throws an error that names the file and the place.
 */
#include "gamedata/GameDataSet.h"

#include "engine/io/Resources.h"
#include "gamedata/Containers.h"
#include "gamedata/DataLogger.h"
#include "gamedata/DataManager.h"
#include "support/EngineTest.h"

namespace ostrel {

namespace {

using testing::Pair;

struct GameDataSetTest : EngineTest {
    GameDataSetTest() : EngineTest({"fixtures/small-zoo"}) {
        EngineLogger::Settings::Instance().logLevel = LogLevel::Warn;
    }

    /// Changes a file of the fixture for this run.
    static void Edit(std::string_view file, std::string_view from, std::string_view to) {
        const std::string path = Format("Data/Common/{0}", file);
        // Reads whatever is provided now, so a second edit of the same file builds on the first.
        // An absent file makes value() throw.
        const std::string text = Resources::Instance().ReadText(path).value();
        // Guards against an edit that would silently change nothing. A failed assertion leaves
        // only this function, and the calling test goes on.
        ASSERT_THAT(text, HasSubstr(from));
        // Replaces every occurrence, not just the first, so the searched text should be specific
        // enough.
        Resources::Instance().Provide(path, ReplaceAll(text, from, to));
    }

    static const GameDataSet& Load() {
        // Has to precede Init, which reads the files.
        DataManager::Instance().SetStrict(true);
        GameDataSet::Instance().Init();
        return GameDataSet::Instance();
    }
};

TEST_F(GameDataSetTest, EveryTableIsFoundByItsKey) {
    const GameDataSet& data = Load();
    // Makes one lookup per table with a key that the fixture contains. If a row is missing, the
    // check below prints its index in this list, counted from 0, and that tells which lookup
    // failed.
    const List<Value> rows = {data.GetKPIConfig(KPIType::OpenAnteroom),
                              data.GetCurrencyItemData("Gold"),
                              data.GetItem("Exp"),
                              data.GetHeartItemData("heart1"),
                              data.achievementMissionDataDictionary.Get(301),
                              data.GetUnlockMissionData(101),
                              data.GetMainMissionData(1),
                              data.GetDailyMissionData(201),
                              data.GetDailyMissionRewardData("Day1"),
                              data.GetAdvertisementItemData("AdHeart"),
                              data.GetAdvertisementItemData(AdCategory::DailyFreeHeart),
                              data.GetShopItemData("ShopBox"),
                              data.GetShopTypeData(ShopType::GoldShop),
                              data.GetSpecialItemData("Healthy"),
                              data.GetFragmentItemData("Banana"),
                              data.GetRecipeData("MashRecipe"),
                              data.GetFoodData("Mash"),
                              data.GetTileMapItemData("Bench"),
                              data.GetTileMapItemTuringData("Bush_L3"),
                              data.GetPollutionTileMapItemData("Rubbish"),
                              data.GetMaintainTileMapItemData("BrokenBench"),
                              data.GetBoxTileMapItemData("Box"),
                              data.GetRawMaterialTileMapItemData("Coin_L1"),
                              data.GetCollectTileMapItemData("Log"),
                              data.GetCollectFixTileMapItemData("Well"),
                              data.GetPanPreTileMapItemData("ColdStove"),
                              data.GetPanTileMapItemData("Stove"),
                              data.GetCropTileMapItemData("Tree_L1"),
                              data.GetFoodTileMapItemData("MashDish"),
                              data.GetHumanTileMapItemData("Keeper"),
                              data.GetBuildTileMapItemData("Shed"),
                              data.GetAnimalTileMapItemData("Parrot_L1"),
                              data.GetNutritionTileMapItemData("Vitamin"),
                              data.GetLandscapeBuildItemData("Fountain"),
                              data.GetAnteroomItemData("Reception"),
                              data.GetNutritionRoomItemData("Clinic"),
                              data.GetEcologyTreeLevelData(1),
                              data.GetMapFogItemData("Fog_2"),
                              data.GetZooMapDisplayZoneItemData("Aviary"),
                              data.GetZooMapItemData("MapItem_1"),
                              data.GetZooMapDisplayZone("Aviary"),
                              data.GetZooMapFogItemData("Fog_2"),
                              data.GetWorldLvItemData(RewardLineType::Food),
                              data.GetWeightRewardPackage(1001),
                              data.GetRewardPackageItemData("Mixed"),
                              data.GetWorldRewardIDToStr(1002),
                              data.GetHandbookItemData("BushBook"),
                              data.GetHandbookPartData("Bush_L2"),
                              data.GetTreeNode(1),
                              data.GetTreeNodeMission(1),
                              data.GetDialogueData("Welcome"),
                              data.GetDialoguePartData("Welcome_1"),
                              data.GetSpeakerData("Warden"),
                              data.GetNativeSystemMailItemData(1),
                              data.GetMailFriendItemData(1),
                              data.GetFriendMailItemData(11),
                              data.GetFriendMailOptionItemData(21),
                              data.GetNormalTouristData("Walker"),
                              data.GetStoryTouristData("PenFriend")};
    EXPECT_EQ(rows.IndexWhere(&Value::IsNone), -1);
    EXPECT_THAT(TakeWarnings(), ElementsAre());

    // Each lookup returns null, so || runs all three. Only the first two are expected to warn.
    EXPECT_FALSE(data.GetCurrencyItemData("none") || data.GetAdvertisementItemData(AdCategory::None) ||
                 data.GetSpeakerData(""));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Invalid itemID none"), HasSubstr("Invalid AdCategory None")));
}

TEST_F(GameDataSetTest, RowsAreFoundBySearching) {
    const GameDataSet& data = Load();
    // A number is a different search from an ID; 0 finds no row and returns null.
    EXPECT_EQ(data.GetTileMapItemData(2)->ItemID, "Bush_L2");
    EXPECT_FALSE(data.GetTileMapItemData(0));
    EXPECT_EQ(data.GetZooMapDisplayZoneItemData(0)->MissionValue, 1);
    EXPECT_EQ(data.GetTileMapItemBeTuringData("Bush_L1")->ItemID, "Bush_L3");
    EXPECT_EQ(data.GetFoodTileMapItemDataByFoodID("Mash")->ItemID, "MashDish");
    EXPECT_EQ(Cast<IRewardItemData>(data.GetItem("Mash"))->Description, "Mash_Des");
    // A row's limit belongs to it: 60 seconds still cost 1, and 60.5 cost 2. The first pair makes
    // the seconds a double for the whole list.
    for (const auto& [seconds, price] : {std::pair(59.5, 1), {60, 1}, {60.5, 2}, {10000, 5}}) {
        EXPECT_EQ(data.GetAccelerateConsume(seconds)->Consume, price) << seconds;
    }

    const Row<ZooMapItemData> map = data.GetZooMapItemData("MapItem_1");
    EXPECT_EQ(map->GetRandomDisplayPoint("Aviary")->Count(), 5) << "Neighbouring blocks share a point";
    // Both calls fill the same list. It must hold just Meadow in the end, so the failed call may
    // leave nothing behind.
    List<std::string> linked;
    EXPECT_FALSE(map->GetLinkAreas("Nowhere", linked));
    EXPECT_TRUE(map->GetLinkAreas("Promenade", linked));
    EXPECT_THAT(linked, ElementsAre("Meadow"));
}

TEST_F(GameDataSetTest, LoadingWorksOutWhatTheFilesLeaveOut) {
    // The edited list has a blank entry, a full-width comma, spaces and a repeated ID. The parts
    // are still expected to be the three IDs, once each and in order.
    Edit("HandbookItemData", "Bush_L1,Bush_L2,Bush_L3", "Bush_L1, ,Bush_L2\uFF0C Bush_L3,Bush_L1");
    // Closes a new row of 30 seconds at no cost and opens the existing one again. This row is
    // where the free time of 30 checked below comes from.
    Edit("CommonConfig", R"("Time": 5,)", R"("Time": 30, "Consume": 0}, {"Time": 5,)");
    const GameDataSet& data = Load();

    EXPECT_EQ(data.GetMainMissionData(1)->NextMissionID, 2);
    EXPECT_EQ(data.advertiseMissionDictionary.At(1)->AdItemID, "AdHeart");
    EXPECT_EQ(data.FreeAccelerateTime(), 30);
    EXPECT_EQ(data.MaxEcologyTreeValue, 100);
    EXPECT_EQ(data.MaxHealthTreeLevel, 2);
    EXPECT_EQ(data.airdropRewardList.First()->EcologyLevel, 1);
    EXPECT_THAT(data.landscapeAndCombineItemDataList, ElementsAre(Pair("Fountain", "Stone")));
    EXPECT_THAT(data.GetBoxTileMapItemData("Box")->Rewards, ElementsAre(WorldLvReward{1, 3, 3}));
    EXPECT_EQ(data.GetRewardPackageItemData("Mixed")->WordlRewards.First().KeyAt(1), 1002);
    EXPECT_THAT(data.GetHandbookItemData("BushBook")->PartIDs.ToList(), ElementsAre("Bush_L1", "Bush_L2", "Bush_L3"));
    EXPECT_EQ(data.GetHandbookPartData("Bush_L2")->IconName, "Icon_Bush_L2");

    // The result is a pointer and is null for a level without weights, as level 3 shows. Level 2
    // must therefore exist for this dereference.
    const GameDataSet::MergeWeights& weights = *data.GetEcologyCropMergeWeights(2, "Tree_L1");
    EXPECT_THAT(weights.Keys(), ElementsAre("GoldenTree", "Tree_L2"));
    // Keys and values come in the same order, so GoldenTree weighs 5 and Tree_L2 weighs 10.
    EXPECT_THAT(weights.Values(), ElementsAre(5, 10));
    EXPECT_FALSE(data.GetEcologyCropMergeWeights(3, "Tree_L1"));
}

TEST_F(GameDataSetTest, ChainsGoToTheirFirstRootAndACycleEnds) {
    // Bush_L2 can now be reached from both Bush_L1 and Stone. Bush_L3 must keep Bush_L1 as its
    // base, while Stone is a root of its own.
    Edit("TileMapItems", R"("ItemID": "Stone",)", R"("ItemID": "Stone", "MergeItemID": "Bush_L2",)");
    // Coin_L2 now merges into itself. Following the chain has to stop there and report an error
    // instead of running for ever.
    Edit("TileMapItems", R"("ItemID": "Coin_L2",)", R"("ItemID": "Coin_L2", "MergeItemID": "Coin_L2",)");
    const GameDataSet& data = Load();
    for (const auto& [item, base] :
         {std::pair("Bush_L3", "Bush_L1"), {"Stone", "Stone"}, {"Bench", "BrokenBench"}, {"GoldenTree", "Tree_L1"}}) {
        EXPECT_EQ(data.GetTileMapItemData(item)->BaseItemID, base);
    }
    // GoldenTree and Tree_L2 both come from Tree_L1, the item that has merge weights for them.
    EXPECT_EQ(data.GetTileMapItemData("Tree_L2")->SpecialCompositionID, "Tree_L1");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Coin_L1 leads back to Coin_L2")));
}

TEST_F(GameDataSetTest, DoubtfulRowsOnlyWarn) {
    // Stone is now both a currency and a tile map item. The currency is the one that GetItem
    // returns, and the warning names both tables.
    Edit("CurrencyItems", R"("ItemID": "GoldBag")", R"("ItemID": "Stone")");
    Edit("MissionData", R"("PrevMissionID": 2)", R"("PrevMissionID": 99)");
    Edit("EcologyTreeData", R"("Tree_L1")", R"("Weed")");
    // The load runs first, so its warnings are there for the next check, which also fixes their
    // order.
    EXPECT_EQ(Load().GetItem("Stone")->ItemType, ItemType::Currency);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Invalid MainMissionID:[99]"),
                                            HasSubstr("Double key [Stone] In [Currency] and [TileMapItem]"),
                                            HasSubstr("Invalid TileMapItemData ID Weed")));
}

TEST_F(GameDataSetTest, ABadTableStopsTheLoadAndIsNamed) {
    // Each row breaks one file and gives the text that must locate the fault: the repeated key,
    // the path of an unknown field or bad enum value, the line of a syntax error, the number of a
    // null row, or the IDs that do not fit together.
    const struct {
        const char *file, *from, *to, *place;
    } cases[] = {
        {"FragmentItems", R"("ItemID": "Seed")", R"("ItemID": "Banana")", "key Banana"},
        {"FragmentItems", "MaxCount", "MaxCuont", "FragmentItems[0].MaxCuont"},
        {"HeartData", R"("Legend")", R"("Mythic")", "HeartItems[1].PackageType"},
        {"ExpItems", "]", "", "line"},
        {"AirdropItemData", "[", "[null,", "row 0"},
        {"AdvertisementData", R"("AdMissions": [1])", R"("AdMissions": [7])", "AdHeart lists the mission 7"},
        {"EcologyTreeData", "GoldenTree", "Tree_L2", "two weights for Tree_L2"},
        {"CommonConfig", "\n  ]", R"(], "AccelerateConsumes": [])", "no AccelerateConsume row"},
    };
    for (const auto& bad : cases) {
        // Each case has to start from the unedited files and an empty data set, or the damage of
        // the one before would fail this load too.
        Restart();
        Edit(bad.file, bad.from, bad.to);
        const auto naming = testing::AllOf(HasSubstr(Format("Data/Common/{0}", bad.file)), HasSubstr(bad.place));
        // Load is passed as a function, not called, so that the matcher can run it and catch the
        // exception.
        EXPECT_THAT(Load, testing::ThrowsMessage<DataError>(naming));
        // A failed load must not leave a partly filled set that passes for a complete one.
        EXPECT_FALSE(GameDataSet::Instance().Initialized());
    }
}

TEST_F(GameDataSetTest, TheLoaderReadsEachFileOnce) {
    DataManager& files = DataManager::Instance();
    Edit("KPIConfig", "Operation", "Unknown");
    const Ref<KPIContainer> first = files.Load<KPIContainer>(KPIContainer::path);
    // The file is already held as another type, so this request gets null and an error instead of
    // a wrong cast.
    EXPECT_FALSE(files.Load<FoodContainer>(KPIContainer::path));
    // LoadData reads the file anew and returns a separate object, but the one held for Load stays
    // the same, as the next line checks.
    EXPECT_NE(files.LoadData<KPIContainer>(KPIContainer::path), first);
    EXPECT_EQ(files.Load<KPIContainer>(KPIContainer::path), first);
    // The absent file is requested twice and both requests return null, yet only one error is
    // expected for it.
    EXPECT_FALSE(files.Load<KPIContainer>("Common/Absent") || files.Load<KPIContainer>("Common/Absent"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Type not match, loaded=KPIContainer, expected=FoodContainer",
                                          "File Data/Common/Absent is not found."));
}

} // namespace

} // namespace ostrel
