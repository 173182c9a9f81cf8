#pragma once

#include "gamedata/Config.h"
#include "gamedata/ItemData.h"

// The values in which tables and replies say what the player gets.

namespace ostrel {

/// A fixed grant.
struct Reward : IAmountItemData {
    using IAmountItemData::IAmountItemData;
    OSTREL_STRUCT(Amount, ItemType, ItemID) // The order on the wire.
};

/// What the tree, food and raw-material rows call a fixed grant.
using SimpleReward = Reward;

/// A grant of `AmountMin` to `AmountMax`, both included.
struct RandomAmountReward : IItemData {
    RandomAmountReward() = default;
    RandomAmountReward(ostrel::ItemType itemType, std::string itemID, int min, int max)
        : IItemData(itemType, std::move(itemID)), AmountMin(min), AmountMax(max) {}
    RandomAmountReward(const IItemData& item, int min, int max) : IItemData(item), AmountMin(min), AmountMax(max) {}

    bool operator==(const RandomAmountReward&) const = default;
    const IItemData& GetItemRef() const { return *this; }

    int AmountMin = 0;
    int AmountMax = 0;
    float Rate = 0;
    OSTREL_STRUCT(ItemType, ItemID, AmountMin, AmountMax, Rate)
};

/// A grant of `Min` up to but not including `Max`; equal bounds give `Min`.
struct RangeReward {
    std::string RewardID;
    int Min = 0;
    int Max = 0;
    OSTREL_STRUCT(RewardID, Min, Max)

    bool operator==(const RangeReward&) const = default;
};

/// An item with a weight or a probability.
struct FloatReward {
    std::string RewardID;
    float Value = 0;
    OSTREL_STRUCT(RewardID, Value)

    bool operator==(const FloatReward&) const = default;
};

/// A grant that grows with the player's level on one line of progress.
struct WorldLvReward {
    int64_t RewardID = 0;
    int Min = 0;
    int Max = 0;
    RewardLineType LineType = RewardLineType::Main;
    OSTREL_STRUCT(RewardID, Min, Max, LineType)

    bool operator==(const WorldLvReward&) const = default;
    /// The key of its weight package or item at a level of `LineType`.
    int64_t KeyAt(int level) const { return RewardID + int64_t{level} * Config::WorldLArg; }
};

} // namespace ostrel
