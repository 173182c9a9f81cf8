#pragma once

#include "gamedata/rows/FoodRows.h"
#include "gamedata/rows/ItemRows.h"
#include "gamedata/rows/MapItemRows.h"
#include "gamedata/rows/MapLayoutRows.h"
#include "gamedata/rows/MissionRows.h"
#include "gamedata/rows/RewardRows.h"
#include "gamedata/rows/ShopRows.h"
#include "gamedata/rows/StoryRows.h"
#include "gamedata/rows/TreeRows.h"

// What each file of tables holds. Only loading and the content check read these; the game asks `GameDataSet`.

namespace ostrel {

struct KPIContainer : Object {
    OSTREL_OBJECT(KPIContainer, Object)

    static constexpr std::string_view path = "Common/KPIConfig";

    List<Ref<KPIConfig>> Configs;
};

struct CurrencyItemContainer : Object {
    OSTREL_OBJECT(CurrencyItemContainer, Object)

    static constexpr std::string_view path = "Common/CurrencyItems";

    List<Ref<CurrencyItemData>> CurrencyItems;
};

struct ExpItemContainer : Object {
    OSTREL_OBJECT(ExpItemContainer, Object)

    static constexpr std::string_view path = "Common/ExpItems";

    List<Ref<ExpItemData>> ExpItems;
};

struct HeartDataContainer : Object {
    OSTREL_OBJECT(HeartDataContainer, Object)

    static constexpr std::string_view path = "Common/HeartData";

    List<Ref<HeartItemData>> HeartItems;
};

struct MissionContainer : Object {
    OSTREL_OBJECT(MissionContainer, Object)

    static constexpr std::string_view path = "Common/MissionData";

    List<Ref<MissionItemData>> AchievementMissions;
    List<Ref<MissionItemData>> UnlockMission;
    List<Ref<MainMissionItemData>> MainMissions;
    List<Ref<DailyMissionData>> DailyMissions;
    List<Ref<DailyTotalRewardData>> DailyTotalRewardDatas;
};

struct AdvertisementContainer : Object {
    OSTREL_OBJECT(AdvertisementContainer, Object)

    static constexpr std::string_view path = "Common/AdvertisementData";

    List<Ref<AdvertiseMissionData>> MissionItems;
    List<Ref<AdvertisementItem>> AdvertisementItems;
};

struct ShopItemContainer : Object {
    OSTREL_OBJECT(ShopItemContainer, Object)

    static constexpr std::string_view path = "Common/ShopItems";

    Dictionary<std::string, Ref<ShopItemData>> ShopItems;
    List<Ref<ShopTypeData>> ShopTypeItems;
};

struct SpecialItemContainer : Object {
    OSTREL_OBJECT(SpecialItemContainer, Object)

    static constexpr std::string_view path = "Common/SpecialItems";

    List<Ref<SpecialItemData>> SpecialItems;
};

struct FragmentItemContainer : Object {
    OSTREL_OBJECT(FragmentItemContainer, Object)

    static constexpr std::string_view path = "Common/FragmentItems";

    List<Ref<FragmentItemData>> FragmentItems;
};

struct HealthTreeContainer : Object {
    OSTREL_OBJECT(HealthTreeContainer, Object)

    static constexpr std::string_view path = "Common/HealthTreeData";

    List<Ref<HealthTreeLevelData>> HealthTreeLevelItems;
};

struct FoodContainer : Object {
    OSTREL_OBJECT(FoodContainer, Object)

    static constexpr std::string_view path = "Common/FoodItems";

    List<Ref<RecipeData>> RecipeItems;
    List<Ref<FoodData>> FoodItems;
};

struct TileMapItemContainer : Object {
    OSTREL_OBJECT(TileMapItemContainer, Object)

    static constexpr std::string_view path = "Common/TileMapItems";

