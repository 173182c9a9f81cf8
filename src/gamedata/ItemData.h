#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "gamedata/Enums.h"

// What rows and rewards have in common. A row is tested for one of these with `Cast<IRewardItemData>(row)`.

namespace ostrel {

/// Names an item: anything that the player can own, receive or unlock.
struct IItemData {
    IItemData() = default;
    IItemData(ostrel::ItemType itemType, std::string itemID) : ItemType(itemType), ItemID(std::move(itemID)) {}
    IItemData(const IItemData&) = default;
    IItemData& operator=(const IItemData&) = default;
    virtual ~IItemData() = default;

    bool operator==(const IItemData&) const = default;

    ostrel::ItemType ItemType = ItemType::None;
    std::string ItemID;
};

/// So many of an item.
struct IAmountItemData : IItemData {
    IAmountItemData() = default;
    IAmountItemData(ostrel::ItemType itemType, std::string itemID, int amount)
        : IItemData(itemType, std::move(itemID)), Amount(amount) {}
    IAmountItemData(const IItemData& item, int amount) : IItemData(item), Amount(amount) {}

    bool operator==(const IAmountItemData&) const = default;
    const IItemData& GetItemRef() const { return *this; }

    int Amount = 0;
};

/// What a panel shows of an item. `Name` and `Description` are text keys.
struct IRewardItemData {
    virtual ~IRewardItemData() = default;

    std::string Name;
    std::string IconName;
    std::string Description;
};

/// Something that a mission's `TargetID` can name.
struct IMissionTarget {
    virtual ~IMissionTarget() = default;

    int MissionValue = 0;
};

/// A figure with a bubble over its head.
struct IBubbleOffest {
    virtual ~IBubbleOffest() = default;

    float YOffest = 0;
};

/// An item's type and ID as a value.
struct ItemReferenceData : IItemData {
    using IItemData::IItemData;
    OSTREL_STRUCT(ItemType, ItemID)

    size_t Hash() const { return static_cast<size_t>(ItemType) ^ HashOf(ItemID); }
    std::string ToString() const;
};

/// Base of the rows that are items. The type is fixed by the class, unless the class lists it among its fields.
struct ItemRow : Object, IItemData {
    OSTREL_OBJECT(ItemRow, Object)
    explicit ItemRow(ostrel::ItemType itemType = ItemType::None) : IItemData(itemType, {}) {}
};

/// Base of the items that can be shown as a reward.
struct RewardItemRow : ItemRow, IRewardItemData {
    OSTREL_OBJECT(RewardItemRow, ItemRow)
    using ItemRow::ItemRow;
};

/// An interval of seconds.
struct Range {
    float Min = 0;
    float Max = 0;
    OSTREL_STRUCT(Min, Max)

    /// Uniformly, both ends included.
    float Draw() const;
};

} // namespace ostrel
