#pragma once

#include "gamedata/DataColumns.h"
#include "gamedata/ItemData.h"

// The rows of the items that are counted rather than placed on the map.

namespace ostrel {

struct CurrencyItemData : RewardItemRow {
    OSTREL_OBJECT(CurrencyItemData, RewardItemRow)
    CurrencyItemData() : Base(ItemType::Currency) {}

    ostrel::CurrencyType CurrencyType = CurrencyType::Gold;
    int Amount = 0; // Paid for each unit of the item.
    GoldIncomeUnit IncomeUnit = GoldIncomeUnit::None;
    std::string Extra;        // Another currency row, granted along with this one.
    bool TimeMachine = false; // Gold is granted a unit at a time, each with its `Extra`.
};

struct ExpItemData : RewardItemRow {
    OSTREL_OBJECT(ExpItemData, RewardItemRow)
    ExpItemData() : Base(ItemType::Exp) {}
};

struct ExtraValue {
    int IntValue = 0;
    float FloatValue = 0;
    OSTREL_STRUCT(IntValue, FloatValue)
};

/// An item that adds to the zoo's health or ecology.
struct SpecialItemData : RewardItemRow {
    OSTREL_OBJECT(SpecialItemData, RewardItemRow)

    OSTREL_NESTED_ENUM(Category, None, Healthy, Ecology);

    Category ItemCategory = Category::None;
    std::string BagDescription;
    ExtraValue ExtraInfo;
};

/// An ingredient.
struct FragmentItemData : RewardItemRow {
    OSTREL_OBJECT(FragmentItemData, RewardItemRow)
    FragmentItemData() : Base(ItemType::Fragment) {}

    FragmentCatgory Catgory = FragmentCatgory::RawMaterial;
    int MaxCount = 0; // The most that the inventory holds; 0 for no limit.
    std::string CountFormat;
};

/// A package of hearts.
struct HeartItemData : RewardItemRow {
    OSTREL_OBJECT(HeartItemData, RewardItemRow)
    HeartItemData() : Base(ItemType::Heart) {}

    int Amount = 0;
    ostrel::AddHeartType AddHeartType = AddHeartType::Both;
    bool GradientPrice = false; // The shop asks `HeartPrice` instead of its own price.
    HeartPackage PackageType = HeartPackage::None;
    GradientDataColumn HeartPrice; // Gold for a heart, by the number bought today.
};

/// The price of finishing at once when at most `Time` seconds remain.
struct AccelerateConsume : Object {
    OSTREL_OBJECT(AccelerateConsume, Object)

    int Time = 0;
    CurrencyType Currency = CurrencyType::Gold;
    int Consume = 0;
};

} // namespace ostrel
