/*
 * Registers the fields of the reward packages and of the rows that lead to rewards.
 * `WeightRewardPackageItemData` and `WorldRewardIDToStr` register the same two names but remain
 * separate types, so a field added to one is not added to the other.
 */
#include "gamedata/rows/RewardRows.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(RewardPackageItemData) {
    OSTREL_FIELDS(RangeRewardStr, WeightRewardStr, RatioRewardStr, WorldLvRewardStr, ConstWeightRewards);
}

OSTREL_REFLECT(WeightRewardPackageItemData) {
    OSTREL_FIELDS(RewardID, RewardKey);
}

OSTREL_REFLECT(WorldRewardIDToStr) {
    OSTREL_FIELDS(RewardID, RewardKey);
}

OSTREL_REFLECT(WorldLvItemData) {
    OSTREL_FIELDS(LineType, LvAndCountList);
}

OSTREL_REFLECT(AirdropRewardData) {
    OSTREL_FIELDS(EcologyLevel, BuildID, UnlockMapID, RewardPackageID);
}

} // namespace ostrel
