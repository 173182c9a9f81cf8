#pragma once

#include "gamedata/Coordinates.h"
#include "gamedata/DataColumns.h"
#include "gamedata/Rewards.h"

// Everything that stands on the map has a `TileMapItemData`. Unless its `Catgory` is `Normal` it also has a row of its
// kind under the same ID. Times are in seconds, and cleanings and collections are numbered from 1.

namespace ostrel {

struct TileMapItemData : RewardItemRow, IMissionTarget {
    OSTREL_OBJECT(TileMapItemData, RewardItemRow)
    TileMapItemData() : Base(ItemType::TileMapItem) {}

    TileMapItemCatgory Catgory = TileMapItemCatgory::Normal;
    std::string Template;
    std::string Icon;
    List<Vec2PosInt> Shapes;   // The cells it covers, from its anchor.
    List<Vec2PosInt> Arounds;  // Further cells that belong to it.
    List<Vec2PosInt> PathNots; // Covered cells that nobody walks across.
    std::string MergeItemID;   // The next level; empty for the last.
    int MergeGetEcology = 0;   // This and the next two are granted when a merge makes the item.
    int HeathyValue = 0;
    int GoldValue = 0;
    bool CanRemove = false;
    bool Obstacle = false; // Cannot be dragged.
    std::string LoopAnim;
    std::string LoopEffect;
    std::string ClickHint;
    int SuperShineValue = 0;       // The wildcard prefers the highest.
    int MergeMissionLeadValue = 0; // A mission's lead points at the highest above 0.
    std::string BeMergePlayAudio;
    std::string NewCreatPlayAudio;

    // Worked out by loading.
    std::string BaseItemID;           // The first level of its chain.
    std::string SpecialCompositionID; // The crop whose merge may yield it.
};

struct TuringData {
    std::string ItemID;
    std::string Turning;
    OSTREL_STRUCT(ItemID, Turning)
};

struct TileMapItemTuringData : Object {
    OSTREL_OBJECT(TileMapItemTuringData, Object)

    std::string ItemID;
    std::string Turning;
    List<TuringData> BeTuringDatas;
};

/// Base of the rows that add what one kind of map item needs.
struct MapItemKindRow : Object {
    OSTREL_OBJECT(MapItemKindRow, Object)

    std::string ItemID;
};

struct PollutionTileMapItemData : MapItemKindRow {
    OSTREL_OBJECT(PollutionTileMapItemData, MapItemKindRow)

    int MaxClean = 0;
    ListDataColumn<int> CleanTimes;
    ListDataColumn<int> CleanHearts;
    ListDataColumn<int> CleanHealthyValues;
    std::string CleanDoneSwitch; // What is left once it is clean.
};

struct MaintainTileMapItemData : MapItemKindRow {
    OSTREL_OBJECT(MaintainTileMapItemData, MapItemKindRow)

    int MaintainTime = 0;
    std::string MaintainDoneItemID;
};

struct BoxTileMapItemData : MapItemKindRow {
    OSTREL_OBJECT(BoxTileMapItemData, MapItemKindRow)

    std::string WorldLvRewardStr;

    // Parsed from the text by loading.
    List<WorldLvReward> Rewards;
};

struct RawMaterialTileMapItemData : MapItemKindRow {
    OSTREL_OBJECT(RawMaterialTileMapItemData, MapItemKindRow)

    SimpleReward GetReward;
};

struct CollectTileMapItemData : MapItemKindRow {
    OSTREL_OBJECT(CollectTileMapItemData, MapItemKindRow)

    int MaxCollect = 0;
    ListDataColumn<int> CollectTimes;
    ListDataColumn<int> CollectHearts;
    ObjectListDataColumn<std::string> CollectPackageRewards;
};

/// A source that wears out and is mended. Its columns go by star level, then by collection.
struct CollectFixTileMapItemData : MapItemKindRow {
    OSTREL_OBJECT(CollectFixTileMapItemData, MapItemKindRow)

    bool InitBroken = false;
    std::string FixIcon;
    List<int> LevelMaxExp;
    ListDataColumn<int> MaxCollect;
    ObjectListDataColumn<ListDataColumn<int>> CollectTimes;
    ObjectListDataColumn<ListDataColumn<int>> CollectHearts;
    ListDataColumn<int> FixTimes;
    ListDataColumn<int> FixExps;
    ObjectListDataColumn<List<std::string>> CollectPackageRewards;
};

struct PanPreTileMapItemData : MapItemKindRow {
    OSTREL_OBJECT(PanPreTileMapItemData, MapItemKindRow)
};

struct PanTileMapItemData : MapItemKindRow {
    OSTREL_OBJECT(PanTileMapItemData, MapItemKindRow)

