/*
 * Holds the loaded tables of the game in one service and offers typed look-ups over them. Init
 * fills the whole object at once, and after that other code asks for rows by ID, number or enum
 * value, or walks a public table itself. Some row types are kept in more than one table, under
 * different keys or for different uses. The searches by mission value, food or time depend on the
 * order of the entries in a table. Results may be null, so callers test them before use.
 */
#pragma once

#include "engine/core/Application.h"
#include "gamedata/rows/FoodRows.h"
#include "gamedata/rows/ItemRows.h"
#include "gamedata/rows/MapItemRows.h"
#include "gamedata/rows/MapLayoutRows.h"
#include "gamedata/rows/MissionRows.h"
#include "gamedata/rows/RewardRows.h"
#include "gamedata/rows/ShopRows.h"
#include "gamedata/rows/StoryRows.h"
#include "gamedata/rows/TreeRows.h"

namespace ostrel {

/// Every static table of the game, loaded once by `Init` and only read from then on.
class GameDataSet : public Service<GameDataSet> {
public:
    /// Walks in the order of the file.
    template <class T, class Key = std::string>
    using Table = Dictionary<Key, Row<T>>;
    /// From each possible result of a merge to its weight.
    using MergeWeights = Dictionary<std::string, int>;

    /// Does nothing once it has succeeded. Throws `DataError`, naming the file and the row.
    void Init();
    // Stays false when loading throws, since Init sets the flag as its last step.
    bool Initialized() const { return initialized; }

    /// Finishing at once is free when no more than these seconds remain.
    int FreeAccelerateTime() const { return freeAccelerateTime; }
    // Call it after Init, which on its first success replaces the whole object and with it a value
    // set here earlier. Later calls of Init leave the value alone.
    void SetFreeAccelerateTime(int seconds) { freeAccelerateTime = seconds; }

