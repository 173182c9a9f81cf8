// Rewarded offers, with their cooldowns and daily limits.

#include "server/rules/LocalServerService.h"

namespace ostrel {

namespace {

void CheckAdMissionState(const AdvertisementItem& row, AdvertisementItemState& record) {
    // Applies only to rows that list missions: one that is cooling down goes back to Doing once
    // its refresh time is due.
    if (!row.AdMissions.IsEmpty() && record.MissionState() == AdMissionState::CoolDown &&
        IsDue(record.MissionRefreshTime())) {
        record.SetMissionState(AdMissionState::Doing);
    }
}

bool AwaitsCountDown(const AdvertisementItem& row, const AdvertisementItemState& record) {
    // The row is asked as well as the record, so a record still in CountDown is left alone when
    // its row has no countdown.
    return row.EnableCountdown && record.ItemState() == AdsItemState::CountDown;
}

} // namespace

Ref<AdvertisementItemState> LocalServerService::AdStateOf(const AdvertisementItem& row) {
    // The result is set only when a record was really added, so a new offer starts out available
    // and an existing one keeps its state.
    if (const auto added = AddIfMissing(state->AdItemStates(), row.ItemID)) {
        added->SetItemState(AdsItemState::CountDownComplete);
    }
    return state->AdItemStates().At(row.ItemID);
}

bool LocalServerService::IsCoolingDown(const AdvertisementItem& row, const AdvertisementItemState& record) {
    // With a StartTime of 1000 and a CountDown of 300, the offer cools down until 1300 is due.
    return row.EnableCountdown && !IsDue(record.StartTime() + row.CountDown);
}

bool LocalServerService::IsUsedUpToday(const AdvertisementItem& row, const AdvertisementItemState& record) {
    // With a DailyCount of 3, the third view makes 3 >= 3 and uses the offer up.
    return row.EnableDailyCount && record.ViewCount() >= row.DailyCount;
}

void LocalServerService::BeginInitAd() {
    for (const Row<AdvertisementItem>& row : gameData->advertisementItemDictionary.Values()) {
        // Adds the record if there is none, so after this pass each row of the table has one.
        const Ref<AdvertisementItemState> record = AdStateOf(*row);
        CheckAdMissionState(*row, *record);
        if (AwaitsCountDown(*row, *record) && !IsCoolingDown(*row, *record)) {
            record->SetItemState(AdsItemState::CountDownComplete);
        }
    }
}

void LocalServerService::ResetDailyAdState() {
    for (const auto& [itemID, row] : gameData->advertisementItemDictionary) {
        // Get adds nothing here, so offers without a record are skipped.
        const Ref<AdvertisementItemState> record = state->AdItemStates().Get(itemID);
        if (record && (row->EnableDailyCount || row->DailyResetFree)) {
            record->SetViewCount(0);
            // Only Finish is lifted. An offer in CountDown keeps its state and StartTime, so a new
            // day does not cut its cooldown short. TotalViewCount is not reset either.
            if (record->ItemState() == AdsItemState::Finish) {
                record->SetItemState(AdsItemState::CountDownComplete);
            }
        }
    }
}

void LocalServerService::GetViewAdCountDown() {
    bool changed = false;
    for (const auto& [itemID, record] : state->AdItemStates()) {
        const Row<AdvertisementItem> row = gameData->advertisementItemDictionary.Get(itemID);
        // A record whose row is no longer in the game data is passed over, not removed.
        if (!row || !AwaitsCountDown(*row, *record)) {
            continue;
        }
        // The daily limit is looked at first, so a used-up offer goes to Finish whether or not its
        // cooldown is over.
        if (const bool isUsedUp = IsUsedUpToday(*row, *record); isUsedUp || !IsCoolingDown(*row, *record)) {
            record->SetItemState(isUsedUp ? AdsItemState::Finish : AdsItemState::CountDownComplete);
            changed = true;
        }
    }
    if (changed) {
        Publish({Doc::State});
    }
    // Raised even when nothing changed, so the caller gets an answer each time.
    clientService->RaiseReplyGetViewAdCountDownEvent();
}

/// Grants at once; showing something first is up to the caller.
void LocalServerService::ViewAd(AdCategory category) {
    const auto reply = New<ViewAdReplyMessage>();
    reply->Category = category;
    const InventoryResult result = Attempt([&] {
        const auto row = Require(gameData->GetAdvertisementItemData(category));
        const Ref<AdvertisementItemState> record = AdStateOf(*row);
        // All the checks stand before HandleRewarded, so a refused request counts no view and
        // gives no reward. Its reply then carries the category but no entries.
        Require(record->ItemState() == AdsItemState::CountDownComplete && !IsUsedUpToday(*row, *record));
        Require(row->ItemAdsType != AdsType::None);
        reply->EntryList = HandleRewarded(*row);
    });
    const bool isGranted = result == InventoryResult::Success;
    clientService->RaiseReplyViewAdEvent(isGranted ? ViewAdResult::Finished : ViewAdResult::Failed, reply);
}

void LocalServerService::CountAdView(const AdvertisementItem& row) {
    const Ref<AdvertisementItemState> record = AdStateOf(row);
    record->SetViewCount(AddCapped(record->ViewCount(), 1));
    record->SetTotalViewCount(AddCapped(record->TotalViewCount(), 1));
    // The limit goes before the cooldown: with a DailyCount of 3 and a countdown, views 1 and 2
    // lead to CountDown, and view 3 leads to Finish without a new StartTime.
    if (IsUsedUpToday(row, *record)) {
        record->SetItemState(AdsItemState::Finish);
    } else if (row.EnableCountdown) {
        record->SetItemState(AdsItemState::CountDown);
        record->SetStartTime(TimeUtility::Now());
    } else {
        record->SetItemState(AdsItemState::CountDownComplete);
    }
}

/// Gives the rewards as the row lists them, before the multiplier.
List<Reward> LocalServerService::HandleRewarded(const AdvertisementItem& row) {
    CountAdView(row);
    // Rows of another category give an empty list here, yet their view is still counted and
    // published.
    const List<Reward> rewards = row.RewardCategory == AdsRewardCategory::Legacy ? row.RewardItems : List<Reward>();
    const int drawn = DrawWeighted(random, row.RewardTimesWeight, &TimesWeigth::Weight);
    // A negative index means that nothing was drawn, and the rewards are then given once. If Times
    // is 2, a reward of 10 adds 20 while the returned list still says 10.
    AddItems(rewards, drawn >= 0 ? row.RewardTimesWeight[drawn].Times : 1, 1, Reason::None);
    if (row.ItemAdsType == AdsType::RewardedVideo) {
        PostEvent(KPIType::WatchVideoAdAmount, 1);
    }
    Tell(&RulesHooks::analytics, &IRulesAnalytics::ReportAdWatched, row.ItemID);
    // Published last, so that the view count and the new items go out together.
    Publish({Doc::Player, Doc::State, Doc::Inventory});
    return rewards;
}

} // namespace ostrel
