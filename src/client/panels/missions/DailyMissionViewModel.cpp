/*
 * Mirrors the server's daily missions and presents as two lists of item models and carries the
 * player's claims back. Initialize builds the lists from the records that exist, then follows the
 * collections' changes; Release undoes the subscriptions. A claim goes out through the server
 * service, and its result comes back later as a reply event, so currentMission remembers which
 * mission was asked for, while presents are found again by day number. RefreshToday relies on the
 * present list being sorted by day.
 */
#include "client/panels/missions/DailyMissionViewModel.h"

#include "client/panels/PlayerCharacter.h"
#include "client/panels/missions/DailyMissionItemModel.h"
#include "client/panels/missions/DailyMissionRewardItemModel.h"
#include "client/panels/missions/MissionLead.h"
#include "client/panels/rewards/RewardItemModel.h"
#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/presentation/localization/Localization.h"
#include "client/presentation/rewards/RewardBalloons.h"
#include "client/presentation/screens/ScreenStates.h"
#include "client/tutorial/TutorialControllers.h"
#include "client/tutorial/TutorialManager.h"
#include "client/world/GameStateManager.h"
#include "client/world/MapFeedback.h"
#include "engine/core/Reflect.h"
#include "framework/utility/TimeUtility.h"
#include "server/link/ClientService.h"
#include "server/state/TimeService.h"

