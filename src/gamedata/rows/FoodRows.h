#pragma once

#include "gamedata/Rewards.h"

// Cooking: a recipe teaches a food, which is made of fragments.

namespace ostrel {

struct RecipeData : RewardItemRow {
    OSTREL_OBJECT(RecipeData, RewardItemRow)

    std::string RecipeFood;
    int MissionValue = 0;
};

struct FoodConsume {
    std::string RawMID; // A fragment.
    int Count = 0;
    OSTREL_STRUCT(RawMID, Count)
};

/// The file calls its `Description` "Des".
struct FoodData : ItemRow, IRewardItemData {
    OSTREL_OBJECT(FoodData, ItemRow)

    List<FoodConsume> FoodConsumes;
    int Time = 0; // Seconds of cooking.
    int GetHealthy = 0;
    List<SimpleReward> Rewards;
    int MissionValue = 0;
};

} // namespace ostrel