    List<Ref<TileMapItemData>> NormalTileMapItems;
    List<Ref<TileMapItemTuringData>> TileMapItemTuringDatas;
};

struct PollutionTileMapItemContainer : Object {
    OSTREL_OBJECT(PollutionTileMapItemContainer, Object)

    static constexpr std::string_view path = "Common/TileMapItems_Pollution";

    List<Ref<PollutionTileMapItemData>> PollutionTileMapItems;
};

struct MaintainTileMapItemContainer : Object {
    OSTREL_OBJECT(MaintainTileMapItemContainer, Object)

    static constexpr std::string_view path = "Common/TileMapItems_Maintain";

    List<Ref<MaintainTileMapItemData>> MaintainTileMapItems;
};

struct BoxTileMapItemContainer : Object {
    OSTREL_OBJECT(BoxTileMapItemContainer, Object)

    static constexpr std::string_view path = "Common/TileMapItems_Box";

    List<Ref<BoxTileMapItemData>> BoxTileMapItems;
};

struct RawMaterialTileMapItemContainer : Object {
    OSTREL_OBJECT(RawMaterialTileMapItemContainer, Object)

    static constexpr std::string_view path = "Common/TileMapItems_RawMaterial";

    List<Ref<RawMaterialTileMapItemData>> RawMaterialTileMapItems;
};

struct CollectTileMapItemContainer : Object {
    OSTREL_OBJECT(CollectTileMapItemContainer, Object)

    static constexpr std::string_view path = "Common/TileMapItems_Collect";

    List<Ref<CollectTileMapItemData>> CollectTileMapItems;
};

struct CollectFixTileMapItemContainer : Object {
    OSTREL_OBJECT(CollectFixTileMapItemContainer, Object)

    static constexpr std::string_view path = "Common/TileMapItems_CollectFix";

    List<Ref<CollectFixTileMapItemData>> CollectFixTileMapItems;
};

struct PanTileMapItemContainer : Object {
    OSTREL_OBJECT(PanTileMapItemContainer, Object)

    static constexpr std::string_view path = "Common/TileMapItems_Pan";

    List<Ref<PanPreTileMapItemData>> PanPreTileMapItems;
    List<Ref<PanTileMapItemData>> PanTileMapItems;
};

struct CropTileMapItemContainer : Object {
    OSTREL_OBJECT(CropTileMapItemContainer, Object)

    static constexpr std::string_view path = "Common/TileMapItems_Crop";

    List<Ref<CropTileMapItemData>> CropTileMapItems;
};

struct FoodTileMapItemContainer : Object {
    OSTREL_OBJECT(FoodTileMapItemContainer, Object)

    static constexpr std::string_view path = "Common/TileMapItems_Food";

    List<Ref<FoodTileMapItemData>> FoodTileMapItems;
};

struct HumanTileMapItemContainer : Object {
    OSTREL_OBJECT(HumanTileMapItemContainer, Object)

    static constexpr std::string_view path = "Common/TileMapItems_Human";

    List<Ref<HumanTileMapItemData>> HumanTileMapItems;
};

struct BuildTileMapItemContainer : Object {
    OSTREL_OBJECT(BuildTileMapItemContainer, Object)

    static constexpr std::string_view path = "Common/TileMapItems_Build";

    List<Ref<BuildTileMapItemData>> BuildTileMapItems;
};

struct AnimalTileMapItemContainer : Object {
    OSTREL_OBJECT(AnimalTileMapItemContainer, Object)

    static constexpr std::string_view path = "Common/TileMapItems_Animal";

    List<Ref<AnimalTileMapItemData>> AnimalTileMapItems;
};

struct NutritionTileMapItemContainer : Object {
    OSTREL_OBJECT(NutritionTileMapItemContainer, Object)

    static constexpr std::string_view path = "Common/TileMapItems_Nutrition";

    List<Ref<NutritionTileMapItemData>> NutritionTileMapItems;
};

struct BuildItemContainer : Object {
    OSTREL_OBJECT(BuildItemContainer, Object)

    static constexpr std::string_view path = "Common/BuildItems";

