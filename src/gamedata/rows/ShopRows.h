#pragma once

#include "gamedata/Rewards.h"

// The shop's catalogue and the advertisements.

namespace ostrel {

/// Its ID is its key in the table.
struct ShopItemData : Object {
    OSTREL_OBJECT(ShopItemData, Object)

    ItemType Category = ItemType::None;
    ShopType Type = ShopType::ADShop;
    CurrencyType Currency = CurrencyType::Gold;
    double DefaultPrice = 0;
    ItemReferenceData ItemRef;
    std::string AmountDesc;
    std::string AdItemID; // An advertisement that is watched instead of paying.
    bool EnableRedPoint = false;
    std::string PurchasePlayAudio;

    int IntPrice() const { return static_cast<int>(DefaultPrice); }
    /// Empty for what is free.
    std::string PriceDesc() const;
};

struct ShopTypeData : Object {
    OSTREL_OBJECT(ShopTypeData, Object)

    ostrel::ShopType ShopType = ShopType::ADShop;
    std::string TypeName;
};

/// A multiplier of an advertisement's rewards, with its chance.
struct TimesWeigth {
    float Times = 0;
    float Weight = 0;
    OSTREL_STRUCT(Times, Weight)
};

struct AdvertisementItem : Object {
    OSTREL_OBJECT(AdvertisementItem, Object)

    std::string ItemID;
    AdCategory Category = AdCategory::None; // At most one advertisement has each.
    AdsType ItemAdsType = AdsType::None;
    std::string AdSceneID;
    std::string ItemIcon;
    bool EnableCountdown = false;
    TimeSpan CountDown;
    bool EnableDailyCount = false;
    int DailyCount = 0;
    List<Reward> RewardItems;
    std::string Description;
    std::string ItemName;
    AdsRewardCategory RewardCategory = AdsRewardCategory::Legacy;
    bool EnableMsgBox = false;
    std::string FlyRewardIcon;
    List<int> AdMissions;
    List<TimesWeigth> RewardTimesWeight;
    bool SupportRemove = false;
    int FreeCount = 0; // Views granted without watching.
    bool DailyResetFree = false;
};

struct AdvertiseMissionData : Object {
    OSTREL_OBJECT(AdvertiseMissionData, Object)

    int MissionID = 0;
    int TargetCount = 0;
    int BaseCount = 0;
    ostrel::ItemType ItemType = ItemType::None;
    std::string ItemID;
    int Amount = 0;
    std::string ItemName;
    std::string Description;
    std::string AdItemID; // Set by loading, from the advertisements' `AdMissions`.
};

/// An advertisement as a panel shows it among rewards.
struct AdvertisementRewardItem : Object, IRewardItemData {
    OSTREL_OBJECT(AdvertisementRewardItem, Object)
};

} // namespace ostrel
