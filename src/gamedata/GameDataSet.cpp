/*
 * Answers look-ups in the loaded tables. Look-ups by key mostly go through one helper that logs a
 * warning for an absent key, and searches by another property walk a table in order and stay
 * silent. They read what Init puts in place with a single assignment, so on a set that has not
 * been filled they give null. Two static helpers at the end turn texts from the tables into
 * rewards and numbers and leave the loaded data alone.
 */
#include "gamedata/GameDataSet.h"

#include "gamedata/DataLogger.h"
#include "gamedata/GoldNumberJsonConverter.h"
#include "gamedata/RewardText.h"
#include "gamedata/TableLoader.h"

namespace ostrel {

namespace {

// Looks up one key and passes the result on even when it is null, so callers must test what they
// get. `warning` is a format string whose {0} takes the key: with "Invalid ID {0}" and the key
// 1001 the log reads "Invalid ID 1001".
template <class Table>
typename Table::Mapped Find(const Table& table, typename Table::Lookup key, std::string_view warning) {
    typename Table::Mapped row = table.Get(key);
    if (!row) {
        dataLogger.Warn(warning, key);
    }
    return row;
}

// Walks the table from its first entry and stops at the first row that passes, so when several
// pass, their order decides. The cost grows with the table, unlike a look-up by key. Rows are
// dereferenced for the test, so a table searched this way must hold no null rows.
template <class Table, class Test>
typename Table::Mapped FirstRow(const Table& table, Test test) {
    for (const auto& [key, row] : table) {
        if (test(*row)) {
            return row;
        }
    }
    return nullptr;
}

} // namespace

// When loading throws, the assignment is not reached: the tables keep their former contents,
// `initialized` stays false and a later call tries again.
void GameDataSet::Init() {
    if (!initialized) {
        *this = LoadData();
        // Must follow the assignment, which overwrites this flag along with the other members.
        initialized = true;
    }
}

// Works on the combined table, so an ID can be looked up without knowing what kind of item it
// names. The price is that the row comes back as the common IItemData; the typed look-ups below
// give the concrete row.
Row<IItemData> GameDataSet::GetItem(std::string_view itemID) const {
    return Find(totalItemDataDictionary, itemID, "Invalid ID {0}");
}

Row<CurrencyItemData> GameDataSet::GetCurrencyItemData(std::string_view itemID) const {
    return Find(currencyItemDataDictionary, itemID, "Invalid itemID {0}");
}

Row<FragmentItemData> GameDataSet::GetFragmentItemData(std::string_view itemID) const {
    return Find(fragmentItemDataDictionary, itemID, "Invalid itemID {0}");
}

Row<SpecialItemData> GameDataSet::GetSpecialItemData(std::string_view itemID) const {
    return Find(specialItemDataDictionary, itemID, "Invalid itemID {0}");
}

Row<HeartItemData> GameDataSet::GetHeartItemData(std::string_view itemID) const {
    return Find(heartDataDictionary, itemID, "Invalid Heart ID {0}");
}

Row<ShopItemData> GameDataSet::GetShopItemData(std::string_view itemID) const {
    return Find(shopItemDataDictionary, itemID, "Invalid ShopItem ID {0}");
}

Row<ShopTypeData> GameDataSet::GetShopTypeData(ShopType type) const {
    return shopTypeDataDictionary.Get(type);
}

Row<AdvertisementItem> GameDataSet::GetAdvertisementItemData(AdCategory category) const {
    return Find(advertisementItemCategoryDictionary, category, "Invalid AdCategory {0}");
}

Row<AdvertisementItem> GameDataSet::GetAdvertisementItemData(std::string_view itemID) const {
    return Find(advertisementItemDictionary, itemID, "Invalid itemID {0}");
}

Row<RewardPackageItemData> GameDataSet::GetRewardPackageItemData(std::string_view itemID) const {
    return Find(rewardPackageDictionary, itemID, "Invalid RewardPackageItemData ID {0}");
}

Row<WorldRewardIDToStr> GameDataSet::GetWorldRewardIDToStr(int64_t rewardID) const {
    return Find(worldRewardIDToStrDictionary, rewardID, "Invalid GetWorldRewardIDToStr ID {0}");
}

Row<WeightRewardPackageItemData> GameDataSet::GetWeightRewardPackage(int64_t rewardID) const {
    return Find(weightRewardPackageDictionary, rewardID, "Invalid GetWeightRewardPackage ID {0}");
}

Row<WorldLvItemData> GameDataSet::GetWorldLvItemData(RewardLineType type) const {
    return Find(WorldLvItemDataDictionary, type, "Invalid GetWorldLvItemData ID {0}");
}

Row<KPIConfig> GameDataSet::GetKPIConfig(KPIType type) const {
    return Find(kpiConfigDictionary, type, "Invalid kpi type {0}");
}

// Sees the unlock missions alone. Achievement missions share the row type but sit in a table of
// their own, so a number found only there warns and gives null here.
Row<MissionItemData> GameDataSet::GetUnlockMissionData(int missionID) const {
    return Find(unlockMissionDictionary, missionID, "Invalid mission ID {0}");
}

Row<MainMissionItemData> GameDataSet::GetMainMissionData(int missionID) const {
    return Find(mainMissionDictionary, missionID, "Invalid MainMissionID {0}");
}

Row<DailyMissionData> GameDataSet::GetDailyMissionData(int missionID) const {
    return Find(dailyMissionDataDictionary, missionID, "Invalid mission ID {0}");
}

Row<DailyTotalRewardData> GameDataSet::GetDailyMissionRewardData(std::string_view itemID) const {
    return Find(dailyTotalRewardDictionary, itemID, "Invalid DailyTotalRewardData ID {0}");
}

Row<EcologyTreeLevelData> GameDataSet::GetEcologyTreeLevelData(int level) const {
    return Find(ecologyTreeLevelDataDictionary, level, "Invalid Ecology Level {0}");
}

Row<TreeNode> GameDataSet::GetTreeNode(int nodeID) const {
    return Find(treeNodeDictionary, nodeID, "Invalid tree node mission id {0}");
}

Row<NodeMission> GameDataSet::GetTreeNodeMission(int missionID) const {
    return Find(treeNodeMissionDictionary, missionID, "Invalid tree node mission id {0}");
}

Row<RecipeData> GameDataSet::GetRecipeData(std::string_view itemID) const {
    return Find(recipeDataDictionary, itemID, "Invalid RecipeData ID {0}");
}

Row<FoodData> GameDataSet::GetFoodData(std::string_view itemID) const {
    return Find(foodDataDictionary, itemID, "Invalid FoodData ID {0}");
}

// Covers the normal table. Map items with a row type of their own, such as boxes or crops, have
// their look-ups below.
Row<TileMapItemData> GameDataSet::GetTileMapItemData(std::string_view itemID) const {
    return Find(normalTileMapItemDataDictionary, itemID, "Invalid TileMapItemData ID {0}");
}

Row<TileMapItemTuringData> GameDataSet::GetTileMapItemTuringData(std::string_view itemID) const {
    return Find(tileMapItemTuringDataDictionary, itemID, "Invalid TileMapItemTuringData ID {0}");
}

Row<PollutionTileMapItemData> GameDataSet::GetPollutionTileMapItemData(std::string_view itemID) const {
    return Find(pollutionTileMapItemDataDictionary, itemID, "Invalid PollutionTileMapItemData ID {0}");
}

Row<MaintainTileMapItemData> GameDataSet::GetMaintainTileMapItemData(std::string_view itemID) const {
    return Find(maintainTileMapItemDataDictionary, itemID, "Invalid MaintainTileMapItemData ID {0}");
}

Row<BoxTileMapItemData> GameDataSet::GetBoxTileMapItemData(std::string_view itemID) const {
    return Find(boxTileMapItemDataDictionary, itemID, "Invalid BoxTileMapItemData ID {0}");
}

Row<RawMaterialTileMapItemData> GameDataSet::GetRawMaterialTileMapItemData(std::string_view itemID) const {
    return Find(rawMaterialTileMapItemDataDictionary, itemID, "Invalid RawMaterialTileMapItemData ID {0}");
}

Row<CollectTileMapItemData> GameDataSet::GetCollectTileMapItemData(std::string_view itemID) const {
    return Find(collectTileMapItemDataDictionary, itemID, "Invalid CollectTileMapItemData ID {0}");
}

Row<CollectFixTileMapItemData> GameDataSet::GetCollectFixTileMapItemData(std::string_view itemID) const {
    return Find(collectFixTileMapItemDataDictionary, itemID, "Invalid CollectFixTileMapItemData ID {0}");
}

Row<PanPreTileMapItemData> GameDataSet::GetPanPreTileMapItemData(std::string_view itemID) const {
    return Find(panPreTileMapItemDataDictionary, itemID, "Invalid PanPreTileMapItemData ID {0}");
}

Row<PanTileMapItemData> GameDataSet::GetPanTileMapItemData(std::string_view itemID) const {
    return Find(panTileMapItemDataDictionary, itemID, "Invalid PanTileMapItemData ID {0}");
}

Row<CropTileMapItemData> GameDataSet::GetCropTileMapItemData(std::string_view itemID) const {
    return Find(cropTileMapItemDataDictionary, itemID, "Invalid CropTileMapItemData ID {0}");
}

Row<FoodTileMapItemData> GameDataSet::GetFoodTileMapItemData(std::string_view itemID) const {
    return Find(foodTileMapItemDataDictionary, itemID, "Invalid FoodTileMapItemData ID {0}");
}

Row<HumanTileMapItemData> GameDataSet::GetHumanTileMapItemData(std::string_view itemID) const {
    return Find(humanTileMapItemDataDictionary, itemID, "Invalid HumanTileMapItemData ID {0}");
}

Row<BuildTileMapItemData> GameDataSet::GetBuildTileMapItemData(std::string_view itemID) const {
    return Find(buildTileMapItemDataDictionary, itemID, "Invalid BuildTileMapItemData ID {0}");
}

Row<AnimalTileMapItemData> GameDataSet::GetAnimalTileMapItemData(std::string_view itemID) const {
    return Find(animalTileMapItemDataDictionary, itemID, "Invalid AnimalTileMapItemData ID {0}");
}

Row<NutritionTileMapItemData> GameDataSet::GetNutritionTileMapItemData(std::string_view itemID) const {
    return Find(nutritionTileMapItemDataDictionary, itemID, "Invalid NutritionTileMapItemData ID {0}");
}

Row<LandscapeBuildItemData> GameDataSet::GetLandscapeBuildItemData(std::string_view itemID) const {
    return Find(landscapeBuildItemDataDictionary, itemID, "Invalid LandscapeBuildItemData ID {0}");
}

Row<AnteroomItemData> GameDataSet::GetAnteroomItemData(std::string_view itemID) const {
    return Find(anteroomItemDataDictionary, itemID, "Invalid AnteroomItemData ID {0}");
}

Row<NutritionRoomItemData> GameDataSet::GetNutritionRoomItemData(std::string_view itemID) const {
    return Find(nutritionRoomItemDataDictionary, itemID, "Invalid NutritionRoomItemData ID {0}");
}

Row<ZooMapItemData> GameDataSet::GetZooMapItemData(std::string_view itemID) const {
    return Find(zooMapItemDataDictionary, itemID, "Invalid ZooMapItemData ID {0}");
}

Row<ZooMapDisplayZone> GameDataSet::GetZooMapDisplayZone(std::string_view itemID) const {
    return Find(zooMapDisplayZoneDictionary, itemID, "Invalid ZooMapDisplayZone ID {0}");
}

Row<ZooMapDisplayZoneItemData> GameDataSet::GetZooMapDisplayZoneItemData(std::string_view itemID) const {
    return Find(zooMapDisplayZoneItemDataDictionary, itemID, "Invalid ZooMapDisplayZoneItemData ID {0}");
}

Row<ZooMapFogItemData> GameDataSet::GetZooMapFogItemData(std::string_view itemID) const {
    return Find(zooMapFogItemDataDictionary, itemID, "Invalid ZooMapFogItemData ID {0}");
}

Row<MapFogItemData> GameDataSet::GetMapFogItemData(std::string_view itemID) const {
    return Find(mapFogItemDataDictionary, itemID, "Invalid MapFogItemData ID {0}");
}

Row<HandbookItemData> GameDataSet::GetHandbookItemData(std::string_view itemID) const {
    return Find(handbookItemDataDictionary, itemID, "Invalid HandbookData ID {0}");
}

Row<HandbookPartItemData> GameDataSet::GetHandbookPartData(std::string_view itemID) const {
    return Find(handbookPartDictionary, itemID, "Invalid HandbookPartItemData ID {0}");
}

Row<DialogueData> GameDataSet::GetDialogueData(std::string_view itemID) const {
    return Find(dialogueDataDictionary, itemID, "Invalid dialgoueData id {0}");
}

Row<DialoguePartData> GameDataSet::GetDialoguePartData(std::string_view itemID) const {
    return Find(dialoguePartDictionary, itemID, "Invalid dialgouePartData id {0}");
}

// An empty ID gives null at once without a warning, while one that is not empty but unknown does
// warn. Callers see null in both cases.
Row<SpeakerData> GameDataSet::GetSpeakerData(std::string_view itemID) const {
    return itemID.empty() ? nullptr : Find(SpeakerDataDictionary, itemID, "Invalid SpeakerData id {0}");
}

Row<NativeSystemMailItemData> GameDataSet::GetNativeSystemMailItemData(int mailID) const {
    return Find(nativeSystemMailItemDataDictionary, mailID, "Invalid NativeSystemMailItemData id {0}");
}

Row<MailFriendItemData> GameDataSet::GetMailFriendItemData(int friendID) const {
    return Find(mailFriendItemDataDictionary, friendID, "Invalid MailFriendItemData id {0}");
}

Row<FriendMailItemData> GameDataSet::GetFriendMailItemData(int mailID) const {
    return Find(friendMailItemDataDictionary, mailID, "Invalid FriendMailItemData id {0}");
}

Row<FriendMailOptionItemData> GameDataSet::GetFriendMailOptionItemData(int optionID) const {
    return Find(friendMailOptionItemDataDictionary, optionID, "Invalid FriendMailOptionItemData id {0}");
}

Row<NormalTouristData> GameDataSet::GetNormalTouristData(std::string_view itemID) const {
    return Find(normalTouristDataDictionary, itemID, "Invalid NormalTouristData id {0}");
}

Row<StoryTouristData> GameDataSet::GetStoryTouristData(std::string_view itemID) const {
    return Find(storyTouristDataDictionary, itemID, "Invalid Story id {0}");
}

// Searches the same table as the overload that takes an ID, but by value, walking it from the
// start on each call. When several rows share the value, the first in the table is returned.
Row<TileMapItemData> GameDataSet::GetTileMapItemData(int missionValue) const {
    return FirstRow(normalTileMapItemDataDictionary,
                    [=](const auto& item) { return item.MissionValue == missionValue; });
}

// The test for 0 accepts whatever row is visited first, so 0 gives the first row even if its own
// MissionValue is, say, 7. A row further down whose MissionValue is 0 therefore cannot be reached
// with 0.
Row<ZooMapDisplayZoneItemData> GameDataSet::GetZooMapDisplayZoneItemData(int missionValue) const {
    return FirstRow(zooMapDisplayZoneItemDataDictionary,
                    [=](const auto& zone) { return missionValue == 0 || zone.MissionValue == missionValue; });
}

// The reverse of GetTileMapItemTuringData: `itemID` is sought inside the BeTuringDatas lists of
// the rows, not among the keys. If the row under key A lists B, then B gives the row of A. An item
// listed by several rows gives the first of them.
Row<TileMapItemTuringData> GameDataSet::GetTileMapItemBeTuringData(std::string_view itemID) const {
    const auto namesItem = [=](const TuringData& turning) { return turning.ItemID == itemID; };
    return FirstRow(tileMapItemTuringDataDictionary, [&](const auto& row) { return row.BeTuringDatas.Any(namesItem); });
}

// `foodID` is compared with the FoodID of the dishes, not with the keys under which they are
// stored, so the ID of a map item does not belong here.
Row<FoodTileMapItemData> GameDataSet::GetFoodTileMapItemDataByFoodID(std::string_view foodID) const {
    return FirstRow(foodTileMapItemDataDictionary, [=](const auto& dish) { return dish.FoodID == foodID; });
}

// Takes two steps, first the level and then the crop, and a miss in either gives null without a
// warning. There is no falling back to a lower level.
const GameDataSet::MergeWeights* GameDataSet::GetEcologyCropMergeWeights(int level, std::string_view itemID) const {
    const auto* crops = ecologyCropMergeDataDictionary.Find(level);
    return crops ? crops->Find(itemID) : nullptr;
}

// Depends on the table running from short to long times, because the walk stops at the first entry
// that reaches `time`. With entries at 60, 300 and 600 seconds, 60 gives the first, 60.5 the
// second and 900 the last. An empty table gives null.
Row<AccelerateConsume> GameDataSet::GetAccelerateConsume(double time) const {
    Row<AccelerateConsume> price;
    for (const auto& [seconds, row] : accelerateConsumeDictionary) {
        // Kept before the test, so that a time beyond the last entry still ends with the last
        // price rather than null.
        price = row;
        if (seconds >= time) {
            break;
        }
    }
    return price;
}

// The text is parsed in full before anything is added, so a parse that throws leaves `rewards` as
// it was. Entries already in the list stay, and repeated calls can gather several texts into one
// list.
void GameDataSet::RewardToList(std::string_view text, List<WorldLvReward>& rewards) {
    rewards.AddRange(RewardText::ParseWorldLevel(text));
}

// Converts amount by amount and keeps the positions, so that a row number means the same in both
// columns. With a rowStart of 3 and two amounts, row 3 reads the first, row 4 the second, and rows
// 2 and 5 the default.
void GameDataSet::ConvertGold(const ObjectListDataColumn<std::string>* source, ListDataColumn<double>& target) {
    // Cleared before the null test, so a null source leaves no values from earlier use. Such a
    // column has neither entries nor a default, and its GetValue throws whatever row it is asked
    // for.
    target = {};
    if (!source) {
        return;
    }
    target.rowStart = source->rowStart;
    target.defaultValue = GoldNumberJsonConverter::ConvertStringToNumber(source->defaultValue);
    for (const std::string& amount : source->valueList) {
        target.valueList.Add(GoldNumberJsonConverter::ConvertStringToNumber(amount));
    }
}

} // namespace ostrel
