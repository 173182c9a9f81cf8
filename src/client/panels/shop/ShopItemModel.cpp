/*
 * Describes goods in a shop for binding, with one kind each for currencies, hearts and rewarded
 * offers. The base holds the shop row, the optional offer, the commands and the red point; the
 * kinds supply name, icon, amount and the like from their own row or from the offer. Values are
 * computed when read, so each source they depend on is subscribed to and its changes are passed
 * on. Release must undo those subscriptions, since the offer, the player's records and the
 * localization service are not owned here.
 */
#include "client/panels/shop/ShopItemModel.h"

#include "client/panels/PlayerCharacter.h"
#include "client/panels/menu/RedPointViewModel.h"
#include "client/panels/shop/AdvertisementItemModel.h"
#include "client/presentation/audio/AudioName.h"
#include "client/presentation/audio/GameAudioManager.h"
#include "client/presentation/localization/Localization.h"
#include "client/tilemap/CustomProjectSettingConfig.h"
#include "engine/core/Reflect.h"

namespace ostrel {

namespace {

// Not const, because the heart item adds and removes its listeners on the record.
PlayerHeartMessage& Hearts() {
    return *PlayerCharacter::Instance().PlayerMsg()->HeartState();
}

} // namespace

OSTREL_REFLECT(ShopItemModel) {
    OSTREL_READ_ONLY(NestData, ShopItemID, ItemType, ItemShopType, Price, CostCurrencyName, CostCurrencyCount);
    OSTREL_READ_ONLY(PaymentFormat, ItemName, IconName, Description, RemainDesc, RewardAmount, AmountDesc, FlyCount);
    OSTREL_READ_ONLY(State, GoodsValid, TargetType, CanAfford, FlyEvent, SuccessEvent, FlyTrigger, HeartShopPlace);
    OSTREL_READ_WRITE(IsFree, Advertisement, BuyCommand);
    // A second name for the same offer, so bindings may use either.
    type.Property("AdItemModel", [](Self& item) { return item.Advertisement(); });
}

OSTREL_REFLECT(ShopCurrencyItemModel) {
    OSTREL_READ_ONLY(CurrencyData, RewardIconName);
}

OSTREL_REFLECT(ShopHeartItemModel) {
    OSTREL_READ_ONLY(HeartData);
}

OSTREL_REFLECT(ShopAdsItemModel) {}

// Every kind

ShopItemModel::ShopItemModel(Row<ShopItemData> row, std::string shopItemID)
    : nestData(std::move(row)), shopItemID(std::move(shopItemID)),
      paymentFormatText(Localized(TranslationID::Payment_Format_NoDesc)) {
    Localization::Instance().LanguageChanged.Add(this, &Self::OnLocalize);
    // A name in the row that matches no sound parses to nothing, and the item then stays silent.
    // Otherwise the sound is played each time the fly event is raised.
    if (const std::optional<AudioName> sound = ParseEnum<AudioName>(nestData->PurchasePlayAudio)) {
        flyEvent->Add([sound = *sound](bool) { GameAudioManager::Play(sound); });
    }
}

std::string ShopItemModel::CostCurrencyName() const {
    return PlayerCharacter::CurrencyIconName(nestData->Currency);
}

std::string ShopItemModel::PaymentFormat() {
    return Format(paymentFormatText, CostCurrencyName(), CostCurrencyCount());
}

std::string ShopItemModel::AmountDesc() const {
    // With a pattern of x{0} and an amount of 5 this gives x5. A row without a pattern shows no
    // amount at all.
    return nestData->AmountDesc.empty() ? "" : Format(nestData->AmountDesc, RewardAmount());
}

int ShopItemModel::FlyCount() const {
    return CustomProjectSetting::Config().uiEffectData.GetIconFlyCount(RewardAmount());
}

void ShopItemModel::SetIsFree(bool value) {
    isFree = value;
    NotifyPropertyChanged("IsFree");
}

void ShopItemModel::SetAdvertisement(Ref<AdvertisementItemModel> value) {
    // The old offer has to be let go while the pointer still leads to it. The new one is
    // subscribed to after the swap, and the red point comes last because it depends on which offer
    // is set.
    if (advertisement) {
        advertisement->PropertyChanged.Remove(this, &Self::OnAdvertisementChanged);
    }
    SetProperty(advertisement, std::move(value), "Advertisement");
    if (advertisement) {
        advertisement->PropertyChanged.Add(this, &Self::OnAdvertisementChanged);
    }
    RefreshRedpoint();
}

void ShopItemModel::OnAdvertisementChanged(Object&, PropertyName name) {
    if (name.Affects("ItemState")) {
        RefreshRedpoint();
    }
    // Announced for any change and not just for ItemState, since an offer's State also depends on
    // its view count through Valid.
    NotifyPropertyChanged("State");
}

void ShopItemModel::RefreshRedpoint() const {
    const Ref<RedPointViewModel> badges = RedPointViewModel::Instance();
    if (!badges || !nestData->EnableRedPoint) {
        return;
    }
    // With an offer, the point shows when its countdown is complete; without one, when the goods
    // can be afforded.
    const bool shown = advertisement ? advertisement->ItemState() == AdsItemState::CountDownComplete : canAfford;
    if (shown) {
        badges->RegisterRedPoint(RedPointType::None, shopItemID, 1);
    } else {
        // Must name the same type, ID and count as the registration above, so that it takes back
        // exactly that.
        badges->UnegisterRedPoint(RedPointType::None, shopItemID, 1);
    }
}

void ShopItemModel::Release() {
    Localization::Instance().LanguageChanged.Remove(this, &Self::OnLocalize);
    if (advertisement) {
        advertisement->PropertyChanged.Remove(this, &Self::OnAdvertisementChanged);
        // The offer outlives the scene, and its command holds this item.
        advertisement->SetBuyCommand(nullptr);
    }
    buyCommand = nullptr;
    // Drops all listeners of the event, including the sound added in the constructor.
    flyEvent->Clear();
}

// Currencies

ShopCurrencyItemModel::ShopCurrencyItemModel(Row<ShopItemData> row, std::string shopItemID,
                                             Row<CurrencyItemData> currency)
    : ShopItemModel(std::move(row), std::move(shopItemID)), currencyData(std::move(currency)) {}

std::string ShopCurrencyItemModel::RewardIconName() const {
    return PlayerCharacter::CurrencyIconName(currencyData->CurrencyType);
}

std::string ShopCurrencyItemModel::ItemName() const {
    return Localized(currencyData->Name);
}

std::string ShopCurrencyItemModel::IconName() const {
    return currencyData->IconName;
}

std::string ShopCurrencyItemModel::Description() const {
    return Localized(currencyData->Description);
}

ShopItemModel::FlyTarget ShopCurrencyItemModel::TargetType() const {
    // Any currency other than gold flies to the diamond counter.
    return currencyData->CurrencyType == CurrencyType::Gold ? FlyTarget::Gold : FlyTarget::Diamond;
}

// Hearts

ShopHeartItemModel::ShopHeartItemModel(Row<ShopItemData> row, std::string shopItemID, Row<HeartItemData> hearts)
    : ShopItemModel(std::move(row), std::move(shopItemID)), heartData(std::move(hearts)) {
    Hearts().PropertyChanged.Add(this, &Self::OnHeartChanged);
    PlayerCharacter::Instance().PlayerMsg()->PropertyChanged.Add(this, &Self::OnPlayerChanged);
}

// Finds the price in one of three ways: the row's fixed price, the gradient price for a legend
// package of set size, or the gradient price for as many hearts as the gold pays for. The last
// also stores that number in offeredCount, so reading the price can announce a new amount.
int ShopHeartItemModel::Price() {
    if (!heartData->GradientPrice) {
        return nestData->IntPrice();
    }
    const int bought = Hearts().DailyBoughtCount();
    if (IsLegend()) {
        return heartData->HeartPrice.GetValue(bought, RewardAmount());
    }
    // The server counts what the real gold pays for, which a visit's unseen takings leave above the shown gold.
    const int64_t gold = PlayerCharacter::Instance().PlayerMsg()->Gold();
    // At least one heart is offered: an index of 3 offers 3 hearts, while 0 is raised to 1, so a
    // player with too little gold still sees the price of one.
    const int count = std::max(heartData->HeartPrice.CalculateRowIndex(bought, gold), 1);
    // The new count is stored before the announcement, so a listener that reads the price again
    // finds it unchanged and causes no second round.
    if (std::exchange(offeredCount, count) != count) {
        NotifyPropertiesChanged({"RewardAmount", "AmountDesc", "FlyCount"});
    }
    return heartData->HeartPrice.GetValue(bought, count);
}

void ShopItemModel::SetFirstShown(bool value) {
    // Setting the value it already has announces nothing.
    if (std::exchange(isFirstShown, value) != value) {
        NotifyPropertyChanged("HeartShopPlace");
    }
}

std::string ShopHeartItemModel::ItemName() const {
    return Localized(heartData->Name);
}

std::string ShopHeartItemModel::IconName() const {
    return heartData->IconName;
}

std::string ShopHeartItemModel::Description() const {
    return Localized(heartData->Description);
}

void ShopHeartItemModel::OnHeartChanged(Object&, PropertyName name) {
    // The number bought today is an input to the gradient price, and the offered amount follows
    // from that price, so everything is announced.
    if (name.Affects("DailyBoughtCount")) {
        NotifyAllPropertiesChanged();
    }
}

/// A normal package is what the gold pays for, so it changes with the gold; the record's, as the server counts it.
void ShopHeartItemModel::OnPlayerChanged(Object&, PropertyName name) {
    if (IsNormal() && heartData->GradientPrice && name.Affects("Gold")) {
        NotifyAllPropertiesChanged();
    }
}

void ShopHeartItemModel::Release() {
    ShopItemModel::Release();
    // Looks the records up again, so this has to run while the player still holds the ones the
    // constructor subscribed to.
    Hearts().PropertyChanged.Remove(this, &Self::OnHeartChanged);
    PlayerCharacter::Instance().PlayerMsg()->PropertyChanged.Remove(this, &Self::OnPlayerChanged);
}

// Offers

std::string ShopAdsItemModel::ItemName() const {
    return Advertisement() ? Advertisement()->ItemName() : "";
}

std::string ShopAdsItemModel::IconName() const {
    // The offer's row is tested here because it is read directly; the other getters call methods
    // of the offer that handle a missing row themselves.
    return Advertisement() && Advertisement()->NestData() ? Advertisement()->NestData()->ItemIcon : "";
}

std::string ShopAdsItemModel::Description() const {
    return Advertisement() ? Advertisement()->Description() : "";
}

int ShopAdsItemModel::RewardAmount() const {
    return Advertisement() ? Advertisement()->RewardAmount() : 0;
}

GoodsState ShopAdsItemModel::State() const {
    if (!Advertisement()) {
        return GoodsState::Normal;
    }
    // Both tests are needed: an offer with a daily limit whose 5 of 5 views are used is Waiting
    // even when its countdown is complete.
    return Advertisement()->Valid() && Advertisement()->CanViewAd() ? GoodsState::Normal : GoodsState::Waiting;
}

ShopItemModel::FlyTarget ShopAdsItemModel::TargetType() const {
    // Heart applies without an offer. An offer that has no reward answers Gold by itself.
    return Advertisement() ? Advertisement()->TargetType() : FlyTarget::Heart;
}

} // namespace ostrel
