/*
 * Lists, for reflection, the fields of the health, ecology and node rows.
 */
#include "gamedata/rows/TreeRows.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(HealthTreeLevelData) {
    OSTREL_FIELDS(Level, MaxHealthy);
}

OSTREL_REFLECT(EcologyTreeLevelData) {
    OSTREL_FIELDS(Level, MaxEcology, Rewards);
}

// The entries of CropMergeWeightDatas bring their own field list, from OSTREL_STRUCT in the
// header.
OSTREL_REFLECT(EcologyCropMergeData) {
    OSTREL_FIELDS(EcologyLevel, CropItemID, DefaultWeight, CropMergeWeightDatas);
}

OSTREL_REFLECT(TreeNode) {
    OSTREL_FIELDS(ItemID, ItemName, TargetTileID, UnlockLevel, Value, Price);
}

OSTREL_REFLECT(NodeMission) {
    OSTREL_FIELDS(MissionID, TargetValue, RewardCount);
}

} // namespace ostrel
