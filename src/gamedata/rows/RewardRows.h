#pragma once

#include "gamedata/Rewards.h"

// Reward packages, and the tables through which they grow with the player's progress.

namespace ostrel {

struct RewardPackageItemData : ItemRow {
    OSTREL_OBJECT(RewardPackageItemData, ItemRow)
    RewardPackageItemData() : Base(ItemType::RewardPackage) {}

    std::string RangeRewardStr;
    std::string WeightRewardStr;
    std::string RatioRewardStr;
    std::string WorldLvRewardStr;
    List<FloatReward> ConstWeightRewards;

    // Parsed from the texts by loading, and granted in this order.
    List<WorldLvReward> WeightRewards; // Draws from a weight package.
    List<RangeReward> RangeRewards;
    List<FloatReward> RatioRewards;   // One unit, with a probability.
    List<WorldLvReward> WordlRewards; // An item named by `WorldRewardIDToStr`.
};

/// Items, of which a draw picks one by weight.
struct WeightRewardPackageItemData : Object {
    OSTREL_OBJECT(WeightRewardPackageItemData, Object)

    int64_t RewardID = 0;
    List<FloatReward> RewardKey;
};

/// The item that a world-level reward stands for.
struct WorldRewardIDToStr : Object {
    OSTREL_OBJECT(WorldRewardIDToStr, Object)

    int64_t RewardID = 0;
    std::string RewardKey;
};

struct LvAndCount {
    int Lv = 0;
    std::string ItemID;
    int Count = 0;
    OSTREL_STRUCT(Lv, ItemID, Count)
};

/// The steps of a line of progress. Its level is that of the last step passed without a gap.
struct WorldLvItemData : Object {
    OSTREL_OBJECT(WorldLvItemData, Object)

    RewardLineType LineType = RewardLineType::Main;
    List<LvAndCount> LvAndCountList;
};

struct AirdropRewardData : Object {
    OSTREL_OBJECT(AirdropRewardData, Object)

    int EcologyLevel = 0;
    std::string BuildID;
    std::string UnlockMapID;
    std::string RewardPackageID;
};

} // namespace ostrel
