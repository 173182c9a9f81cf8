#include "gamedata/Containers.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(KPIContainer) {
    OSTREL_FIELDS(Configs);
}

OSTREL_REFLECT(CurrencyItemContainer) {
    OSTREL_FIELDS(CurrencyItems);
}

OSTREL_REFLECT(ExpItemContainer) {
    OSTREL_FIELDS(ExpItems);
}

OSTREL_REFLECT(HeartDataContainer) {
    OSTREL_FIELDS(HeartItems);
}

OSTREL_REFLECT(MissionContainer) {
    OSTREL_FIELDS(AchievementMissions, UnlockMission, MainMissions, DailyMissions, DailyTotalRewardDatas);
}

OSTREL_REFLECT(AdvertisementContainer) {
    OSTREL_FIELDS(MissionItems, AdvertisementItems);
}

OSTREL_REFLECT(ShopItemContainer) {
    OSTREL_FIELDS(ShopItems, ShopTypeItems);
}

OSTREL_REFLECT(SpecialItemContainer) {
    OSTREL_FIELDS(SpecialItems);
}

OSTREL_REFLECT(FragmentItemContainer) {
    OSTREL_FIELDS(FragmentItems);
}

OSTREL_REFLECT(HealthTreeContainer) {
    OSTREL_FIELDS(HealthTreeLevelItems);
}

OSTREL_REFLECT(FoodContainer) {
    OSTREL_FIELDS(RecipeItems, FoodItems);
}

OSTREL_REFLECT(TileMapItemContainer) {
    OSTREL_FIELDS(NormalTileMapItems, TileMapItemTuringDatas);
}

OSTREL_REFLECT(PollutionTileMapItemContainer) {
    OSTREL_FIELDS(PollutionTileMapItems);
}

OSTREL_REFLECT(MaintainTileMapItemContainer) {
    OSTREL_FIELDS(MaintainTileMapItems);
}

OSTREL_REFLECT(BoxTileMapItemContainer) {
    OSTREL_FIELDS(BoxTileMapItems);
}

OSTREL_REFLECT(RawMaterialTileMapItemContainer) {
    OSTREL_FIELDS(RawMaterialTileMapItems);
}

OSTREL_REFLECT(CollectTileMapItemContainer) {
    OSTREL_FIELDS(CollectTileMapItems);
}

OSTREL_REFLECT(CollectFixTileMapItemContainer) {
    OSTREL_FIELDS(CollectFixTileMapItems);
}

OSTREL_REFLECT(PanTileMapItemContainer) {
    OSTREL_FIELDS(PanPreTileMapItems, PanTileMapItems);
}

OSTREL_REFLECT(CropTileMapItemContainer) {
    OSTREL_FIELDS(CropTileMapItems);
}

OSTREL_REFLECT(FoodTileMapItemContainer) {
    OSTREL_FIELDS(FoodTileMapItems);
}

OSTREL_REFLECT(HumanTileMapItemContainer) {
    OSTREL_FIELDS(HumanTileMapItems);
}

OSTREL_REFLECT(BuildTileMapItemContainer) {
    OSTREL_FIELDS(BuildTileMapItems);
}

OSTREL_REFLECT(AnimalTileMapItemContainer) {
    OSTREL_FIELDS(AnimalTileMapItems);
}

OSTREL_REFLECT(NutritionTileMapItemContainer) {
    OSTREL_FIELDS(NutritionTileMapItems);
}

OSTREL_REFLECT(BuildItemContainer) {
    OSTREL_FIELDS(LandscapeBuildItems, AnteroomItems, NutritionRoomItems);
}

OSTREL_REFLECT(EcologyTreeContainer) {
    OSTREL_FIELDS(EcologyTreeLevelItems, EcologyCropMergeItems);
}

OSTREL_REFLECT(MapItemDataContainer) {
    OSTREL_FIELDS(MapFogItems, ZooMapDisplayZoneItems);
}

OSTREL_REFLECT(EditorZooMapItemDataContainer) {
    OSTREL_FIELDS(MapItems);
}

OSTREL_REFLECT(CommonConfigContainer) {
    OSTREL_FIELDS(AccelerateConsumes);
}

OSTREL_REFLECT(RewardPackageItemContainer) {
    OSTREL_FIELDS(WorldLvItems, WeightRewardPackageItems, RewardPackageItems, WorldRewardIDToStrItems);
}

OSTREL_REFLECT(AirdropItemContainer) {
    OSTREL_FIELDS(AirdropItems);
}

OSTREL_REFLECT(HandbookItemContainer) {
    OSTREL_FIELDS(HandbookItems, HandbookParts);
}

OSTREL_REFLECT(TreeNodeContainer) {
    OSTREL_FIELDS(TreeNodes, NodeMissions);
}

OSTREL_REFLECT(DialogueDataContainer) {
    OSTREL_FIELDS(DialogueDatas, DialogueParts, SpeakerDatas);
}

OSTREL_REFLECT(MailDataContainer) {
    OSTREL_FIELDS(NativeSystemMailItemDatas, MailFriendItemDatas, FriendMailItemDatas, FriendMailOptionItemDatas);
}

OSTREL_REFLECT(TouristDataContainer) {
    OSTREL_FIELDS(NormalTouristDatas, StoryTouristDatas);
}

} // namespace ostrel
