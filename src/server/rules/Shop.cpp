// The shop sells for gold, for diamonds, or for watching an advertisement.

#include "server/rules/LocalServerService.h"

namespace ostrel {

namespace {

constexpr const char* adFailed = "AdFail";

// What BuyShopItem has to check and charge, worked out before anything changes. With looseHearts
// at 0 the goods come from the shop row itself.
struct Quote {
    int price = 0;
    /// Above 0 for the package that is as many hearts as the player's gold pays for.
    int looseHearts = 0;
};

// Only hearts have a price that moves with the day's purchases; other goods cost what their row
// says. A heart item without a row throws a Refusal, so the call belongs inside an Attempt.
Quote QuoteFor(const ShopItemData& row, const Player& player) {
    if (row.ItemRef.ItemType != ItemType::Heart) {
        return {row.IntPrice()};
    }
    const auto hearts = RequireRow(GameDataSet::Instance().GetHeartItemData(row.ItemRef.ItemID));
    const int bought = player.HeartState()->DailyBoughtCount();
    if (hearts->PackageType == HeartPackage::Normal) {
        // The count is at least 1 even when the gold pays for no heart. The quote then has a real
        // price, which the caller's CanAfford can refuse, and a count of 0 is never mistaken for a
        // fixed package.
        const int count = std::max(hearts->HeartPrice.CalculateRowIndex(bought, player.Gold()), 1);
        return {hearts->HeartPrice.GetValue(bought, count), count};
    }
    // A Legend package is priced from the hearts bought today and its own amount. The remaining
    // package types use the fixed price of the shop row.
    const bool isLegend = hearts->PackageType == HeartPackage::Legend;
    return {isLegend ? hearts->HeartPrice.GetValue(bought, hearts->Amount) : row.IntPrice()};
}

} // namespace

// Looks up, prices and checks inside the Attempt, and changes balances only after it has
// succeeded. Each path ends in one reply, though an advertisement may delay it.
void LocalServerService::BuyShopItem(const std::string& id, bool) {
    Row<ShopItemData> row;
    Quote quote;
    const InventoryResult result = Attempt([&] {
        // Row and quote are declared outside the lambda because the payment below needs them.
        // After a refusal the row may still be null, so the result is tested before either is
        // used.
        row = RequireRow(gameData->GetShopItemData(id));
        quote = QuoteFor(*row, *player);
        Require(CanAfford(row->Currency, quote.price), GetInventoryOutOfMoneyError(row->Currency));
    });
    if (result != InventoryResult::Success) {
        return ReplyToPurchase(result, id);
    }
    // This branch leaves before Spend, so an item with an advertisement takes no currency here.
    if (!row->AdItemID.empty()) {
        return ViewAdBuyShopItem(id);
    }
    // Payment comes before the goods, and both paths below publish after the two are done.
    Spend(row->Currency, quote.price, Reason::Out_BuyEnergy);
    if (quote.looseHearts == 0) {
        return ReplyToPurchase(result, id, "", LocalAddShopItem(*row));
    }
    AddHeart(quote.looseHearts, Reason::None);
    PublishAll();
    ReplyToPurchase(result, id, "", {{ItemType::Heart, Config::heart1, quote.looseHearts}});
}

// Changes nothing and raises no reply; the request only leaves a warning in the log.
void LocalServerService::BuyItem(ItemType itemType, const std::string& itemID, bool) {
    logger.Warn("The {0} {1} can only be bought through the shop", itemType, itemID);
}

// Hands over the goods without checking or charging, so callers must have done both. The result is
// what the reply shows as rewards: it is filled for advertisement goods and empty for the rest.
List<Reward> LocalServerService::LocalAddShopItem(const ShopItemData& row) {
    const ItemReferenceData& goods = row.ItemRef;
    List<Reward> shown;
    if (goods.ItemType == ItemType::Heart) {
        const Row<HeartItemData> hearts = gameData->GetHeartItemData(goods.ItemID);
        if (hearts->PackageType == HeartPackage::None) {
            AddItem(goods, hearts->Amount, Reason::In_Gold);
        } else {
            // What AddHeart returns is added to the daily bought count, the figure that heart
            // prices are worked out from. A count of 3 and a return of 5 give 8, and AddCapped
            // keeps a huge sum from turning negative.
            Hearts().SetDailyBoughtCount(AddCapped(Hearts().DailyBoughtCount(), AddHeart(hearts, Reason::In_Gold, 1)));
        }
    } else if (goods.ItemType == ItemType::Advertisement) {
        const Row<AdvertisementItem> ad = gameData->GetAdvertisementItemData(goods.ItemID);
        shown = ad->RewardItems;
        AddItems(shown, 1, 1, ad->Category == AdCategory::AdHeart ? Reason::In_Ads : Reason::In_Free);
    } else {
        AddItem(goods, Reason::In_Gold);
    }
    Publish({Doc::Inventory, Doc::Player, Doc::State});
    return shown;
}

// Refuses what may not be claimed now, then either grants at once or shows an advertisement. Both
// ways end in the same callback, so counting and rewarding happen in one place.
void LocalServerService::ViewAdBuyShopItem(const std::string& shopItemID) {
    const std::string adItemID = gameData->GetShopItemData(shopItemID)->AdItemID;
    const Row<AdvertisementItem> ad = gameData->GetAdvertisementItemData(adItemID);
    const Ref<AdvertisementItemState> record = state->AdItemStates().Get(adItemID);
    if (!ad || !record) {
        return ReplyToPurchase(InventoryResult::InvalidItemID, shopItemID, adFailed);
    }
    // The cooldown holds for both kinds of advertisement, but the daily limit here is only for
    // those without DailyResetFree. The others are measured against FreeCount just below.
    if (IsCoolingDown(*ad, *record) || (!ad->DailyResetFree && IsUsedUpToday(*ad, *record))) {
        return ReplyToPurchase(InventoryResult::PurchaseFailed, shopItemID, adFailed);
    }
    if (ad->DailyResetFree && record->ViewCount() > ad->FreeCount) {
        return ReplyToPurchase(InventoryResult::AlreadyBought, shopItemID, "BuyHeart");
    }

    // The IDs are captured by value because the advertisement may finish long after this call has
    // returned, when references to its arguments would dangle.
    const Callback<void(AdsResult)> conclude(this, [this, shopItemID, adItemID](AdsResult result) {
        // An advertisement can outlast the game.
        if (gameData) {
            LocalAdBuyShopItem(shopItemID, result, adItemID);
        }
    });
    if (ad->DailyResetFree || record->TotalViewCount() > ad->FreeCount) {
        // Nothing is shown, yet the claim still goes through LocalAdBuyShopItem and is counted
        // like a watched advertisement.
        conclude(AdsResult::Finished);
    } else if (const Ref<IRulesAdvertisements> advertisements = RulesHooks::Instance().advertisements) {
        advertisements->Show(ad->AdSceneID, ad->ItemAdsType, conclude);
    } else {
        // Without an advertisement provider the player gets the NeedOnline reply, not silence.
        conclude(AdsResult::NotReady);
    }
}

void LocalServerService::LocalAdBuyShopItem(const std::string& shopItemID, AdsResult result,
                                            const std::string& adItemID) {
    if (result != AdsResult::Finished) {
        // These two results mean that no advertisement could be had, which the player can mend by
        // going online. Other failures become PurchaseFailed.
        const bool isOffline = result == AdsResult::NotReady || result == AdsResult::NetworkNotReachable;
        return ReplyToPurchase(isOffline ? InventoryResult::NeedOnline : InventoryResult::PurchaseFailed, shopItemID,
                               adFailed);
    }
    Tell(&RulesHooks::analytics, &IRulesAnalytics::ReportAdWatched, adItemID);
    PostEvent(KPIType::WatchVideoAdAmount, 1);
    // The view is counted before the goods are added, so that the Publish in LocalAddShopItem,
    // which covers Doc::State, comes after both.
    CountAdView(*gameData->GetAdvertisementItemData(adItemID));
    const List<Reward> rewards = LocalAddShopItem(*gameData->GetShopItemData(shopItemID));
    ReplyToPurchase(InventoryResult::Success, shopItemID, "Success", rewards);
}

// BuyShopItem passes this call as an argument to Require, so it runs for each quote, even one that
// the player can afford. An unsupported currency is therefore logged whether or not the purchase
// is refused.
InventoryResult LocalServerService::GetInventoryOutOfMoneyError(CurrencyType currency) const {
    if (currency == CurrencyType::Diamond) {
        return InventoryResult::NotEnoughRuble; // The code that the shop shows as too few diamonds.
    }
    if (currency != CurrencyType::Gold) {
        logger.Error("Unsupported currency type {0}", currency);
    }
    return InventoryResult::NotEnoughGold;
}

// Answers success and refusal alike. The rewards are taken by value and moved into the message, so
// a caller's own list stays as it was.
void LocalServerService::ReplyToPurchase(InventoryResult result, const std::string& id, const std::string& error,
                                         List<Reward> rewards) {
    const auto reply = New<ReplyBuyShopItemMessage>();
    reply->RandomRewards = std::move(rewards);
    clientService->RaiseReplyBuyShopItemEvent(result, id, error, reply);
}

} // namespace ostrel