    List<Ref<LandscapeBuildItemData>> LandscapeBuildItems;
    List<Ref<AnteroomItemData>> AnteroomItems;
    List<Ref<NutritionRoomItemData>> NutritionRoomItems;
};

struct EcologyTreeContainer : Object {
    OSTREL_OBJECT(EcologyTreeContainer, Object)

    static constexpr std::string_view path = "Common/EcologyTreeData";

    List<Ref<EcologyTreeLevelData>> EcologyTreeLevelItems;
    List<Ref<EcologyCropMergeData>> EcologyCropMergeItems;
};

struct MapItemDataContainer : Object {
    OSTREL_OBJECT(MapItemDataContainer, Object)

    static constexpr std::string_view path = "Common/MapItemData";

    List<Ref<MapFogItemData>> MapFogItems;
    List<Ref<ZooMapDisplayZoneItemData>> ZooMapDisplayZoneItems;
};

struct EditorZooMapItemDataContainer : Object {
    OSTREL_OBJECT(EditorZooMapItemDataContainer, Object)

    static constexpr std::string_view path = "Common/EditorZooMapItemData";

    List<Ref<ZooMapItemData>> MapItems;
};

struct CommonConfigContainer : Object {
    OSTREL_OBJECT(CommonConfigContainer, Object)

    static constexpr std::string_view path = "Common/CommonConfig";

    List<Ref<AccelerateConsume>> AccelerateConsumes;
};

struct RewardPackageItemContainer : Object {
    OSTREL_OBJECT(RewardPackageItemContainer, Object)

    static constexpr std::string_view path = "Common/RewardPackageItemData";

    List<Ref<WorldLvItemData>> WorldLvItems;
    List<Ref<WeightRewardPackageItemData>> WeightRewardPackageItems;
    List<Ref<RewardPackageItemData>> RewardPackageItems;
    List<Ref<WorldRewardIDToStr>> WorldRewardIDToStrItems;
};

struct AirdropItemContainer : Object {
    OSTREL_OBJECT(AirdropItemContainer, Object)

    static constexpr std::string_view path = "Common/AirdropItemData";

    List<Ref<AirdropRewardData>> AirdropItems;
};

struct HandbookItemContainer : Object {
    OSTREL_OBJECT(HandbookItemContainer, Object)

    static constexpr std::string_view path = "Common/HandbookItemData";

    List<Ref<HandbookItemData>> HandbookItems;
    List<Ref<HandbookPartItemData>> HandbookParts;
};

struct TreeNodeContainer : Object {
    OSTREL_OBJECT(TreeNodeContainer, Object)

    static constexpr std::string_view path = "Common/TreeNodeItems";

    List<Ref<TreeNode>> TreeNodes;
    List<Ref<NodeMission>> NodeMissions;
};

struct DialogueDataContainer : Object {
    OSTREL_OBJECT(DialogueDataContainer, Object)

    static constexpr std::string_view path = "Common/DialgoueData";

    List<Ref<DialogueData>> DialogueDatas;
    List<Ref<DialoguePartData>> DialogueParts;
    List<Ref<SpeakerData>> SpeakerDatas;
};

struct MailDataContainer : Object {
    OSTREL_OBJECT(MailDataContainer, Object)

    static constexpr std::string_view path = "Common/MailData";

    List<Ref<NativeSystemMailItemData>> NativeSystemMailItemDatas;
    List<Ref<MailFriendItemData>> MailFriendItemDatas;
    List<Ref<FriendMailItemData>> FriendMailItemDatas;
    List<Ref<FriendMailOptionItemData>> FriendMailOptionItemDatas;
};

struct TouristDataContainer : Object {
    OSTREL_OBJECT(TouristDataContainer, Object)

    static constexpr std::string_view path = "Common/TouristData";

    List<Ref<NormalTouristData>> NormalTouristDatas;
    List<Ref<StoryTouristData>> StoryTouristDatas;
};

} // namespace ostrel
