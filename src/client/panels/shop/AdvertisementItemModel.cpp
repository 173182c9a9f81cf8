/*
 * Joins a row of game data, found once in the constructor, with a state record that can be
 * replaced later, and derives from the two what a view binds to. The row may be null, so what is
 * read from it falls back to an empty string, zero, false or None. SetItemState swaps the record
 * and moves the subscription along with it. From then on OnStateChanged translates each changed
 * property of the record into the names of the values computed from it. Release ends the
 * subscriptions and drops the commands.
 */
#include "client/panels/shop/AdvertisementItemModel.h"

#include "client/panels/rewards/RewardItemModel.h"
#include "client/presentation/localization/Localization.h"
#include "engine/core/Reflect.h"
#include "gamedata/GameDataSet.h"

namespace ostrel {

namespace {

// Tests the row before its list and the list before First, so an offer without a row or without
// rewards yields null.
Ref<RewardItemModel> FirstRewardOf(const Row<AdvertisementItem>& row) {
    return row && !row->RewardItems.IsEmpty() ? New<RewardItemModel>(row->RewardItems.First()) : nullptr;
}

} // namespace

OSTREL_REFLECT(AdvertisementItemModel) {
    OSTREL_READ_ONLY(NestData, NestState, RewardItemModel, ItemID, Category, EnableDailyCount, DailyViewCount);
    OSTREL_READ_ONLY(ItemName, Description, ItemState, ViewAdCount, MissionState, IsCountDown, CanViewAd);
    OSTREL_READ_ONLY(ViewCountDesc, RemainCountDesc, CountDownFormat, IsFree, AdRemoved, Valid, RewardIcon);
    OSTREL_READ_ONLY(FlyRewardIcon, RewardAmount, TargetType, GetRewardTrigger, CollectTrigger);
    OSTREL_READ_WRITE(ClaimCommand, BuyCommand);
}

// The lookup reads this->itemID because the parameter of the same name has already been moved
// from.
AdvertisementItemModel::AdvertisementItemModel(std::string itemID)
    : itemID(std::move(itemID)), nestData(GameDataSet::Instance().GetAdvertisementItemData(this->itemID)),
      rewardItemModel(FirstRewardOf(nestData)) {
    Localization::Instance().LanguageChanged.Add(this, &Self::OnLocalize);
}

// The lambda runs first, since the other constructor works from an ID. A category without a row
// passes on an empty one.
AdvertisementItemModel::AdvertisementItemModel(AdCategory category)
    : AdvertisementItemModel([category] {
          const Row<AdvertisementItem> row = GameDataSet::Instance().GetAdvertisementItemData(category);
          return row ? row->ItemID : std::string();
      }()) {}

AdCategory AdvertisementItemModel::Category() const {
    return nestData ? nestData->Category : AdCategory::None;
}

bool AdvertisementItemModel::EnableDailyCount() const {
    return nestData && nestData->EnableDailyCount;
}

int AdvertisementItemModel::DailyViewCount() const {
    return nestData ? nestData->DailyCount : 0;
}

std::string AdvertisementItemModel::ItemName() const {
    return nestData ? Localized(nestData->ItemName) : "";
}

std::string AdvertisementItemModel::Description() const {
    return nestData ? Localized(nestData->Description) : "";
}

std::string AdvertisementItemModel::ViewCountDesc() const {
    return Format("{0}/{1}", ViewAdCount(), DailyViewCount());
}

// Counts down where ViewCountDesc counts up: with 2 of 5 views used this reads 3/5 and the other
// 2/5.
std::string AdvertisementItemModel::RemainCountDesc() const {
    return Format("{0}/{1}", DailyViewCount() - ViewAdCount(), DailyViewCount());
}

void AdvertisementItemModel::SetCountDownFormat(TimeSpan remaining) {
    // Whole hours, so that a day's wait reads 24 rather than 0.
    const int hours = static_cast<int>(remaining.TotalHours());
    // A wait of 25 hours, 3 minutes and 7 seconds reads 25:03:07.
    SetProperty(countDownFormat, Format("{0:D2}:{1:D2}:{2:D2}", hours, remaining.Minutes(), remaining.Seconds()),
                "CountDownFormat");
}

bool AdvertisementItemModel::IsFree() const {
    if (!nestData) {
        return false;
    }
    // The row decides whether the free views come back: either the record's view count or its
    // total is held against FreeCount. With a FreeCount of 1, a count of 0 is free and a count of
    // 1 is not.
    const int used = nestData->DailyResetFree ? nestState->ViewCount() : nestState->TotalViewCount();
    return used < nestData->FreeCount;
}

bool AdvertisementItemModel::AdRemoved() const {
    return (nestData && nestData->SupportRemove) || IsFree();
}

// The limit matters only when the row enables it: 5 views of 5 then give false. A running
// countdown gives false even with views left. Other states pass, so this is wider than CanViewAd.
bool AdvertisementItemModel::Valid() const {
    if (EnableDailyCount() && ViewAdCount() >= DailyViewCount()) {
        return false;
    }
    return ItemState() != AdsItemState::CountDown;
}

std::string AdvertisementItemModel::RewardIcon() const {
    return rewardItemModel ? rewardItemModel->IconName() : "";
}

std::string AdvertisementItemModel::FlyRewardIcon() const {
    if (!rewardItemModel) {
        return "";
    }
    // The row needs no test here, because a reward model is made only from a row that exists. An
    // icon named in the row wins over the two defaults.
    if (!nestData->FlyRewardIcon.empty()) {
        return nestData->FlyRewardIcon;
    }
    return TargetType() == UIItemFlyManager::TargetType::Diamond ? "Icon_zuanshi" : "ICON_jinbi";
}

int AdvertisementItemModel::RewardAmount() const {
    return rewardItemModel ? rewardItemModel->IntAmount() : 0;
}

UIItemFlyManager::TargetType AdvertisementItemModel::TargetType() const {
    return rewardItemModel ? rewardItemModel->TargetType() : UIItemFlyManager::TargetType::Gold;
}

void AdvertisementItemModel::SetClaimCommand(Ref<ICommand> value) {
    SetProperty(claimCommand, std::move(value), "ClaimCommand");
}

// The old record must be unsubscribed before it is replaced, or it would go on raising changes
// here. The new one is dereferenced at once and so must not be null. Everything is announced
// because any value taken from the record may differ.
void AdvertisementItemModel::SetItemState(Ref<AdvertisementItemState> state) {
    nestState->PropertyChanged.Remove(this, &Self::OnStateChanged);
    nestState = std::move(state);
    nestState->PropertyChanged.Add(this, &Self::OnStateChanged);
    NotifyAllPropertiesChanged();
}

void AdvertisementItemModel::Release() {
    // Both sources hold a callback to this object, so each Add needs its Remove before the object
    // goes away.
    nestState->PropertyChanged.Remove(this, &Self::OnStateChanged);
    Localization::Instance().LanguageChanged.Remove(this, &Self::OnLocalize);
    claimCommand = nullptr;
    buyCommand = nullptr;
}

void AdvertisementItemModel::OnStateChanged(Object&, PropertyName name) {
    if (name.IsAll()) {
        return NotifyAllPropertiesChanged();
    }
    if (name == "ItemState") {
        NotifyPropertiesChanged({"ItemState", "CanViewAd", "IsCountDown", "Valid"});
        // Starts the text at the full wait. The panel's RefreshCountDown later overwrites it with
        // what is left.
        if (IsCountDown() && nestData) {
            SetCountDownFormat(nestData->CountDown);
        }
    } else if (name == "ViewCount") {
        // The count reaches IsFree directly and AdRemoved through IsFree, so both are announced
        // with the texts and Valid. A new getter that depends on the count has to be added to this
        // list.
        NotifyPropertiesChanged({"ItemState", "ViewAdCount", "ViewCountDesc", "RemainCountDesc", "CanViewAd", "IsFree",
                                 "AdRemoved", "Valid"});
    } else if (name == "MissionState") {
        NotifyPropertyChanged("MissionState");
    }
}

} // namespace ostrel