    // For a key that is absent these warn and give null.
    Row<IItemData> GetItem(std::string_view itemID) const;
    // A typed look-up searches the table of one kind, so an ID of another kind gives null here
    // even though GetItem may know it.
    Row<CurrencyItemData> GetCurrencyItemData(std::string_view itemID) const;
    Row<FragmentItemData> GetFragmentItemData(std::string_view itemID) const;
    Row<SpecialItemData> GetSpecialItemData(std::string_view itemID) const;
    Row<HeartItemData> GetHeartItemData(std::string_view itemID) const;
    Row<ShopItemData> GetShopItemData(std::string_view itemID) const;
    // An exception to the warning: an unknown type gives null and logs nothing.
    Row<ShopTypeData> GetShopTypeData(ShopType type) const;
    Row<AdvertisementItem> GetAdvertisementItemData(AdCategory category) const;
    // Gives the same row type as the overload above, but from the table keyed by ID. The type of
    // the argument chooses between the two.
    Row<AdvertisementItem> GetAdvertisementItemData(std::string_view itemID) const;
    Row<RewardPackageItemData> GetRewardPackageItemData(std::string_view itemID) const;
    Row<WorldRewardIDToStr> GetWorldRewardIDToStr(int64_t rewardID) const;
    // Weighted packages have numeric IDs and a table of their own; the text IDs of
    // GetRewardPackageItemData do not apply here.
    Row<WeightRewardPackageItemData> GetWeightRewardPackage(int64_t rewardID) const;
    Row<WorldLvItemData> GetWorldLvItemData(RewardLineType type) const;
    Row<KPIConfig> GetKPIConfig(KPIType type) const;
    Row<MissionItemData> GetUnlockMissionData(int missionID) const;
    Row<MainMissionItemData> GetMainMissionData(int missionID) const;
    Row<DailyMissionData> GetDailyMissionData(int missionID) const;
    Row<DailyTotalRewardData> GetDailyMissionRewardData(std::string_view itemID) const;
    Row<EcologyTreeLevelData> GetEcologyTreeLevelData(int level) const;
    Row<TreeNode> GetTreeNode(int nodeID) const;
    Row<NodeMission> GetTreeNodeMission(int missionID) const;
    Row<RecipeData> GetRecipeData(std::string_view itemID) const;
    Row<FoodData> GetFoodData(std::string_view itemID) const;
    Row<TileMapItemData> GetTileMapItemData(std::string_view itemID) const;
    Row<TileMapItemTuringData> GetTileMapItemTuringData(std::string_view itemID) const;
    Row<PollutionTileMapItemData> GetPollutionTileMapItemData(std::string_view itemID) const;
    Row<MaintainTileMapItemData> GetMaintainTileMapItemData(std::string_view itemID) const;
    Row<BoxTileMapItemData> GetBoxTileMapItemData(std::string_view itemID) const;
    Row<RawMaterialTileMapItemData> GetRawMaterialTileMapItemData(std::string_view itemID) const;
    Row<CollectTileMapItemData> GetCollectTileMapItemData(std::string_view itemID) const;
    Row<CollectFixTileMapItemData> GetCollectFixTileMapItemData(std::string_view itemID) const;
    Row<PanPreTileMapItemData> GetPanPreTileMapItemData(std::string_view itemID) const;
    Row<PanTileMapItemData> GetPanTileMapItemData(std::string_view itemID) const;
    Row<CropTileMapItemData> GetCropTileMapItemData(std::string_view itemID) const;
    Row<FoodTileMapItemData> GetFoodTileMapItemData(std::string_view itemID) const;
    Row<HumanTileMapItemData> GetHumanTileMapItemData(std::string_view itemID) const;
    Row<BuildTileMapItemData> GetBuildTileMapItemData(std::string_view itemID) const;
    Row<AnimalTileMapItemData> GetAnimalTileMapItemData(std::string_view itemID) const;
    Row<NutritionTileMapItemData> GetNutritionTileMapItemData(std::string_view itemID) const;
    // Landscapes, anterooms and nutrition rooms have tables apart from the one for buildings on
    // the map, and GetBuildTileMapItemData does not look in them.
    Row<LandscapeBuildItemData> GetLandscapeBuildItemData(std::string_view itemID) const;
    Row<AnteroomItemData> GetAnteroomItemData(std::string_view itemID) const;
    Row<NutritionRoomItemData> GetNutritionRoomItemData(std::string_view itemID) const;
    Row<ZooMapItemData> GetZooMapItemData(std::string_view itemID) const;
    Row<ZooMapDisplayZone> GetZooMapDisplayZone(std::string_view itemID) const;
    Row<ZooMapDisplayZoneItemData> GetZooMapDisplayZoneItemData(std::string_view itemID) const;
    // Fog has two tables with separate row types: this one and that of GetMapFogItemData below.
    // Neither look-up tries the other table, so choose by the row type that is needed.
    Row<ZooMapFogItemData> GetZooMapFogItemData(std::string_view itemID) const;
    Row<MapFogItemData> GetMapFogItemData(std::string_view itemID) const;
    Row<HandbookItemData> GetHandbookItemData(std::string_view itemID) const;
    Row<HandbookPartItemData> GetHandbookPartData(std::string_view itemID) const;
    Row<DialogueData> GetDialogueData(std::string_view itemID) const;
    Row<DialoguePartData> GetDialoguePartData(std::string_view itemID) const;
    Row<SpeakerData> GetSpeakerData(std::string_view itemID) const;
    Row<NativeSystemMailItemData> GetNativeSystemMailItemData(int mailID) const;
    Row<MailFriendItemData> GetMailFriendItemData(int friendID) const;
    Row<FriendMailItemData> GetFriendMailItemData(int mailID) const;
    Row<FriendMailOptionItemData> GetFriendMailOptionItemData(int optionID) const;
    Row<NormalTouristData> GetNormalTouristData(std::string_view itemID) const;
    Row<StoryTouristData> GetStoryTouristData(std::string_view itemID) const;

