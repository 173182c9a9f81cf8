/*
 * Holds what a view binds to for one day's present. Nearly everything is worked out on reading
 * from three sources: the record, its game data row and the distance between DayIndex and today.
 * The panel sets DayIndex and the commands from outside. A record has to be set before State or
 * ExistData is read, as both go straight to it.
 */
#pragma once

#include "client/presentation/effects/UIItemFlyManager.h"
#include "client/presentation/playables/BooleanEvent.h"
#include "client/presentation/playables/PlayableTrigger.h"
#include "framework/binding/BindableObject.h"
#include "framework/binding/RelayCommand.h"
#include "gamedata/rows/MissionRows.h"
#include "server/state/StateMessage.h"

namespace ostrel {

/// The present of one day, which finishing that day's missions earns. A missed one can be bought.
class DailyMissionRewardItemModel final : public BindableObject {
    OSTREL_OBJECT(DailyMissionRewardItemModel, BindableObject)
public:
    /// Which of the presents is today's: 0 on the first day, then 1, and from then on 2.
    static int GetDayIndex();

    void SetMessage(Ref<DailyMissionRewardMessage> message);
    void Release();
    // Not called by SetMessage, so the creator calls it once for a present that is already
    // Completed.
    void RefreshRedPointState() const { ShowBadge(State() == MissionState::Completed); }
    void ShowBadge(bool shown) const;

    const Row<DailyTotalRewardData>& NestData() const { return nestData; }
    const Ref<DailyMissionRewardMessage>& NestMessage() const { return nestMessage; }
    MissionState State() const { return nestMessage->State(); }
    // An empty ItemID marks a day without a present, which then offers neither of the two Show
    // states below.
    bool ExistData() const { return !nestMessage->ItemID().empty(); }
    std::string IconName() const { return nestData ? nestData->IconName : ""; }
    std::string Name() const;
    std::string AmountDesc() const { return nestData ? Format("+{0}", nestData->Reward.Amount) : ""; }

    /// -1 for yesterday, 0 for today, and so on.
    int DaysAhead() const { return DayIndex - GetDayIndex(); }
    bool IsTodayMission() const { return State() == MissionState::Uncompleted && DaysAhead() == 0; }
    // A missed day: with DayIndex 1 and today 2, DaysAhead is -1, so Gray holds and the offer
    // stands until State is Claimed. On day 2 itself DaysAhead is 0 and there is no offer.
    bool ShowRecomplete() const { return ExistData() && Gray() && State() != MissionState::Claimed; }
    bool ShowClaim() const { return ExistData() && DaysAhead() == 0 && State() == MissionState::Claimed; }
    // Depends on the server's day, which raises no notification of its own; the panel's
    // RefreshToday announces it for the presents.
    bool Gray() const { return DaysAhead() < 0; }
    /// In diamonds.
    int Cost() const { return nestData ? nestData->CompleteConsuem : 0; }
    bool CurrencyEnough() const;

    UIItemFlyManager::TargetType TargetType() const { return UIItemFlyManager::TargetType::DailyMissionRewardBalloon; }
    const std::string& TargetIcon() const { return targetIcon; }
    void SetTargetIcon(std::string value) { SetProperty(targetIcon, std::move(value), "TargetIcon"); }
    const Ref<BooleanEvent> CollectRewardEvent = New<BooleanEvent>();
    const Ref<PlayableTrigger> CollectTrigger = New<PlayableTrigger>();

    // Set by the panel.
    int DayIndex = 0;
    Ref<ICommand> ClaimCommand;
    Ref<ICommand> ReCompleteCommand;

private:
    void LoadData();
    void OnRecordChanged(Object& sender, PropertyName name);
    void OnPlayerChanged(Object& sender, PropertyName name);
    void FlyIntoBalloon() const;

    // Null until a record with an ItemID has been loaded, so the getters that read it fall back to
    // an empty text or 0.
    Row<DailyTotalRewardData> nestData;
    Ref<DailyMissionRewardMessage> nestMessage;
    std::string targetIcon;
};

} // namespace ostrel
