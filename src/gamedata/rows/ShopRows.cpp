/*
 * Lists, for reflection, the fields of the shop and advertisement rows, and turns a shop item's
 * price into text.
 */
#include "gamedata/rows/ShopRows.h"

#include "engine/core/NumberFormat.h"
#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(ShopItemData) {
    OSTREL_FIELDS(Category, Type, Currency, DefaultPrice, ItemRef, AmountDesc, AdItemID, EnableRedPoint,
                  PurchasePlayAudio);
}

OSTREL_REFLECT(ShopTypeData) {
    OSTREL_FIELDS(ShopType, TypeName);
}

OSTREL_REFLECT(AdvertisementItem) {
    OSTREL_FIELDS(ItemID, Category, ItemAdsType, AdSceneID, ItemIcon, EnableCountdown, CountDown, EnableDailyCount,
                  DailyCount, RewardItems, Description, ItemName, RewardCategory, EnableMsgBox, FlyRewardIcon,
                  AdMissions, RewardTimesWeight, SupportRemove, FreeCount, DailyResetFree);
}

OSTREL_REFLECT(AdvertiseMissionData) {
    OSTREL_FIELDS(MissionID, TargetCount, BaseCount, ItemType, ItemID, Amount, ItemName, Description, AdItemID);
}

// The struct declares no fields of its own; these three are inherited.
OSTREL_REFLECT(AdvertisementRewardItem) {
    OSTREL_FIELDS(Name, IconName, Description);
}

// The pattern asks for no digit where none is significant, so a price of 0 gives an empty text and
// 30 gives "30".
std::string ShopItemData::PriceDesc() const {
    return FormatNumber(DefaultPrice, "#");
}

} // namespace ostrel
