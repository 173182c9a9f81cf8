/*
 * Builds a model for each usable row of the shop table, hands it a buy command and carries a
 * purchase from the click to the server's answer. BuyShopItem sends the request, opens the mask
 * and starts the timer; OnReply or OnTimeout then puts the panel back through StopTimeout and,
 * unless the purchase succeeded, ReleaseCounters. They share currentItem, timeoutTask and
 * registerHandler, which BuyShopItem sets. Separately, OnHeartShopOpened decides which heart rows
 * are on show and which one the lesson points at; canAffordLegendHeartPackage carries the first
 * decision to the list's filter.
 */
#include "client/panels/shop/ShopViewModel.h"

#include "client/panels/PlayerCharacter.h"
#include "client/panels/shop/AdvertisementItemModel.h"
#include "client/panels/shop/ShopItemModel.h"
#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/presentation/localization/Localization.h"
#include "client/presentation/screens/ScreenManagerEx.h"
#include "client/presentation/screens/ScreenStates.h"
#include "client/world/GameStateManager.h"
#include "client/world/MapFeedback.h"
#include "engine/core/Reflect.h"
#include "framework/utility/TimeUtility.h"
#include "gamedata/GameDataSet.h"
#include "server/link/ClientService.h"
#include "server/state/TimeService.h"