namespace ostrel {

namespace {

// Claiming an earned present and buying a missed one are the same call; the flag alone tells them
// apart.
void RequestPresent(int dayIndex, bool reComplete) {
    ClientService::Instance().ServerService()->ClaimTotalDailyMissionReward(dayIndex, reComplete);
}

/// Takes the models of these records off the list, and their badges with them.
template <class Model, class Record>
void Retire(ObservableList<Ref<Model>>& models, const List<Ref<Record>>& records) {
    // Walks a copy, because Remove changes the list inside the loop.
    for (const Ref<Model>& model : List(models.Items())) {
        if (records.Contains(model->NestMessage())) {
            // Released first, so that a late change of the record cannot put the badge back after
            // the next line has taken it off.
            model->Release();
            model->ShowBadge(false);
            models.Remove(model);
        }
    }
}

} // namespace

OSTREL_REFLECT(DailyMissionViewModel) {
    OSTREL_READ_ONLY(DailyMissionsItemList, DailyMissionRewardItems, CurrentModel, CountDownDesc, SystemUnlock);
    OSTREL_READ_WRITE(DailyCollectionView, FocusIndex);
    OSTREL_COMMANDS(OpenCommand, ExitCommand);
}

DailyMissionViewModel::DailyMissionViewModel()
    : dailyMissionsItemList(New<ObservableList<Mission>>()), dailyMissionRewardItems(New<ObservableList<Present>>()) {}

void DailyMissionViewModel::Initialize() {
    StateMessage& state = *GameStateManager::Instance().StateMsg();
    // CollectionChanged tells of later changes alone, so the records already there are added by
    // hand.
    for (const auto& [dayIndex, record] : state.DailyMissionRewards()) {
        AddPresent(dayIndex, record);
    }
    // Needs the presents to be in the list already, since it picks today's from there.
    RefreshToday();
    for (const auto& [id, record] : state.DailyMissions()) {
        AddMission(record);
    }
    state.DailyMissionRewards().CollectionChanged.Add(this, &Self::OnPresentsChanged);
    state.DailyMissions().CollectionChanged.Add(this, &Self::OnMissionsChanged);
    ClientService::Instance().ReplyClaimDailyMissionEvent.Add(this, &Self::OnClaimReply);
    ClientService::Instance().ReplyClaimTotalDailyMissionRewardEvent.Add(this, &Self::OnPresentReply);
    TimeService::Instance()->OnSecondEvent.Add(this, &Self::OnCountDownRefresh);
}

// Mirrors Initialize: each handler added there is removed here, and the models drop their own. The
// state and the clock may already be gone at this point, hence the two checks.
void DailyMissionViewModel::Release() {
    if (const Ref<StateMessage>& state = GameStateManager::Instance().StateMsg()) {
        state->DailyMissionRewards().CollectionChanged.Remove(this, &Self::OnPresentsChanged);
        state->DailyMissions().CollectionChanged.Remove(this, &Self::OnMissionsChanged);
    }
    ClientService::Instance().ReplyClaimDailyMissionEvent.Remove(this, &Self::OnClaimReply);
    ClientService::Instance().ReplyClaimTotalDailyMissionRewardEvent.Remove(this, &Self::OnPresentReply);
    if (const auto clock = TimeService::Instance()) {
        clock->OnSecondEvent.Remove(this, &Self::OnCountDownRefresh);
    }
    for (const Mission& mission : *dailyMissionsItemList) {
        mission->Release();
    }
    for (const Present& present : *dailyMissionRewardItems) {
        present->Release();
    }
}

bool DailyMissionViewModel::SystemUnlock() const {
    // During its own tutorial the panel has to open although the stage is not yet complete.
    return DailyMissionTutorialController::inTutorial ||
           TutorialManager::Instance()->CheckConditionStageStateComplete(ConditionTutorialStage::DailyMission);
}

void DailyMissionViewModel::OpenCommand() {
    if (!SystemUnlock()) {
        return;
    }
    // The box keeps its views while it is closed, and nothing announces that a new day of play has begun.
    RefreshToday();
    // Missions may have been completed or claimed since the last look, and a change of state does
    // not reorder the view by itself.
    RefreshOrder();
    // Brings the countdown up to date at once instead of waiting for the next tick.
    OnCountDownRefresh();
    MessageBoxManager::Instance()->Open(MainMenuStateName::DailyMissionMessageBox);
}

void DailyMissionViewModel::ExitCommand() {
    MessageBoxManager::Instance()->CloseCurrentMessagebox(true, MessageBoxResult::Cancel);
}

// Notifies even when the value is unchanged, so that a bound view hears a repeated request for the
// same index.
void DailyMissionViewModel::SetFocusIndex(int value) {
    focusIndex = value;
    NotifyPropertyChanged("FocusIndex");
}

void DailyMissionViewModel::OnCountDownRefresh() {
    // What is left until midnight: at 21:30:15 it is 02:29:45.
    const TimeSpan left = TimeSpan::FromDays(1) - TimeUtility::Now().TimeOfDay();
    SetProperty(countDownDesc, Format("{0:00}:{1:00}:{2:00}", left.Hours(), left.Minutes(), left.Seconds()),
                "CountDownDesc");
}

// The missions

const Ref<ObservableList<DailyMissionViewModel::Mission>>& DailyMissionViewModel::DailyMissionsItemList() {
    // Orders by SortGroup alone, while the collection view below orders by CompareTo. A change to
    // the grouping has to suit both.
    dailyMissionsItemList->Sort([](const Mission& a, const Mission& b) { return a->SortGroup() < b->SortGroup(); });
    return dailyMissionsItemList;
}

void DailyMissionViewModel::SetDailyCollectionView(Ref<ICollectionView> value) {
    // The former view loses its order when it is replaced. Passing null does just this and
    // attaches nothing.
    if (dailyCollectionView) {
        dailyCollectionView->Sort = nullptr;
    }
    dailyCollectionView = value;
    if (value) {
        value->Sort = [](const Value& a, const Value& b) { return a.As<Mission>()->CompareTo(*b.As<Mission>()); };
        value->Refresh();
    }
}

void DailyMissionViewModel::RefreshOrder() const {
    if (dailyCollectionView) {
        dailyCollectionView->Refresh();
    }
}

void DailyMissionViewModel::AddMission(const Ref<MissionMessage>& record) {
    const Row<DailyMissionData> row = GameDataSet::Instance().GetDailyMissionData(record->MissionID());
    // A record without a game data row is left out of the list, with no model and no badge.
    if (!row) {
        return;
    }
    const Mission mission = New<DailyMissionItemModel>(record, row);
    // The commands belong to the mission, so a strong reference in their lambdas would close a
    // cycle and keep the mission alive for good.
    const Weak<DailyMissionItemModel> subject = mission;
    // A mission that was completed before its model existed sends no change, so its badge is set
    // here. The argument is ignored.
    mission->RefreshRedPointState(0);
    mission->SetMissionOwner(this);
    // The second callback is the command's condition: the mission can be selected for a claim
    // while Completed holds.
    mission->SetSelectCommand(New<RelayCommand>(Action(this, [this, subject] { ClaimMission(subject); }),
                                                Callback<bool()>(mission, &MissionItemModel::Completed)));
    mission->LeadCommand = New<RelayCommand>(Action(this, [this, subject] { LeadDailyMission(subject); }));
    dailyMissionsItemList->Add(mission);
}

void DailyMissionViewModel::OnMissionsChanged(Object&, const Change& change) {
    // Old models go before new ones come. The other way round, a record found in both lists would
    // lose the model it had just been given.
    Retire(*dailyMissionsItemList, change.RemovedValues<Ref<MissionMessage>>());
    for (const Ref<MissionMessage>& record : change.AddedValues<Ref<MissionMessage>>()) {
        AddMission(record);
    }
    RefreshOrder();
}

void DailyMissionViewModel::LeadDailyMission(const Mission& mission) {
    MissionLead::LeadDailyMission(*mission->NestData());
}

void DailyMissionViewModel::ClaimMission(const Mission& mission) {
    if (mission->State() != MissionState::Claimed) {
        // Set before the request, so that even a reply that arrives during the call finds its
        // mission. The lock is taken before the request for the same reason: a refusal has to find
        // something to release.
        currentMission = mission;
        PlayerCharacter::Instance().LockPlayerMessage(true);
        ClientService::Instance().ServerService()->ClaimDailyMission(mission->MissionID());
    }
}

void DailyMissionViewModel::OnClaimReply(InventoryResult result) {
    // A refused claim, or a reply that no claim of this panel led to, releases the lock at once.
    // The success path leaves it on and starts the rewards' collect events.
    if (result != InventoryResult::Success || !currentMission) {
        return PlayerCharacter::Instance().LockPlayerMessage(false);
    }
    for (const Ref<RewardItemModel>& reward : *currentMission->RewardList()) {
        reward->CollectRewardEvent()->Invoke(true);
    }
}

// The presents

void DailyMissionViewModel::AddPresent(int dayIndex, const Ref<DailyMissionRewardMessage>& record) {
    const Present present = New<DailyMissionRewardItemModel>();
    const Weak<DailyMissionRewardItemModel> subject = present;
    present->SetMessage(record);
    present->RefreshRedPointState();
    // SetMessage has already notified with DayIndex still 0. That does no harm, because the
    // present joins the list, where views find it, only after it is complete.
    present->DayIndex = dayIndex;
    present->ClaimCommand = New<RelayCommand>([dayIndex] { RequestPresent(dayIndex, false); });
    present->ReCompleteCommand = New<RelayCommand>(Action(this, [this, subject] { BuyPresent(subject); }));
    dailyMissionRewardItems->Add(present);
    // Presents may arrive in any order, and RefreshToday takes a position in this list for a day
    // number.
    dailyMissionRewardItems->Sort([](const Present& a, const Present& b) { return a->DayIndex < b->DayIndex; });
}

void DailyMissionViewModel::OnPresentsChanged(Object&, const Change& change) {
    Retire(*dailyMissionRewardItems, change.RemovedValues<Ref<DailyMissionRewardMessage>>());
    // An added item is a pair of day number and record, unlike the bare records of the missions.
    if (change.Action() == NotifyCollectionChangedAction::Add) {
        for (const Value& item : change.NewItems()) {
            const auto entry = item.As<Ref<KeyValuePair>>();
            AddPresent(entry->Key.As<int>(), entry->Value.As<Ref<DailyMissionRewardMessage>>());
        }
    }
    // Runs after removals too. With days 0, 1 and 2 listed and today 2, taking one out leaves two
    // presents, so position 2 does not exist and CurrentModel is null until another is added.
    RefreshToday();
}

void DailyMissionViewModel::RefreshToday() {
    const List<Present>& presents = dailyMissionRewardItems->Items();
    const int today = DailyMissionRewardItemModel::GetDayIndex();
    // Uses the day as a position: with today 2 it takes the third present, which is day 2 as long
    // as the days run from 0 without a gap.
    if (SetProperty(currentModel, presents.HasIndex(today) ? presents[today] : nullptr, "CurrentModel")) {
        // DaysAhead, Gray and the properties built on them move with the day for every present,
        // not just for the new current one. Nothing is sent while the current present stays the
        // same.
        for (const Present& present : presents) {
            present->PublicNotifyAllPropertiesChanged();
        }
    }
}

// Checks the purse before asking, then leaves the request to the box's callback, so nothing is
// spent unless the answer is Yes.
void DailyMissionViewModel::BuyPresent(const Present& present) {
    if (!present->CurrencyEnough()) {
        return ShowToast(Localized(TranslationID::Shop_NotEnoughRouble));
    }
    MessageBoxArgs args;
    args.iconName = present->IconName();
    args.messageText = Localized(TranslationID::DailyMission_RecompleteHint, present->Cost());
    // Midnight may come while the player thinks, and then this day's number is another present's.
    args.resultCallback = {this, [this, present](MessageBoxResult result) {
                               if (result == MessageBoxResult::Yes && dailyMissionRewardItems->Contains(present)) {
                                   RequestPresent(present->DayIndex, true);
                               }
                           }};
    MessageBoxManager::Instance()->Open(MainMenuStateName::DailyRewardReCompleteMessageBox, args);
}

void DailyMissionViewModel::OnPresentReply(InventoryResult result, int dayIndex) {
    // Looked up again by day, as the list may have changed since the request. No match simply
    // means that nothing is played.
    const Present present = dailyMissionRewardItems->Items().FirstWhere(
        [&](const Present& listed) { return listed->DayIndex == dayIndex; });
    if (result == InventoryResult::Success && present) {
        present->CollectRewardEvent->Invoke(true);
    }
}

// Static, so that a present can reach the balloon without holding a pointer to the panel.
void DailyMissionViewModel::AddRewardToShoppingBox(const DailyTotalRewardData& present) {
    const Ref<DailyMissionShoppingBox> balloon = DailyMissionShoppingBox::Instance();
    balloon->Show(true);
    balloon->AddReward(present);
}

} // namespace ostrel
