#pragma once

#include "gamedata/DataColumns.h"
#include "gamedata/Rewards.h"

// The two trees that measure the zoo: health and ecology.

namespace ostrel {

struct HealthTreeLevelData : Object {
    OSTREL_OBJECT(HealthTreeLevelData, Object)

    int Level = 0;
    int MaxHealthy = 0;
};

struct EcologyTreeLevelData : Object {
    OSTREL_OBJECT(EcologyTreeLevelData, Object)

    int Level = 0;
    int MaxEcology = 0;
    List<SimpleReward> Rewards;
};

struct CropMergeWeightData {
    std::string CID; // The result.
    int W = 0;       // Its weight.
    OSTREL_STRUCT(CID, W)
};

/// What else merging a crop may yield, at exactly one ecology level.
struct EcologyCropMergeData : Object {
    OSTREL_OBJECT(EcologyCropMergeData, Object)

    int EcologyLevel = 0;
    std::string CropItemID;
    int DefaultWeight = 0; // That of the crop's own `MergeItemID`.
    List<CropMergeWeightData> CropMergeWeightDatas;
};

struct TreeNode : Object {
    OSTREL_OBJECT(TreeNode, Object)

    int ItemID = 0;
    std::string ItemName;
    std::string TargetTileID;
    int UnlockLevel = 0;
    ListDataColumn<int> Value; // By the node's level.
    ListDataColumn<int> Price; // Points for the next level, by the present one.
};

/// A way to earn points for the nodes.
struct NodeMission : Object {
    OSTREL_OBJECT(NodeMission, Object)

    int MissionID = 0;
    int TargetValue = 0;
    int RewardCount = 0;
};

} // namespace ostrel