namespace ostrel {

namespace {

/// The text of a refusal; none for what needs no word.
std::optional<int> RefusalText(InventoryResult result, const std::string& error) {
    switch (result) {
    case InventoryResult::AlreadyBought:
    case InventoryResult::NeedOnline:
        return TranslationID::ViewAdResult_NotReady;
    case InventoryResult::NotEnoughRuble:
        return TranslationID::Shop_NotEnoughRouble;
    case InventoryResult::NotEnoughGold:
        return TranslationID::Shop_NotEnoughGold;
    case InventoryResult::PurchaseFailed:
        // The cast gives both branches one type, since an int and nullopt have none in common.
        // Failures other than "AdFail" close without a toast.
        return error == "AdFail" ? std::optional<int>(TranslationID::ViewAdResult_Fail) : std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace

OSTREL_REFLECT(ShopViewModel) {
    OSTREL_READ_ONLY(HeartItemModels, Purchasing, CurrentItem, HeartShopTitle);
    OSTREL_READ_WRITE(HeartCollectionView);
    OSTREL_COMMANDS(ExitMsgBoxCommand);
}

void ShopViewModel::Initialize() {
    LoadData();
    MessageBoxManager::Instance()->RegisterStateEvent(ScreenStates::HeartShopMessageBox,
                                                      Action(this, &Self::OnHeartShopOpened),
                                                      Action(this, &Self::OnHeartShopClosed));
    RulesHooks::Instance().shopPanel = this;
    RefreshTitle();
}

void ShopViewModel::Release() {
    for (const Item& item : *heartItemModels) {
        item->Release();
    }
    // The flag is true from the first purchase until its reply, so the handler is taken off only
    // if a reply is still awaited.
    if (registerHandler) {
        ClientService::Instance().ReplyBuyShopItemEvent.Remove(this, &Self::OnReply);
    }
}

void ShopViewModel::LoadData() {
    heartItemModels->Clear();
    for (const auto& [shopItemID, row] : GameDataSet::Instance().shopItemDataDictionary) {
        const Item item = MakeItem(row, shopItemID);
        if (!item) {
            continue;
        }
        if (row->Type == ShopType::HeartShop) {
            heartItemModels->Add(item);
        }
        // The command holds the item, which for other shops is all that keeps it.
        const Ref<ICommand> buy = New<RelayCommand>(Action(this, [this, item] { BuyShopItem(item); }));
        // An offer's own model gets the same command as its row, so buying from either place
        // passes the same purchasing check.
        item->SetBuyCommand(buy);
        if (item->Advertisement()) {
            item->Advertisement()->SetBuyCommand(buy);
        }
    }
    // The free mark goes to whichever heart shop row the table lists first, whatever its kind.
    if (!heartItemModels->IsEmpty()) {
        heartItemModels->Items().First()->SetIsFree(true);
    }
}

ShopViewModel::Item ShopViewModel::MakeItem(const Row<ShopItemData>& row, const std::string& shopItemID) const {
    const GameDataSet& data = GameDataSet::Instance();
    const std::string& goods = row->ItemRef.ItemID;
    // A currency or heart row whose goods are not found breaks out to the warning below, while an
    // unknown category returns null silently. LoadData skips the row in both cases.
    switch (row->Category) {
    case ItemType::Currency:
        if (const Row<CurrencyItemData> currency = data.GetCurrencyItemData(goods)) {
            return New<ShopCurrencyItemModel>(row, shopItemID, currency);
        }
        break;
    case ItemType::Heart:
        if (const Row<HeartItemData> hearts = data.GetHeartItemData(goods)) {
            return New<ShopHeartItemModel>(row, shopItemID, hearts);
        }
        break;
    case ItemType::Advertisement: {
        const Item item = New<ShopAdsItemModel>(row, shopItemID);
        item->SetAdvertisement(GameStateManager::Instance().GetAdvertisementItemModel(goods));
        return item;
    }
    default:
        return nullptr;
    }
    Log::Warning("The shop's {0} names {1}, which has no row", shopItemID, goods);
    return nullptr;
}

// The purchase

void ShopViewModel::BuyShopItem(const Item& item) {
    if (!item || purchasing) {
        return;
    }
    // Set before the counters are locked, because ReleaseCounters later asks this item whether
    // there is a lock to undo.
    SetCurrentItem(item);
    ClientService::Instance().ServerService()->BuyShopItem(item->ShopItemID(), false);
    // After a time-out the handler stays on, so that a late reply is still heard. The exchange
    // keeps the next purchase from adding it a second time, which would handle one reply twice.
    if (!std::exchange(registerHandler, true)) {
        ClientService::Instance().ReplyBuyShopItemEvent.Add(this, &Self::OnReply);
    }
    SetPurchasing(true);
    // The timer and the mask start together, and StopTimeout ends them together; a running task
    // therefore means an open mask.
    if (!timeoutTask) {
        timeoutTask = TimeService::Instance()->StartTask(
            TimeService::CreateScheduledAction(Action(this, &Self::OnTimeout), timeoutSeconds));
        ScreenManagerEx::Instance()->OpenPanel(std::string(MainMenuStateName::MaskMessageBox));
    }
    if (item->LocksCounters()) {
        PlayerCharacter::Instance().LockPlayerMessage(true);
    }
}

void ShopViewModel::SetCurrentItem(Item value) {
    SetProperty(currentItem, std::move(value), "CurrentItem");
}

void ShopViewModel::StopTimeout() {
    // With no task there is no mask to close either, so a reply that comes after the time-out
    // passes through here without effect.
    if (!timeoutTask) {
        return;
    }
    TimeService::Instance()->StopTask(std::exchange(timeoutTask, nullptr));
    SetPurchasing(false);
    // The screen manager may already be gone, hence the check.
    if (const Ref<ScreenManagerEx> screens = ScreenManagerEx::Instance()) {
        screens->ClosePanel(std::string(MainMenuStateName::MaskMessageBox));
    }
}

void ShopViewModel::OnTimeout() {
    StopTimeout();
    // No icons will fly for a purchase given up on, so the counters must be unlocked here or they
    // would stay frozen.
    ReleaseCounters();
}

void ShopViewModel::OnReply(InventoryResult result, const std::string&, const std::string& error,
                            const Ref<ReplyBuyShopItemMessage>&) {
    StopTimeout();
    // StopTimeout clears the flag only when a timer was running; this covers the other case.
    SetPurchasing(false);
    ClientService::Instance().ReplyBuyShopItemEvent.Remove(this, &Self::OnReply);
    registerHandler = false;
    if (result == InventoryResult::Success) {
        if (currentItem) {
            // The counters stay locked on success, since this path returns before ReleaseCounters;
            // the icons set off here have yet to land.
            currentItem->FlyEvent()->Invoke(true);
        }
        return;
    }
    ReleaseCounters();
    if (const std::optional<int> text = RefusalText(result, error)) {
        ShowToast(Localized(*text));
    }
}

void ShopViewModel::ReleaseCounters() const {
    // Mirrors the condition in BuyShopItem: an offer takes no lock, so none is lifted for it.
    if (currentItem && currentItem->LocksCounters()) {
        PlayerCharacter::Instance().LockPlayerMessage(false);
    }
}

void ShopViewModel::ExitMsgBoxCommand() {
    MessageBoxManager::Instance()->CloseCurrentMessagebox(true, MessageBoxResult::Cancel);
}

// The heart shop

void ShopViewModel::SetHeartCollectionView(Ref<ICollectionView> value) {
    // The old view's filter holds a pointer to this model, so it is dropped before the view is let
    // go.
    if (heartCollectionView) {
        heartCollectionView->Filter = nullptr;
    }
    heartCollectionView = value;
    if (value) {
        value->Filter = {this, [this](const Value& element) { return IsShownInHeartShop(element); }};
        value->Refresh();
    }
}

bool ShopViewModel::IsShownInHeartShop(const Value& element) const {
    const Ref<ShopHeartItemModel> hearts = Cast<ShopHeartItemModel>(element.As<Item>());
    // Hides just the normal packages, and those only while the legend one is affordable. Offers
    // and the legend package itself pass.
    return !(hearts && hearts->IsNormal() && canAffordLegendHeartPackage);
}

ShopViewModel::Item ShopViewModel::OpenFreeHeartOffer() const {
    for (const Item& item : *heartItemModels) {
        if (Cast<ShopAdsItemModel>(item) && item->GoodsValid()) {
            return item;
        }
    }
    return nullptr;
}

bool ShopViewModel::CanTakeHearts() const {
    if (OpenFreeHeartOffer()) {
        return true;
    }
    // An exact match is enough: 100 coins pay for a package priced at 100. Price is read afresh
    // because a heart package may cost more or less with the hearts bought today.
    const int gold = PlayerCharacter::Instance().Gold();
    for (const Item& item : *heartItemModels) {
        if (Cast<ShopHeartItemModel>(item) && item->Price() <= gold) {
            return true;
        }
    }
    return false;
}

void ShopViewModel::OnHeartShopOpened() {
    // Cleared first, so that a shop without a legend package keeps its normal ones on show.
    canAffordLegendHeartPackage = false;
    inHeartShop = true;
    for (const Item& item : *heartItemModels) {
        const Ref<ShopHeartItemModel> hearts = Cast<ShopHeartItemModel>(item);
        if (!hearts) {
            continue;
        }
        hearts->PublicNotifyAllPropertiesChanged();
        if (hearts->IsLegend()) {
            // With 500 coins and a legend price of 500 this is true, and the normal packages
            // disappear. It must be settled before the lesson row is chosen and the view
            // refreshed, as both go through IsShownInHeartShop.
            canAffordLegendHeartPackage = PlayerCharacter::Instance().Gold() >= hearts->Price();
            break;
        }
    }
    // The heart lesson points at a free offer that is open, so that it never has the player pay for what is free;
    // else at the first package on show, the normal packages having perhaps made way for the legend one.
    Item lessonRow = OpenFreeHeartOffer();
    for (const Item& item : *heartItemModels) {
        if (!lessonRow && Cast<ShopHeartItemModel>(item) && IsShownInHeartShop(Value(item))) {
            lessonRow = item;
        }
    }
    for (const Item& item : *heartItemModels) {
        // Runs over all rows, not just the chosen one, so that the mark from an earlier opening is
        // taken away.
        item->SetFirstShown(item == lessonRow);
    }
    if (heartCollectionView) {
        heartCollectionView->Refresh();
    }
    RefreshTitle();
}

void ShopViewModel::RefreshTitle() {
    if (!inHeartShop) {
        return;
    }
    // Adding a day and dropping the time gives the coming midnight, which is then labelled as UTC
    // and turned into the player's own time. Three hours ahead of UTC, the title reads 03:00.
    const DateTime midnight = (TimeUtility::Now() + TimeSpan::FromDays(1)).Date().WithKind(DateTimeKind::Utc);
    const DateTime local = midnight.ToLocalTime();
    const std::string clock = Format("{0:D2}:{1:D2}", local.Hour(), local.Minute());
    SetProperty(heartShopTitle, Localized(TranslationID::Main_HeartShopDesc, clock), "HeartShopTitle");
}

} // namespace ostrel
