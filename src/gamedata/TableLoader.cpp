/*
 * Builds the game data set from the table files. Load runs the steps in a fixed order; they open
 * containers through Open, put rows into tables by key, mostly through Index or IndexItems, and
 * derive links, parsed lists and maxima from them. Tables and files share the same row objects, so
 * a change made through a file's list shows in the table too. Some steps read tables that earlier
 * ones filled. Duplicate keys within a table, null rows and empty required tables end the load
 * with a DataError that names the file, while lesser mismatches are only logged.
 */
#include "gamedata/TableLoader.h"

#include "engine/core/reflection/Type.h"
#include "gamedata/Containers.h"
#include "gamedata/DataLogger.h"
#include "gamedata/DataManager.h"
#include "gamedata/MergeChains.h"
#include "gamedata/RewardText.h"

namespace ostrel {

namespace {

constexpr std::string_view fullWidthComma = "\uFF0C";

OrderedSet<std::string> ParsePartIDs(std::string_view text) {
    OrderedSet<std::string> ids;
    for (const std::string& piece : Split(ReplaceAll(text, fullWidthComma, ","), ",")) {
        if (const std::string_view id = Trim(piece); !id.empty()) {
            ids.Add(id);
        }
    }
    return ids;
}

template <class Table, class T>
int Largest(const Table& table, int T::*field) {
    // An empty table would give this value back, so callers run RequireSome first.
    int largest = std::numeric_limits<int>::min();
    for (const auto& [key, row] : table) {
        largest = std::max(largest, *row.*field);
    }
    return largest;
}

/// A data set in the making.
class TableLoader : private GameDataSet {
public:
    GameDataSet Load() &&;

private:
    void LoadCountedItems();
    void LoadMissions();
    void LoadAdvertisements();
    void LoadShop();
    void LoadHealthTree();
    void LoadFoods();
    void LoadMapItems();
    void LoadMapItemKinds();
    void LoadBuildings();
    void LoadEcologyTree();
    void AddCropWeights(const EcologyCropMergeData& row);
    void LoadMap();
    void LoadSpeedUps();
    void LoadRewardPackages();
    void LoadAirdrops();
    void LoadHandbook();
    void LoadTreeNodes();
    void LoadDialogues();
    void LoadMail();
    void LoadTourists();

    /// Makes the file the one that errors name. The loader's cache keeps it alive.
    template <class Container>
    const Container& Open() {
        // Set before loading, so that a failed load is reported under this file too. Finish the
        // checks on one file before opening the next, or Fail will name the wrong one.
        path = Container::path;
        const Ref<Container> file = DataManager::Instance().Load<Container>(path);
        if (!file) {
            Fail("the file could not be loaded");
        }
        return *file;
    }

    template <class... Args>
    [[noreturn]] void Fail(std::string_view reason, const Args&... args) const {
        throw DataError(Format(reason, args...)).In(DataManager::ResourceName(path));
    }

    template <class T>
    void RequirePresent(const List<T>& rows) const {
        // Callers dereference the rows after this, so a null must stop the load here.
        if (const int index = rows.IndexOf(nullptr); index >= 0) {
            Fail("row {0} of {1} is null", index, T::Target::StaticType().Name());
        }
    }

    template <class T, class Key>
    void RequireSome(const Table<T, Key>& table) const {
        if (table.IsEmpty()) {
            Fail("there is no {0} row", T::StaticType().Name());
        }
    }

    // Keys each row by `keyField`, which is `ItemID` unless the caller names another member. A
    // second row with the same key ends the load, so nothing is replaced or dropped in silence.
    template <class T, class Key, class Rows, class KeyField = decltype(&T::ItemID)>
    void Index(Table<T, Key>& table, const Rows& rows, KeyField keyField = &T::ItemID) const {
        RequirePresent(rows);
        for (const auto& row : rows) {
            if (!table.TryAdd(*row.*keyField, row)) {
                Fail("two {0} rows have the key {1}", T::StaticType().Name(), *row.*keyField);
            }
        }
    }

