/*
 * Registers the fields of the map items' rows by name. The row common to everything on the map
 * comes first, then the rows of the kinds, where those built on `MapItemKindRow` leave `ItemID` to
 * it and list only what they add. Members that loading works out are not registered.
 */
#include "gamedata/rows/MapItemRows.h"

#include "engine/core/Reflect.h"

namespace ostrel {

// `BaseItemID` and `SpecialCompositionID` are absent since they hold results of loading, not data
// of the row.
OSTREL_REFLECT(TileMapItemData) {
    OSTREL_FIELDS(MissionValue, Catgory, Template, Icon, Shapes, Arounds, PathNots, MergeItemID, MergeGetEcology,
                  HeathyValue, GoldValue, CanRemove, Obstacle, LoopAnim, LoopEffect, ClickHint, SuperShineValue,
                  MergeMissionLeadValue, BeMergePlayAudio, NewCreatPlayAudio);
}

OSTREL_REFLECT(TileMapItemTuringData) {
    OSTREL_FIELDS(ItemID, Turning, BeTuringDatas);
}

OSTREL_REFLECT(MapItemKindRow) {
    OSTREL_FIELDS(ItemID);
}

OSTREL_REFLECT(PollutionTileMapItemData) {
    OSTREL_FIELDS(MaxClean, CleanTimes, CleanHearts, CleanHealthyValues, CleanDoneSwitch);
}

OSTREL_REFLECT(MaintainTileMapItemData) {
    OSTREL_FIELDS(MaintainTime, MaintainDoneItemID);
}

// Only the text is registered; `Rewards` holds its parsed form and stays empty until loading fills
// it.
OSTREL_REFLECT(BoxTileMapItemData) {
    OSTREL_FIELDS(WorldLvRewardStr);
}

OSTREL_REFLECT(RawMaterialTileMapItemData) {
    OSTREL_FIELDS(GetReward);
}

OSTREL_REFLECT(CollectTileMapItemData) {
    OSTREL_FIELDS(MaxCollect, CollectTimes, CollectHearts, CollectPackageRewards);
}

// `CollectTimes` and `CollectHearts` are columns of columns, looked up by star level and then by
// collection, whereas `FixTimes` and `FixExps` need a single lookup.
OSTREL_REFLECT(CollectFixTileMapItemData) {
    OSTREL_FIELDS(InitBroken, FixIcon, LevelMaxExp, MaxCollect, CollectTimes, CollectHearts, FixTimes, FixExps,
                  CollectPackageRewards);
}

OSTREL_REFLECT(PanPreTileMapItemData) {}

OSTREL_REFLECT(PanTileMapItemData) {
    OSTREL_FIELDS(ChefIcon);
}

OSTREL_REFLECT(CropTileMapItemData) {
    OSTREL_FIELDS(MaxReap, CanReapIcon, BeReapIcon, ReapDoneIcon, ReapInterval, ReapGetEcology, ReapReward, UprootTime,
                  UprootStamina, UprootRewards);
}

OSTREL_REFLECT(FoodTileMapItemData) {
    OSTREL_FIELDS(FoodID);
}

// `YOffest` is inherited, not declared in the row itself; the same goes for
// `AnimalTileMapItemData`.
OSTREL_REFLECT(HumanTileMapItemData) {
    OSTREL_FIELDS(YOffest, HumanCatgory, MCTemplate, WanderInterval, WanderRate, WalkSpeed, RunSpeed);
}

// This `Catgory` is a `BuildCatgory`, distinct from the `TileMapItemCatgory` under the same name
// in `TileMapItemData`.
OSTREL_REFLECT(BuildTileMapItemData) {
    OSTREL_FIELDS(Catgory);
}

OSTREL_REFLECT(AnimalTileMapItemData) {
    OSTREL_FIELDS(YOffest, MergeAreaSkeleton, DisplayAreaSkeleton, MASkeletonIdleAnim, MASkeletonClickAnim,
                  MASkeletonIdleAnimLoopInterval, DASkeletonIdleAnim, DASkeletonShowAnim,
                  DASkeletonShowAnimLoopInterval);
}

OSTREL_REFLECT(NutritionTileMapItemData) {
    OSTREL_FIELDS(NutritionType, CllectHeart, CllectTime, CllectReward);
}

// This row and the two after it derive from `ItemRow`, so a change to `MapItemKindRow` does not
// reach them.
OSTREL_REFLECT(LandscapeBuildItemData) {
    OSTREL_FIELDS(CombineItemID, CombineTime, MaxCollect, CollectTimes, CollectHearts, CollectPackageRewards,
                  CollectInterval, LandscapeEatItem, LevelMaxExp);
}

OSTREL_REFLECT(AnteroomItemData) {
    OSTREL_FIELDS(DailyCount, OpenInterval, OpenTime, TouristInterval);
}

OSTREL_REFLECT(NutritionRoomItemData) {
    OSTREL_FIELDS(EnableNutritions, DisableNutritionHint);
}

} // namespace ostrel
