/*
 * Holds one offer for binding: values to read, two commands that others supply, and two triggers
 * that others fire. Most values are computed on each call and not stored, so a view learns of a
 * change only when its name is announced, which OnStateChanged does for the record and OnLocalize
 * for the texts. The holder passes in the record with SetItemState and calls Release when done.
 */
#pragma once

#include "client/presentation/effects/UIItemFlyManager.h"
#include "client/presentation/playables/BooleanEvent.h"
#include "client/presentation/playables/PlayableTrigger.h"
#include "framework/binding/BindableObject.h"
#include "framework/binding/RelayCommand.h"
#include "gamedata/rows/ShopRows.h"
#include "server/state/records/ProgressRecords.h"

namespace ostrel {

// The class below has a method of this same name, which hides the type inside it. That is why the
// type is written there with its namespace.
class RewardItemModel;

/// One rewarded offer: its row, the server's record of today's views and its countdown, and the claim.
class AdvertisementItemModel final : public BindableObject {
    OSTREL_OBJECT(AdvertisementItemModel, BindableObject)
public:
    explicit AdvertisementItemModel(std::string itemID);
    /// The offer of that category, which may be none.
    explicit AdvertisementItemModel(AdCategory category);

    const Row<AdvertisementItem>& NestData() const { return nestData; }
    const Ref<AdvertisementItemState>& NestState() const { return nestState; }
    /// Of the first reward; null when the offer gives none.
    const Ref<ostrel::RewardItemModel>& RewardItemModel() const { return rewardItemModel; }

    const std::string& ItemID() const { return itemID; }
    AdCategory Category() const;
    bool EnableDailyCount() const;
    int DailyViewCount() const;
    std::string ItemName() const;
    std::string Description() const;

    AdsItemState ItemState() const { return nestState->ItemState(); }
    int ViewAdCount() const { return nestState->ViewCount(); }
    AdMissionState MissionState() const { return nestState->MissionState(); }
    bool IsCountDown() const { return ItemState() == AdsItemState::CountDown; }
    // Not the opposite of IsCountDown: a state that is neither of the two gives false for both.
    bool CanViewAd() const { return ItemState() == AdsItemState::CountDownComplete; }
    std::string ViewCountDesc() const;
    std::string RemainCountDesc() const;
    const std::string& CountDownFormat() const { return countDownFormat; }
    // Called from outside as well, by the panel that refreshes the countdowns each second.
    void SetCountDownFormat(TimeSpan remaining);
    bool IsFree() const;
    // True also while a free view is left, whatever the row says about removal.
    bool AdRemoved() const;
    /// Whether it can be claimed now or later today.
    bool Valid() const;

    std::string RewardIcon() const;
    std::string FlyRewardIcon() const;
    int RewardAmount() const;
    UIItemFlyManager::TargetType TargetType() const;

    const Ref<ICommand>& ClaimCommand() const { return claimCommand; }
    void SetClaimCommand(Ref<ICommand> value);
    const Ref<ICommand>& BuyCommand() const { return buyCommand; }
    void SetBuyCommand(Ref<ICommand> value) { SetProperty(buyCommand, std::move(value), "BuyCommand"); }
    const Ref<BooleanEvent>& GetRewardTrigger() const { return getRewardTrigger; }
    const Ref<PlayableTrigger>& CollectTrigger() const { return collectTrigger; }

    /// Follows the server's record from now on.
    void SetItemState(Ref<AdvertisementItemState> state);
    void Release();

private:
    void OnStateChanged(Object& sender, PropertyName name);
    void OnLocalize() { NotifyPropertiesChanged({"ItemName", "Description", "CanViewAd"}); }

    // The order of these members matters. They are initialized as declared, and the row is looked
    // up by the ID, then the reward is taken from the row.
    std::string itemID;
    Row<AdvertisementItem> nestData;
    // A default record stands in until SetItemState is called, so the getters can dereference it
    // without a test.
    Ref<AdvertisementItemState> nestState = New<AdvertisementItemState>();
    Ref<ostrel::RewardItemModel> rewardItemModel;
    std::string countDownFormat;
    Ref<ICommand> claimCommand;
    Ref<ICommand> buyCommand;
    // Both triggers exist as long as the model does, so callers invoke them without testing for
    // null.
    Ref<BooleanEvent> getRewardTrigger = New<BooleanEvent>();
    Ref<PlayableTrigger> collectTrigger = New<PlayableTrigger>();
};

} // namespace ostrel