    // These search for the first row that fits, and give null without a warning.
    Row<TileMapItemData> GetTileMapItemData(int missionValue) const;
    /// 0 stands for the first enclosure.
    Row<ZooMapDisplayZoneItemData> GetZooMapDisplayZoneItemData(int missionValue) const;
    Row<TileMapItemTuringData> GetTileMapItemBeTuringData(std::string_view itemID) const;
    Row<FoodTileMapItemData> GetFoodTileMapItemDataByFoodID(std::string_view foodID) const;
    // Gives a plain pointer into the table, unlike the Row results: it must not be deleted, and it
    // is valid while the table is neither changed nor replaced.
    const MergeWeights* GetEcologyCropMergeWeights(int level, std::string_view itemID) const;
    /// The first price that covers the remaining seconds, or else the last.
    Row<AccelerateConsume> GetAccelerateConsume(double time) const;

    /// Appends the entries of a text such as "1001:1:5:2;1002:3:3:1".
    static void RewardToList(std::string_view text, List<WorldLvReward>& rewards);
    /// Turns a column of amounts such as "1.5B" into numbers. `source` may be null.
    static void ConvertGold(const ObjectListDataColumn<std::string>* source, ListDataColumn<double>& target);

    /// Currencies, experience, hearts, special items, fragments, recipes, foods and map items; the first of an ID wins.
    Table<IItemData> totalItemDataDictionary;

    // Reading this table or those below directly skips the warnings of the look-ups above.
    Table<KPIConfig, KPIType> kpiConfigDictionary;
    Table<CurrencyItemData> currencyItemDataDictionary;
    // No typed look-up above reads this table. Experience items are also part of the combined
    // table, where GetItem looks.
    Table<ExpItemData> expItemDataDictionary;
    Table<HeartItemData> heartDataDictionary;

    // Has the row type of the unlock missions in the next table but is keyed separately, so one
    // number may stand in both and mean different missions.
    Table<MissionItemData, int> achievementMissionDataDictionary;
    Table<MissionItemData, int> unlockMissionDictionary;
    Table<MainMissionItemData, int> mainMissionDictionary;
    Table<DailyMissionData, int> dailyMissionDataDictionary;
    Table<DailyTotalRewardData> dailyTotalRewardDictionary;
    // A sequence to walk by position, where the dictionary above answers by ID.
    List<Row<DailyTotalRewardData>> dailyTotalRewardList;

    Table<AdvertiseMissionData, int> advertiseMissionDictionary;
    Table<AdvertisementItem> advertisementItemDictionary;
    // A key holds one row, so when several advertisements share a category, at most one of them
    // can be found here; the table by ID has room for them all.
    Table<AdvertisementItem, AdCategory> advertisementItemCategoryDictionary;
    Table<ShopItemData> shopItemDataDictionary;
    Table<ShopTypeData, ShopType> shopTypeDataDictionary;

    Table<SpecialItemData> specialItemDataDictionary;
    Table<FragmentItemData> fragmentItemDataDictionary;
    // No look-up above covers the health levels, so an absent level has to be dealt with where
    // this table is read.
    Table<HealthTreeLevelData, int> healthTreeLevelDataDictionary;
    Table<RecipeData> recipeDataDictionary;
    Table<FoodData> foodDataDictionary;