    std::string ChefIcon;
};

struct CropTileMapItemData : MapItemKindRow {
    OSTREL_OBJECT(CropTileMapItemData, MapItemKindRow)

    int MaxReap = 0;
    std::string CanReapIcon;
    std::string BeReapIcon;
    std::string ReapDoneIcon;
    int ReapInterval = 0;
    std::string ReapGetEcology;
    List<RandomAmountReward> ReapReward;
    int UprootTime = 0;
    int UprootStamina = 0; // Hearts.
    List<RandomAmountReward> UprootRewards;
};

struct FoodTileMapItemData : MapItemKindRow {
    OSTREL_OBJECT(FoodTileMapItemData, MapItemKindRow)

    std::string FoodID;
};

/// A keeper.
struct HumanTileMapItemData : MapItemKindRow, IBubbleOffest {
    OSTREL_OBJECT(HumanTileMapItemData, MapItemKindRow)

    ostrel::HumanCatgory HumanCatgory = HumanCatgory::Administrator;
    std::string MCTemplate; // The figure that walks.
    float WanderInterval = 2;
    float WanderRate = 2;
    float WalkSpeed = 0.4f;
    float RunSpeed = 2;
};

struct BuildTileMapItemData : MapItemKindRow {
    OSTREL_OBJECT(BuildTileMapItemData, MapItemKindRow)

    BuildCatgory Catgory = BuildCatgory::Normal;
};

/// "MA" is the animal in the merge area, "DA" the animal on display, with an entry for each block of its enclosure.
struct AnimalTileMapItemData : MapItemKindRow, IBubbleOffest {
    OSTREL_OBJECT(AnimalTileMapItemData, MapItemKindRow)

    std::string MergeAreaSkeleton;
    std::string DisplayAreaSkeleton;
    std::string MASkeletonIdleAnim;
    std::string MASkeletonClickAnim;
    Range MASkeletonIdleAnimLoopInterval;
    List<std::string> DASkeletonIdleAnim;
    List<std::string> DASkeletonShowAnim;
    Range DASkeletonShowAnimLoopInterval;
};

struct NutritionTileMapItemData : MapItemKindRow {
    OSTREL_OBJECT(NutritionTileMapItemData, MapItemKindRow)

    ostrel::NutritionType NutritionType = NutritionType::Small;
    ListDataColumn<int> CllectHeart;
    ListDataColumn<int> CllectTime;
    ObjectListDataColumn<std::string> CllectReward;
};

struct LandscapeEatData {
    std::string ItemID;
    int Exp = 0;
    OSTREL_STRUCT(ItemID, Exp)
};

/// A building that is put together from as many `CombineItemID` as it has cells. Its columns go by level.
struct LandscapeBuildItemData : ItemRow {
    OSTREL_OBJECT(LandscapeBuildItemData, ItemRow)
    LandscapeBuildItemData() : Base(ItemType::TileMapItem) {}

    std::string CombineItemID;
    int CombineTime = 0;
    int MaxCollect = 0;
    ListDataColumn<int> CollectTimes;
    ListDataColumn<int> CollectHearts;
    ObjectListDataColumn<List<std::string>> CollectPackageRewards;
    int CollectInterval = 0;
    List<LandscapeEatData> LandscapeEatItem;
    List<int> LevelMaxExp;
};

/// The reception, where tourists' visits begin.
struct AnteroomItemData : ItemRow {
    OSTREL_OBJECT(AnteroomItemData, ItemRow)
    AnteroomItemData() : Base(ItemType::TileMapItem) {}

    int DailyCount = 0;
    DataColumn<float> OpenInterval; // Until the next visit, by visit.
    float OpenTime = 0;
    Range TouristInterval;
};

struct NutritionRoomItemData : ItemRow {
    OSTREL_OBJECT(NutritionRoomItemData, ItemRow)
    NutritionRoomItemData() : Base(ItemType::TileMapItem) {}

    List<std::string> EnableNutritions;
    std::string DisableNutritionHint;
};

} // namespace ostrel
