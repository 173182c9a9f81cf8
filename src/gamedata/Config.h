#pragma once

#include "engine/core/TimeSpan.h"
#include "gamedata/Enums.h"

/// The numbers and names of the game that no table holds.
namespace ostrel::Config {

inline constexpr TimeSpan HeartRefillTime = TimeSpan::FromMinutes(3);
inline constexpr int NormalHeartCapacity = 5;
/// The item under which hearts bought in the shop are reported.
inline constexpr const char* heart1 = "heart1";
inline constexpr int SupplyHeartCount = 3;
inline constexpr int HeartTutorialValue = 15;

inline constexpr const char* EntityTemplateDirectory = "Entity/Ostrel/";
inline constexpr const char* AnimalEntitySkeletonDirectory = "Skeleton/Animals/";
inline constexpr const char* TouristSkeletonDirectory = "Skeleton/Tourists/";
inline constexpr const char* BubbleTemplate = "Entity_Bubble";
inline constexpr const char* XuKeZhengIcon = "ICON_ZJM_XuKeZheng";
inline constexpr const char* MapDefault = "MapItem_1";

inline constexpr TileMapEntityMergeType tileMapEntityMergeType = TileMapEntityMergeType::CustomOne;
/// The wildcard that merges with anything, and the pieces that it is merged from.
inline constexpr const char* SuperEntity = "TY_WanNengWuJian_L4";
/// The tutorial has the player hurry this dish, so its first cooking is hurried for nothing.
inline constexpr const char* FreeFirstRecipe = "MS_YeZiDong_Rec";
inline constexpr std::array<std::string_view, 3> SuperPre = {"TY_WanNengWuJian_L1", "TY_WanNengWuJian_L2",
                                                             "TY_WanNengWuJian_L3"};

inline constexpr int DigMaxCount = 79;
inline constexpr int PanOrderRefreshTime = 10;
inline constexpr int DailyMissionLimit = 7;
inline constexpr int VisitBaseGoldPlus = 400;
/// What each world level adds to a reward's ID.
inline constexpr int WorldLArg = 1000;
/// The dispatcher's key for the reception's countdown.
inline constexpr const char* BoadMoveRegisterKey = "BoadMoveRegisterKey";

inline constexpr int SmallNutrition_CollectTime = 1;
inline constexpr int MiddleNutrition_CollectTime = 2;
inline constexpr int BigNutrition_CollectTime = 3;

constexpr bool IsSuperPre(std::string_view id) {
    return std::ranges::find(SuperPre, id) != SuperPre.end();
}

constexpr int GetNutritionCollectTime(NutritionType type) {
    switch (type) {
    case NutritionType::Small:
        return SmallNutrition_CollectTime;
    case NutritionType::Middle:
        return MiddleNutrition_CollectTime;
    default:
        return BigNutrition_CollectTime;
    }
}

} // namespace ostrel::Config