    // Read in two ways: by ID, and by a walk that stops at the first row with a given
    // MissionValue. Reordering the rows can change the second answer when a value occurs twice.
    Table<TileMapItemData> normalTileMapItemDataDictionary;
    Table<TileMapItemTuringData> tileMapItemTuringDataDictionary;
    Table<PollutionTileMapItemData> pollutionTileMapItemDataDictionary;
    Table<MaintainTileMapItemData> maintainTileMapItemDataDictionary;
    Table<BoxTileMapItemData> boxTileMapItemDataDictionary;
    Table<RawMaterialTileMapItemData> rawMaterialTileMapItemDataDictionary;
    Table<CollectTileMapItemData> collectTileMapItemDataDictionary;
    Table<CollectFixTileMapItemData> collectFixTileMapItemDataDictionary;
    Table<PanPreTileMapItemData> panPreTileMapItemDataDictionary;
    Table<PanTileMapItemData> panTileMapItemDataDictionary;
    Table<CropTileMapItemData> cropTileMapItemDataDictionary;
    // The search by FoodID walks this table too, so the order of the dishes matters when two share
    // a food.
    Table<FoodTileMapItemData> foodTileMapItemDataDictionary;
    Table<HumanTileMapItemData> humanTileMapItemDataDictionary;
    Table<BuildTileMapItemData> buildTileMapItemDataDictionary;
    Table<AnimalTileMapItemData> animalTileMapItemDataDictionary;
    Table<NutritionTileMapItemData> nutritionTileMapItemDataDictionary;
    Table<LandscapeBuildItemData> landscapeBuildItemDataDictionary;
    Table<AnteroomItemData> anteroomItemDataDictionary;
    Table<NutritionRoomItemData> nutritionRoomItemDataDictionary;

    Table<EcologyTreeLevelData, int> ecologyTreeLevelDataDictionary;
    Table<MapFogItemData> mapFogItemDataDictionary;
    // The first row is special: it answers a mission value of 0, so putting another row ahead of
    // it changes that result.
    Table<ZooMapDisplayZoneItemData> zooMapDisplayZoneItemDataDictionary;
    Table<ZooMapItemData> zooMapItemDataDictionary;
    Table<ZooMapDisplayZone> zooMapDisplayZoneDictionary;
    Table<ZooMapFogItemData> zooMapFogItemDataDictionary;
    // Keyed by seconds, which must rise from entry to entry. If 600 stood before 60,
    // GetAccelerateConsume(30) would stop at 600 and give that price.
    Table<AccelerateConsume, int> accelerateConsumeDictionary;

    Table<WorldLvItemData, RewardLineType> WorldLvItemDataDictionary;
    Table<WeightRewardPackageItemData, int64_t> weightRewardPackageDictionary;
    Table<RewardPackageItemData> rewardPackageDictionary;
    Table<WorldRewardIDToStr, int64_t> worldRewardIDToStrDictionary;
    List<Row<AirdropRewardData>> airdropRewardList; // By rising ecology level.

    Table<HandbookItemData> handbookItemDataDictionary;
    Table<HandbookPartItemData> handbookPartDictionary;
    Table<TreeNode, int> treeNodeDictionary;
    Table<NodeMission, int> treeNodeMissionDictionary;

    Table<DialogueData> dialogueDataDictionary;
    Table<DialoguePartData> dialoguePartDictionary;
    Table<SpeakerData> SpeakerDataDictionary;
    Table<NativeSystemMailItemData, int> nativeSystemMailItemDataDictionary;
    Table<MailFriendItemData, int> mailFriendItemDataDictionary;
    Table<FriendMailItemData, int> friendMailItemDataDictionary;
    Table<FriendMailOptionItemData, int> friendMailOptionItemDataDictionary;
    Table<NormalTouristData> normalTouristDataDictionary;
    Table<StoryTouristData> storyTouristDataDictionary;

    // These four are 0 until Init replaces them together with the tables, so reading them earlier
    // gives 0 whatever the data files hold.
    int MaxHealthTreeLevel = 0;
    int MaxHealthTreeValue = 0;
    int MaxEcologyTreeLevel = 0;
    int MaxEcologyTreeValue = 0;
    /// By ecology level, then by crop.
    Dictionary<int, Dictionary<std::string, MergeWeights>> ecologyCropMergeDataDictionary;
    /// Each landscape building with the piece that it is made of.
    List<std::pair<std::string, std::string>> landscapeAndCombineItemDataList;

private:
    // Starts at the largest int, so until a limit is set, finishing at once counts as free for
    // every wait that fits in an int.
    int freeAccelerateTime = std::numeric_limits<int>::max();
    // Keeps Init from loading twice. A second load would replace the tables, and with them what
    // GetEcologyCropMergeWeights points into.
    bool initialized = false;
};

} // namespace ostrel
