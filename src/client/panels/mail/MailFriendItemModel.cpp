/*
 * Builds a pen friend's thread by following a chain: the friend's row names the first letter, and
 * the answer chosen in the last letter names the next. A letter that GameStateManager already
 * holds is appended at once; one it lacks is requested from the server when its unlock missions
 * are done, and is picked up when it enters the shared dictionary. Each append moves
 * lastFriendMailItemModel through OnThreadChanged, and the walk depends on that. Changes in the
 * thread or in a letter's state refresh the friend's view and then the mailbox's.
 */
#include "client/panels/mail/MailFriendItemModel.h"

#include "client/panels/mail/FriendMailItemModel.h"
#include "client/panels/mail/FriendMailOptionItemModel.h"
#include "client/panels/mail/MailViewModel.h"
#include "client/panels/missions/MissionItemModel.h"
#include "client/presentation/localization/Localization.h"
#include "client/tilemap/CustomProjectSettingConfig.h"
#include "client/world/GameStateManager.h"
#include "engine/core/Reflect.h"
#include "framework/binding/RelayCommand.h"
#include "server/link/ClientService.h"

namespace ostrel {

namespace {

using State = FriendMailItemModel::FriendMailState;

bool Arrived(const Ref<FriendMailItemModel>& letter) {
    return letter->CurFriendMailState() != State::UnValid;
}

} // namespace

OSTREL_REFLECT(MailFriendItemModel) {
    OSTREL_READ_ONLY(ItemID, NestData, Name, Description, HeadIcon, BodyIcon, FirstFriendMail, FriendMailItemModels,
                     LastFriendMailItemModel, NextFriendMail, AllMailDone, AnyNewMail, Date,
                     SelectAnyFriendMailItemModel, Select);
    OSTREL_READ_WRITE(FriendMailItemModelsCollectionView, SelectFriendMailItemModel);
    OSTREL_COMMANDS(SelectCommand);
}

MailFriendItemModel::MailFriendItemModel(int friendID)
    : itemID(friendID), nestData(GameDataSet::Instance().GetMailFriendItemData(friendID)) {
    // Both subscriptions come before CheckNextFriendMail, since a letter appended there reaches
    // lastFriendMailItemModel only through OnThreadChanged. Without it the walk would ask for the
    // first letter again, find it in the thread and stop.
    GameStateManager::Instance().FriendMailItemModelsDic()->CollectionChanged.Add(this, &Self::OnLettersArrived);
    friendMailItemModels->CollectionChanged.Add(this, &Self::OnThreadChanged);
    CheckNextFriendMail();
}

void MailFriendItemModel::Release() {
    UnwatchMissions();
    for (const Letter& letter : *friendMailItemModels) {
        letter->Release();
    }
    GameStateManager::Instance().FriendMailItemModelsDic()->CollectionChanged.Remove(this, &Self::OnLettersArrived);
    friendMailItemModels->CollectionChanged.Remove(this, &Self::OnThreadChanged);
}

std::string MailFriendItemModel::Name() const {
    return nestData ? Localized(nestData->Name) : "";
}

std::string MailFriendItemModel::Description() const {
    return nestData ? Localized(nestData->Description) : "";
}

// With an empty thread this is the first letter of the row. Otherwise the last letter's chosen
// answer decides: if letter 5 is last and its answer names 8, the result is 8, and it is 0 until
// an answer is chosen.
int MailFriendItemModel::NextFriendMail() const {
    if (!lastFriendMailItemModel) {
        return FirstFriendMail();
    }
    const Ref<FriendMailOptionItemModel>& chosen = lastFriendMailItemModel->CurFriendMailOptionItemModels();
    return chosen ? chosen->NextFriendMail() : 0;
}

bool MailFriendItemModel::AnyNewMail() const {
    return friendMailItemModels->Items().Any(
        [](const Letter& letter) { return letter->CurFriendMailState() == State::New; });
}

bool MailFriendItemModel::AnyValidMail() const {
    return friendMailItemModels->Items().Any(Arrived);
}

// Takes the latest SendTime among arrived letters, whatever their place in the thread: two arrived
// at 9:00 and 11:00 and one still UnValid at 12:00 give the 11:00 letter. Empty when none has
// arrived.
std::string MailFriendItemModel::Date() const {
    const Letter* newest = nullptr;
    for (const Letter& letter : *friendMailItemModels) {
        if (Arrived(letter) && (!newest || letter->SendTime() > (*newest)->SendTime())) {
            newest = &letter;
        }
    }
    return newest ? (*newest)->Date() : "";
}

bool MailFriendItemModel::Select() const {
    const Ref<MailViewModel> panel = MailViewModel::Instance();
    return panel && panel->SelectMailFriendItemModel().Get() == this;
}

void MailFriendItemModel::SelectCommand() {
    if (const Ref<MailViewModel> panel = MailViewModel::Instance()) {
        panel->SetSelectMailFriendItemModel(this);
    }
}

void MailFriendItemModel::SetSelectFriendMailItemModel(const Letter& value) {
    if (!SetProperty(selectFriendMailItemModel, value, "SelectFriendMailItemModel")) {
        return;
    }
    NotifyPropertyChanged("SelectAnyFriendMailItemModel");
    if (const Ref<MailViewModel> panel = MailViewModel::Instance()) {
        panel->PublicNotifyPropertyChanged("ShowReturn");
    }
    // All letters are told, because the change concerns both the one left and the one chosen. The
    // loop runs over a copy, so a handler may change the thread meanwhile.
    for (const Letter& letter : List(friendMailItemModels->Items())) {
        letter->PublicNotifyPropertyChanged("Select");
    }
}

// The thread

void MailFriendItemModel::CheckNextFriendMail() {
    // A chosen answer may name a letter that is already in the thread; the thread then ends there.
    while (true) {
        if constexpr (CustomProjectSettingConfig::editorDebug) {
            Log::Info("{0}:CheckNextFriendMail", itemID);
        }
        // Read afresh in each pass, since Append has moved the last letter. If letters 1 and 2 are
        // known, 1 is answered with 2 and 2 with 3, the first two passes append them and the third
        // waits for or requests 3. An id without a row ends the walk.
        const int next = NextFriendMail();
        const Row<FriendMailItemData> row = GameDataSet::Instance().GetFriendMailItemData(next);
        if (!row) {
            return;
        }
        const Letter known = GameStateManager::Instance().GetFriendMailItemModel(next);
        if (!known) {
            WatchMissions(*row);
            // Nothing is left to wait for: the letter lists no missions, or those it lists are
            // past Uncompleted or have no row.
            if (watchedMissions.IsEmpty()) {
                RequestNext();
            }
            return;
        }
        if (friendMailItemModels->Contains(known)) {
            return;
        }
        Append(known);
    }
}

void MailFriendItemModel::Append(const Letter& letter) {
    // The owner is set first, because Add sets off OnThreadChanged and the refreshes behind it.
    letter->SetOwnMailFriendItemModel(this);
    friendMailItemModels->Add(letter);
}

// Drops the earlier set first, so that only missions of the letter now awaited can trigger the
// request. Of three missions with one already finished, two are watched.
void MailFriendItemModel::WatchMissions(const FriendMailItemData& letter) {
    UnwatchMissions();
    for (const int missionID : letter.UnlockMissionIDs) {
        const Row<MissionItemData> row = GameDataSet::Instance().GetUnlockMissionData(missionID);
        const Ref<MissionItemModel> mission = row ? MissionItemModel::CreateMissionModel(*row) : nullptr;
        if (mission && mission->State() <= MissionState::Uncompleted) {
            mission->OnMissionStateChanged.Add(this, &Self::OnMissionStateChanged);
            watchedMissions.Add(mission);
        }
    }
}

void MailFriendItemModel::UnwatchMissions() {
    for (const Ref<MissionItemModel>& mission : watchedMissions) {
        mission->OnMissionStateChanged.Remove(this, &Self::OnMissionStateChanged);
    }
    watchedMissions.Clear();
}

void MailFriendItemModel::OnMissionStateChanged() {
    // One mission's change is not enough: with two watched, the first to reach Completed sends
    // nothing and the second sends the request.
    const bool allDone = watchedMissions.All(
        [](const Ref<MissionItemModel>& mission) { return mission->State() >= MissionState::Completed; });
    if (allDone) {
        RequestNext();
    }
}

void MailFriendItemModel::RequestNext() const {
    // The friends are made before the server is up; they ask again when their missions' records come.
    if (const auto server = ClientService::Instance().ServerService()) {
        server->UnlockFriendMail(NextFriendMail());
    }
}

void MailFriendItemModel::OnLettersArrived(Object&, const Change& change) {
    if (change.Action() != NotifyCollectionChangedAction::Add) {
        return;
    }
    bool appended = false;
    for (const Value& item : change.NewItems()) {
        const auto entry = item.As<Ref<KeyValuePair>>();
        const Letter letter = entry->Value.As<Letter>();
        // NextFriendMail is asked again for each item, so a batch with letter 2 and then 3 appends
        // both if 2 already has an answer naming 3. In the reverse order 3 is passed over here and
        // left to CheckNextFriendMail.
        if (entry->Key.As<int>() == NextFriendMail() && !friendMailItemModels->Contains(letter)) {
            Append(letter);
            appended = true;
        }
    }
    if (appended) {
        CheckNextFriendMail();
    }
}

void MailFriendItemModel::OnThreadChanged(Object&, const Change& change) {
    for (const Letter& letter : change.RemovedValues<Letter>()) {
        letter->PropertyChanged.Remove(this, &Self::OnLetterChanged);
    }
    for (const Letter& letter : change.AddedValues<Letter>()) {
        letter->PropertyChanged.Add(this, &Self::OnLetterChanged);
    }
    const Letter last = friendMailItemModels->IsEmpty() ? nullptr : friendMailItemModels->Items().Last();
    // The last letter carries a second handler, since its answer alone decides what follows. The
    // handler moves with the last letter, and is just removed when the thread empties.
    if (last != lastFriendMailItemModel) {
        if (lastFriendMailItemModel) {
            lastFriendMailItemModel->PropertyChanged.Remove(this, &Self::OnLastLetterChanged);
        }
        lastFriendMailItemModel = last;
        if (last) {
            last->PropertyChanged.Add(this, &Self::OnLastLetterChanged);
        }
        NotifyPropertyChanged("LastFriendMailItemModel");
    }
    RefreshFriendMailItemModelsCollectionView();
}

void MailFriendItemModel::OnLetterChanged(Object&, PropertyName name) {
    // The state takes part in both the filter and the sort, so the view has to be refreshed as
    // well.
    if (name == "CurFriendMailState") {
        NotifyPropertyChanged("AnyNewMail");
        RefreshFriendMailItemModelsCollectionView();
    }
}

void MailFriendItemModel::OnLastLetterChanged(Object&, PropertyName name) {
    if (name == "CurFriendMailOptionItemModels") {
        NotifyPropertiesChanged({"NextFriendMail", "AllMailDone"});
        CheckNextFriendMail();
    }
}

// The view

int MailFriendItemModel::CompareLetters(const FriendMailItemModel& first, const FriendMailItemModel& second) {
    const State firstState = first.CurFriendMailState();
    const State secondState = second.CurFriendMailState();
    if (firstState != secondState) {
        return firstState < secondState ? -1 : 1;
    }
    if (first.SendTime() == second.SendTime()) {
        return 0;
    }
    return first.SendTime() < second.SendTime() ? 1 : -1;
}

void MailFriendItemModel::SetFriendMailItemModelsCollectionView(Ref<ICollectionView> value) {
    if (const Ref<ICollectionView> previous = collectionView) {
        previous->Filter = nullptr;
        previous->Sort = nullptr;
    }
    collectionView = value;
    if (value) {
        value->Filter = [](const Value& item) {
            const auto letter = item.As<Letter>();
            return letter && Arrived(letter);
        };
        value->Sort = [](const Value& a, const Value& b) { return CompareLetters(*a.As<Letter>(), *b.As<Letter>()); };
    }
    RefreshFriendMailItemModelsCollectionView();
}

// Works without a view or a panel, as can happen during construction, when appended letters
// already lead here. The mailbox is refreshed too, because its list hides friends for whom
// AnyValidMail is false.
void MailFriendItemModel::RefreshFriendMailItemModelsCollectionView() {
    if (const Ref<ICollectionView> view = collectionView) {
        view->Refresh();
    }
    NotifyPropertiesChanged({"Date", "AnyNewMail"});
    if (const Ref<MailViewModel> panel = MailViewModel::Instance()) {
        panel->RefreshMailFriendItemModelsCollectionView();
    }
}

} // namespace ostrel
