/*
 * Takes an offer from the claim to its reward. ViewAd remembers the offer, locks the shown player
 * data and asks the server; OnReply ends the wait and either unlocks or hands over to SuccessStep,
 * which fires the offer's triggers. If no reply comes, Timeout lifts the mask and the lock. Beside
 * this, a routine rewrites the countdown texts each second and asks the server again once one has
 * run out. The offers belong to GameStateManager and are only borrowed here, so OnDestroy takes
 * back the commands that OnStart gave them.
 */
#include "client/panels/shop/AdvertisementViewModel.h"

#include "client/panels/PlayerCharacter.h"
#include "client/panels/rewards/RewardItemModel.h"
#include "client/panels/shop/AdvertisementItemModel.h"
#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/presentation/localization/Localization.h"
#include "client/presentation/screens/ScreenManagerEx.h"
#include "client/presentation/screens/ScreenStates.h"
#include "client/world/GameStateManager.h"
#include "client/world/MapFeedback.h"
#include "engine/core/Reflect.h"
#include "framework/binding/BindingManager.h"
#include "framework/utility/TimeUtility.h"
#include "gamedata/GameDataSet.h"
#include "server/link/ClientService.h"

namespace ostrel {

namespace {

// Names the hold on input during the collect effect. CloseStep and RaiseRewardAfterEffect must use
// the same key, or input would not come back.
constexpr std::string_view delayFxKey = "DelayFx";

/// Offers of these kinds answer at once and leave nothing to wait for.
bool IsUnattended(AdsType type) {
    return type == AdsType::BannerAds || type == AdsType::NativeAd;
}

void SetMask(bool shown) {
    const Ref<ScreenManagerEx> screens = ScreenManagerEx::Instance();
    if (!screens) {
        return;
    }
    const std::string mask(MainMenuStateName::MaskMessageBox);
    if (shown) {
        screens->OpenPanel(mask);
    } else {
        screens->ClosePanel(mask);
    }
}

} // namespace

OSTREL_REFLECT(AdvertisementViewModel) {
    OSTREL_FIELDS(waitTime, fxDelayTime);
    OSTREL_READ_ONLY(CurrentItem, AdHeartItem);
    OSTREL_COMMANDS(ExitMsgBox);
}

void AdvertisementViewModel::PlayAd(AdCategory category) {
    // Without a panel in the scene the call does nothing.
    if (const Ref<AdvertisementViewModel> panel = Instance()) {
        panel->ViewAd(category);
    }
}

Ref<AdvertisementItemModel> AdvertisementViewModel::AdHeartItem() const {
    return GameStateManager::Instance().GetAdvertisementItemModel(AdCategory::AdHeart);
}

void AdvertisementViewModel::OnCreate() {
    SetInstance(this);
}

void AdvertisementViewModel::OnStart() {
    for (const auto& [itemID, offer] : GameStateManager::Instance().AdItemModelDic()) {
        const AdCategory category = offer->Category();
        // The action keeps the category and not the offer, so ViewAd looks the offer up again at
        // each claim. The offer's own CanViewAd decides whether the command can run.
        offer->SetClaimCommand(New<RelayCommand>(Action(this, [this, category] { ViewAd(category); }),
                                                 Callback<bool()>(offer, &AdvertisementItemModel::CanViewAd)));
    }
    BindUtility::AddSource(this, "AdvertisementViewModel");
    ClientService& client = ClientService::Instance();
    client.ReplyViewAdEvent.Add(this, &Self::OnReply);
    client.ReplyGetViewAdCountDownEvent.Add(this, &Self::RefreshCountDown);
    // Asked after subscribing, so that the answer finds its listener.
    client.ServerService()->GetViewAdCountDown();
    refreshTask = StartRoutine(RefreshEverySecond());
}

void AdvertisementViewModel::OnDestroy() {
    BindUtility::RemoveSource(this);
    for (const auto& [itemID, offer] : GameStateManager::Instance().AdItemModelDic()) {
        // The command's action captures this panel, so it must not stay on an offer that goes on
        // without it.
        offer->SetClaimCommand(nullptr);
    }
    ClientService& client = ClientService::Instance();
    client.ReplyViewAdEvent.Remove(this, &Self::OnReply);
    client.ReplyGetViewAdCountDownEvent.Remove(this, &Self::RefreshCountDown);
    timeoutTask.Stop();
    refreshTask.Stop();
    // Clears the instance only if it is still this one, so a panel that has already taken its
    // place stays registered.
    if (Instance() == this) {
        SetInstance(nullptr);
    }
}

// Countdowns

Routine AdvertisementViewModel::RefreshEverySecond() {
    while (true) {
        co_await Seconds(1);
        RefreshCountDown();
    }
}

void AdvertisementViewModel::RefreshCountDown() {
    // Collected in a flag so that several offers that are due make one request and not one each.
    bool isAnyDue = false;
    for (const auto& [itemID, offer] : GameStateManager::Instance().AdItemModelDic()) {
        const Row<AdvertisementItem>& row = offer->NestData();
        if (!row || !row->EnableCountdown || !offer->IsCountDown()) {
            continue;
        }
        const TimeSpan elapsed = TimeUtility::Now() - offer->NestState()->StartTime();
        // With a countdown of 60 seconds, 45 elapsed shows 15 left, and exactly 60 still shows
        // zero. From there on the text stays as it is and the server is asked, as the record alone
        // decides when the countdown is over.
        if (elapsed > row->CountDown) {
            isAnyDue = true;
        } else {
            offer->SetCountDownFormat(row->CountDown - elapsed);
        }
    }
    if (isAnyDue) {
        ClientService::Instance().ServerService()->GetViewAdCountDown();
    }
}

// A view

void AdvertisementViewModel::ViewAd(AdCategory category) {
    const Ref<AdvertisementItemModel> offer = GameStateManager::Instance().GetAdvertisementItemModel(category);
    if (!offer || !offer->NestData()) {
        return Log::Warning("There is no offer of the category {0}", category);
    }
    // Must be set before the request, because SuccessStep rewards this offer and does not look at
    // the category in the reply.
    SetProperty(currentItem, offer, "CurrentItem");
    // Holds the shown counters still until the outcome is known. Timeout and the failing or
    // ignored replies unlock again; a finished view stays locked while its reward is played.
    PlayerCharacter::Instance().LockPlayerMessage(true);
    ClientService::Instance().ServerService()->ViewAd(category);
    if (!IsUnattended(offer->NestData()->ItemAdsType)) {
        StartTimeout();
    }
}

void AdvertisementViewModel::StartTimeout() {
    // A wait that is already running keeps its deadline. With a waitTime of 10, a second view
    // after 6 seconds does not extend it to 16.
    if (!timeoutTask.IsRunning()) {
        SetMask(true);
        timeoutTask = StartRoutine(Timeout());
    }
}

Routine AdvertisementViewModel::Timeout() {
    co_await RealSeconds(waitTime);
    SetMask(false);
    // Empties the handle directly, since StopTimeout would stop the routine that is running at
    // this moment.
    timeoutTask = nullptr;
    // Nothing will fly, so nothing else would let the counters show the server's values.
    PlayerCharacter::Instance().LockPlayerMessage(false);
}

void AdvertisementViewModel::StopTimeout() {
    // Leaves the mask alone when no wait is running, which is the case for a reply that comes
    // after the timeout.
    if (timeoutTask.IsRunning()) {
        SetMask(false);
        std::exchange(timeoutTask, nullptr).Stop();
    }
}

void AdvertisementViewModel::OnReply(ViewAdResult result, const Ref<ViewAdReplyMessage>& reply) {
    if (App().Time().Scale() == 0) {
        App().Time().SetScale(1);
    }
    // Every reply ends the wait, also those of offers that nobody waits for.
    StopTimeout();
    const Row<AdvertisementItem> row = GameDataSet::Instance().GetAdvertisementItemData(reply->Category);
    // Interstitials count as ignored here although ViewAd does start a wait for them. Their
    // replies end that wait and unlock, but show no message and play no reward.
    const bool isIgnored = !row || row->ItemAdsType == AdsType::InterstitialAds || IsUnattended(row->ItemAdsType);
    if (isIgnored || result != ViewAdResult::Finished) {
        PlayerCharacter::Instance().LockPlayerMessage(false);
    }
    if (isIgnored) {
        return;
    }
    // Has to come before the message below, because it closes the current box and would otherwise
    // close the new one.
    if (result != ViewAdResult::Finished && row->EnableMsgBox) {
        ExitStep(true);
    }
    if (result == ViewAdResult::NotReady) {
        MessageBoxManager::Instance()->Open(ScreenStates::ComingSoonMessageBox,
                                            {.messageText = Localized(TranslationID::ViewAdResult_NotReady)});
    } else if (result == ViewAdResult::Finished) {
        SuccessStep();
    } else {
        ShowToast(Localized(TranslationID::ViewAdResult_Fail));
    }
}

void AdvertisementViewModel::SuccessStep() {
    // Empty until the first ViewAd, so a finished reply before that has nothing to play and just
    // unlocks.
    if (!currentItem) {
        return PlayerCharacter::Instance().LockPlayerMessage(false);
    }
    // The row needs no test, as ViewAd turns away offers without one. An offer shown outside a box
    // is rewarded at once; one in a box first closes it and plays the collect effect.
    if (!currentItem->NestData()->EnableMsgBox) {
        currentItem->GetRewardTrigger()->Invoke(true);
        if (currentItem->RewardItemModel()) {
            currentItem->RewardItemModel()->CollectTrigger()->Invoke(PlayableAction::Play);
        }
    } else if (MessageBoxManager::Instance()->CurrentOpenMSG() != ScreenStates::BikeEventMessageBox) {
        CloseStep();
    }
}

void AdvertisementViewModel::CloseStep() {
    ExitStep(false);
    ScreenManagerEx::Instance()->SetInputState(delayFxKey, false);
    currentItem->CollectTrigger()->Invoke(PlayableAction::Play);
    // Passes the offer by value, so a further view that changes currentItem during the delay
    // cannot redirect this reward.
    StartRoutine(RaiseRewardAfterEffect(currentItem));
}

Routine AdvertisementViewModel::RaiseRewardAfterEffect(Ref<AdvertisementItemModel> item) {
    co_await RealSeconds(fxDelayTime);
    item->GetRewardTrigger()->Invoke(true);
    // Input returns after the reward is triggered, 0.4 seconds after the effect began by default.
    ScreenManagerEx::Instance()->SetInputState(delayFxKey, true);
}

void AdvertisementViewModel::ExitStep(bool) {
    MessageBoxManager::Instance()->CloseCurrentMessagebox(true, MessageBoxResult::Cancel);
}

} // namespace ostrel