    /// For the rows that `GetItem` finds too.
    template <class T>
    void IndexItems(Table<T>& table, const List<Ref<T>>& rows) {
        Index(table, rows);
        // The row's own table has already refused duplicates, so a clash here is between two
        // tables. It is only logged, and the row that was loaded first stays, so the order of the
        // steps in Load decides which one wins.
        for (const Ref<T>& row : rows) {
            if (!totalItemDataDictionary.TryAdd(row->ItemID, row)) {
                const ItemType first = totalItemDataDictionary.At(row->ItemID)->ItemType;
                dataLogger.Warn("Double key [{0}] In [{1}] and [{2}]", row->ItemID, first, row->ItemType);
            }
        }
    }

    std::string_view path;
};

/// The row with a key, from the file's own list, through which it may still be changed.
template <class T>
Ref<T> WithMissionID(const List<Ref<T>>& rows, int missionID) {
    // Null when no row has the ID, which both callers test. The rows must have been through Index
    // before, since a null row would be dereferenced here.
    return rows.FirstWhere([=](const Ref<T>& row) { return row->MissionID == missionID; });
}

// Some steps need others before them. LoadHandbook copies from the table that LoadMapItems fills,
// and LoadEcologyTree looks up the map items of crops. CheckTileMapBaseID follows the maintenance
// and crop merge tables, so it has to come after LoadMapItemKinds and LoadEcologyTree.
GameDataSet TableLoader::Load() && {
    Index(kpiConfigDictionary, Open<KPIContainer>().Configs, &KPIConfig::Type);
    LoadCountedItems();
    LoadMissions();
    LoadAdvertisements();
    LoadShop();
    IndexItems(specialItemDataDictionary, Open<SpecialItemContainer>().SpecialItems);
    IndexItems(fragmentItemDataDictionary, Open<FragmentItemContainer>().FragmentItems);
    LoadHealthTree();
    LoadFoods();
    LoadMapItems();
    LoadMapItemKinds();
    LoadBuildings();
    LoadEcologyTree();
    LoadMap();
    LoadSpeedUps();
    LoadRewardPackages();
    LoadAirdrops();
    LoadHandbook();
    CheckTileMapBaseID(*this, Open<TileMapItemContainer>().NormalTileMapItems);
    LoadTreeNodes();
    LoadDialogues();
    LoadMail();
    LoadTourists();
    // Moves the GameDataSet part out, which leaves this loader spent; hence the && on Load, which
    // asks for a temporary or a moved loader.
    return std::move(*this);
}

void TableLoader::LoadCountedItems() {
    IndexItems(currencyItemDataDictionary, Open<CurrencyItemContainer>().CurrencyItems);
    IndexItems(expItemDataDictionary, Open<ExpItemContainer>().ExpItems);
    IndexItems(heartDataDictionary, Open<HeartDataContainer>().HeartItems);
}

void TableLoader::LoadMissions() {
    const auto& file = Open<MissionContainer>();
    Index(achievementMissionDataDictionary, file.AchievementMissions, &MissionItemData::MissionID);
    Index(unlockMissionDictionary, file.UnlockMission, &MissionItemData::MissionID);
    Index(mainMissionDictionary, file.MainMissions, &MissionItemData::MissionID);
    for (const auto& [id, mission] : mainMissionDictionary) {
        // 0 marks a mission without a predecessor.
        if (mission->PrevMissionID == 0) {
            continue;
        }
        if (const auto previous = WithMissionID(file.MainMissions, mission->PrevMissionID)) {
            // If mission 12 has `PrevMissionID` 11, mission 11 gets `NextMissionID` 12. Where two
            // missions name the same predecessor, the one visited last stays.
            previous->NextMissionID = id;
        } else {
            dataLogger.Warn("Invalid MainMissionID:[{0}]", mission->PrevMissionID);
        }
    }
    Index(dailyMissionDataDictionary, file.DailyMissions, &MissionItemData::MissionID);
    Index(dailyTotalRewardDictionary, file.DailyTotalRewardDatas);
    dailyTotalRewardList = dailyTotalRewardDictionary.Values();
}

void TableLoader::LoadAdvertisements() {
    const auto& file = Open<AdvertisementContainer>();
    Index(advertiseMissionDictionary, file.MissionItems, &AdvertiseMissionData::MissionID);
    Index(advertisementItemDictionary, file.AdvertisementItems);
    // The same rows under a second key, so two advertisements of one category also end the load.
    Index(advertisementItemCategoryDictionary, file.AdvertisementItems, &AdvertisementItem::Category);
    for (const auto& [id, advertisement] : advertisementItemDictionary) {
        for (const int missionID : advertisement->AdMissions) {
            const auto mission = WithMissionID(file.MissionItems, missionID);
            if (!mission) {
                Fail("{0} lists the mission {1}, which has no row", id, missionID);
            }
            // The link back from mission to advertisement; if several advertisements list the
            // mission, the last one visited stays.
            mission->AdItemID = id;
        }
    }
}

void TableLoader::LoadShop() {
    const auto& file = Open<ShopItemContainer>();
    for (const auto& [id, item] : file.ShopItems) {
        shopItemDataDictionary.Add(id, item);
    }
    Index(shopTypeDataDictionary, file.ShopTypeItems, &ShopTypeData::ShopType);
}

void TableLoader::LoadHealthTree() {
    Index(healthTreeLevelDataDictionary, Open<HealthTreeContainer>().HealthTreeLevelItems, &HealthTreeLevelData::Level);
    RequireSome(healthTreeLevelDataDictionary);
    MaxHealthTreeLevel = Largest(healthTreeLevelDataDictionary, &HealthTreeLevelData::Level);
    MaxHealthTreeValue = Largest(healthTreeLevelDataDictionary, &HealthTreeLevelData::MaxHealthy);
}

void TableLoader::LoadFoods() {
    const auto& file = Open<FoodContainer>();
    IndexItems(recipeDataDictionary, file.RecipeItems);
    IndexItems(foodDataDictionary, file.FoodItems);
}

void TableLoader::LoadMapItems() {
    const auto& file = Open<TileMapItemContainer>();
    IndexItems(normalTileMapItemDataDictionary, file.NormalTileMapItems);
    Index(tileMapItemTuringDataDictionary, file.TileMapItemTuringDatas);
}

// These tables go through Index alone, so an ID in them may repeat one from the table of all items
// without a warning.
void TableLoader::LoadMapItemKinds() {
    Index(pollutionTileMapItemDataDictionary, Open<PollutionTileMapItemContainer>().PollutionTileMapItems);
    Index(maintainTileMapItemDataDictionary, Open<MaintainTileMapItemContainer>().MaintainTileMapItems);

    const auto& boxes = Open<BoxTileMapItemContainer>().BoxTileMapItems;
    Index(boxTileMapItemDataDictionary, boxes);
    for (const Ref<BoxTileMapItemData>& box : boxes) {
        box->Rewards = RewardText::ParseWorldLevel(box->WorldLvRewardStr);
    }

    Index(rawMaterialTileMapItemDataDictionary, Open<RawMaterialTileMapItemContainer>().RawMaterialTileMapItems);
    Index(collectTileMapItemDataDictionary, Open<CollectTileMapItemContainer>().CollectTileMapItems);
    Index(collectFixTileMapItemDataDictionary, Open<CollectFixTileMapItemContainer>().CollectFixTileMapItems);
    Index(panPreTileMapItemDataDictionary, Open<PanTileMapItemContainer>().PanPreTileMapItems);
    Index(panTileMapItemDataDictionary, Open<PanTileMapItemContainer>().PanTileMapItems);
    Index(cropTileMapItemDataDictionary, Open<CropTileMapItemContainer>().CropTileMapItems);
    Index(foodTileMapItemDataDictionary, Open<FoodTileMapItemContainer>().FoodTileMapItems);
    Index(humanTileMapItemDataDictionary, Open<HumanTileMapItemContainer>().HumanTileMapItems);
    Index(buildTileMapItemDataDictionary, Open<BuildTileMapItemContainer>().BuildTileMapItems);
    Index(animalTileMapItemDataDictionary, Open<AnimalTileMapItemContainer>().AnimalTileMapItems);
    Index(nutritionTileMapItemDataDictionary, Open<NutritionTileMapItemContainer>().NutritionTileMapItems);
}

void TableLoader::LoadBuildings() {
    const auto& file = Open<BuildItemContainer>();
    Index(landscapeBuildItemDataDictionary, file.LandscapeBuildItems);
    for (const auto& [id, building] : landscapeBuildItemDataDictionary) {
        landscapeAndCombineItemDataList.Add({id, building->CombineItemID});
    }
    Index(anteroomItemDataDictionary, file.AnteroomItems);
    Index(nutritionRoomItemDataDictionary, file.NutritionRoomItems);
}

void TableLoader::LoadEcologyTree() {
    const auto& file = Open<EcologyTreeContainer>();
    Index(ecologyTreeLevelDataDictionary, file.EcologyTreeLevelItems, &EcologyTreeLevelData::Level);
    RequireSome(ecologyTreeLevelDataDictionary);
    MaxEcologyTreeLevel = Largest(ecologyTreeLevelDataDictionary, &EcologyTreeLevelData::Level);
    MaxEcologyTreeValue = Largest(ecologyTreeLevelDataDictionary, &EcologyTreeLevelData::MaxEcology);

    // These rows do not go through Index, so the null check is made separately.
    RequirePresent(file.EcologyCropMergeItems);
    // Levels count from 1 and each gets an entry, even when no crop row names it. A row for a
    // level above the maximum is not picked up: with a maximum of 3, one for level 4 has no
    // effect.
    for (int level = 1; level <= MaxEcologyTreeLevel; ++level) {
        // Must come first, because AddCropWeights expects the level's entry to exist.
        ecologyCropMergeDataDictionary.Add(level, {});
        for (const Ref<EcologyCropMergeData>& row : file.EcologyCropMergeItems) {
            if (row->EcologyLevel == level) {
                AddCropWeights(*row);
            }
        }
    }
}

void TableLoader::AddCropWeights(const EcologyCropMergeData& row) {
    const Row<TileMapItemData> crop = GetTileMapItemData(row.CropItemID);
    if (!crop) {
        return;
    }
    List<CropMergeWeightData> results = row.CropMergeWeightDatas;
    // The ordinary merge result joins the listed ones with the default weight, in a copy so that
    // the row stays as read. A crop that merges into X with default weight 70 and lists Y with 30
    // gets Y 30 and X 70.
    results.Add({crop->MergeItemID, row.DefaultWeight});

    MergeWeights weights;
    for (const CropMergeWeightData& result : results) {
        // This also ends the load if the row lists the ordinary merge result itself, since that
        // was added just above.
        if (!weights.TryAdd(result.CID, result.W)) {
            Fail("{0} has two weights for {1} at level {2}", row.CropItemID, result.CID, row.EcologyLevel);
        }
    }
    if (!ecologyCropMergeDataDictionary.At(row.EcologyLevel).TryAdd(row.CropItemID, std::move(weights))) {
        Fail("{0} has two rows at level {1}", row.CropItemID, row.EcologyLevel);
    }
}

void TableLoader::LoadMap() {
    const auto& rules = Open<MapItemDataContainer>();
    Index(mapFogItemDataDictionary, rules.MapFogItems);
    Index(zooMapDisplayZoneItemDataDictionary, rules.ZooMapDisplayZoneItems);

    Index(zooMapItemDataDictionary, Open<EditorZooMapItemDataContainer>().MapItems);
    // The zones of all maps share one table, and so do the fogs, so their IDs must be unique
    // across maps and not just within one.
    for (const auto& [id, map] : zooMapItemDataDictionary) {
        Index(zooMapDisplayZoneDictionary, map->DisplayZones);
        Index(zooMapFogItemDataDictionary, map->MapFogs);
    }
}

void TableLoader::LoadSpeedUps() {
    Index(accelerateConsumeDictionary, Open<CommonConfigContainer>().AccelerateConsumes, &AccelerateConsume::Time);
    RequireSome(accelerateConsumeDictionary);
    List<int> times = accelerateConsumeDictionary.Keys();
    // Shortest first, so the last free time handed to SetFreeAccelerateTime is the longest: with
    // 60 and 300 free and 600 costing 5, the calls are 60, then 300. Without a free row there is
    // no call.
    times.Sort();
    for (const int time : times) {
        if (accelerateConsumeDictionary.At(time)->Consume == 0) {
            SetFreeAccelerateTime(time);
        }
    }
}

void TableLoader::LoadRewardPackages() {
    const auto& file = Open<RewardPackageItemContainer>();
    Index(WorldLvItemDataDictionary, file.WorldLvItems, &WorldLvItemData::LineType);
    Index(weightRewardPackageDictionary, file.WeightRewardPackageItems, &WeightRewardPackageItemData::RewardID);
    Index(rewardPackageDictionary, file.RewardPackageItems);
    Index(worldRewardIDToStrDictionary, file.WorldRewardIDToStrItems, &WorldRewardIDToStr::RewardID);
    // Each text becomes a list of its own. The weight text keeps an entry whose line code is no
    // number, as `Main`, while the world level text drops it.
    for (const Ref<RewardPackageItemData>& package : file.RewardPackageItems) {
        package->RangeRewards = RewardText::ParseRange(package->RangeRewardStr);
        package->WeightRewards = RewardText::ParseWeight(package->WeightRewardStr);
        package->RatioRewards = RewardText::ParseRatio(package->RatioRewardStr);
        package->WordlRewards = RewardText::ParseWorldLevel(package->WorldLvRewardStr);
    }
}

void TableLoader::LoadAirdrops() {
    const auto& airdrops = Open<AirdropItemContainer>().AirdropItems;
    // The sort below dereferences the rows, and no Index call has checked them.
    RequirePresent(airdrops);
    airdropRewardList.AddRange(airdrops);
    airdropRewardList.SortBy([](const Row<AirdropRewardData>& airdrop) { return airdrop->EcologyLevel; });
}

void TableLoader::LoadHandbook() {
    const auto& file = Open<HandbookItemContainer>();
    Index(handbookItemDataDictionary, file.HandbookItems);
    for (const Ref<HandbookItemData>& entry : file.HandbookItems) {
        entry->PartIDs = ParsePartIDs(entry->PartIDString);
    }
    Index(handbookPartDictionary, file.HandbookParts);
    for (const Ref<HandbookPartItemData>& part : file.HandbookParts) {
        // A part of type `TileMap` takes its name, icon and description from the map item with the
        // same ID. Other parts, and those without such an item, keep what the file gave them.
        const Row<TileMapItemData> item = normalTileMapItemDataDictionary.Get(part->ItemID);
        if (item && part->Type == PartType::TileMap) {
            part->Name = item->Name;
            part->IconName = item->IconName;
            part->Description = item->Description;
        }
    }
}

void TableLoader::LoadTreeNodes() {
    const auto& file = Open<TreeNodeContainer>();
    Index(treeNodeDictionary, file.TreeNodes);
    Index(treeNodeMissionDictionary, file.NodeMissions, &NodeMission::MissionID);
}

void TableLoader::LoadDialogues() {
    const auto& file = Open<DialogueDataContainer>();
    Index(dialogueDataDictionary, file.DialogueDatas);
    Index(dialoguePartDictionary, file.DialogueParts);
    Index(SpeakerDataDictionary, file.SpeakerDatas);
}

void TableLoader::LoadMail() {
    const auto& file = Open<MailDataContainer>();
    Index(nativeSystemMailItemDataDictionary, file.NativeSystemMailItemDatas);
    Index(mailFriendItemDataDictionary, file.MailFriendItemDatas);
    Index(friendMailItemDataDictionary, file.FriendMailItemDatas);
    Index(friendMailOptionItemDataDictionary, file.FriendMailOptionItemDatas);
}

void TableLoader::LoadTourists() {
    const auto& file = Open<TouristDataContainer>();
    // There is no check between the two tables, so a normal and a story tourist may have the same
    // ID.
    Index(normalTouristDataDictionary, file.NormalTouristDatas);
    Index(storyTouristDataDictionary, file.StoryTouristDatas);
}

} // namespace

GameDataSet LoadData() {
    // Each call builds with a fresh loader, as Load empties the one it is called on. A DataError
    // passes on to the caller.
    return TableLoader().Load();
}

} // namespace ostrel
