/*
 * Turns a letter's data row and record into what the mail views show: its text, date, state and
 * chosen answer. The state is not stored but worked out on reading, so whatever it depends on has
 * to announce it: OnRecordChanged does so for the record, and the clock watch for the arrival. Row
 * and record may each be null, and the getters then fall back to empty text, a default time or -1.
 * An answer comes back as a change of the record's Option, which refreshes the choice and is
 * reported to analytics.
 */
#include "client/panels/mail/FriendMailItemModel.h"

#include "client/panels/mail/FriendMailOptionItemModel.h"
#include "client/panels/mail/MailFriendItemModel.h"
#include "client/panels/rewards/RewardItemModel.h"
#include "client/presentation/localization/Localization.h"
#include "client/world/GameStateManager.h"
#include "engine/core/Reflect.h"
#include "framework/binding/RelayCommand.h"
#include "framework/dispatch/UpdateMono.h"
#include "framework/utility/TimeUtility.h"
#include "server/link/ClientService.h"
#include "server/state/StateMessage.h"
#include "startup/services/OstrelAnalyticsManager.h"

namespace ostrel {

OSTREL_REFLECT(FriendMailItemModel) {
    OSTREL_READ_ONLY(ItemID, NestData, NestMessage, Tittle, Description, SendTime, Date, Option, NewFlag,
                     FriendMailOptionItemModels, CurFriendMailOptionItemModels, ChooseAnyOption, CurFriendMailState,
                     OwnMailFriendItemModel, Select, PoolRewardItemModels, PoolRewardTileMapItemCount);
    OSTREL_COMMANDS(SelectCommand);
}

FriendMailItemModel::FriendMailItemModel(int mailID)
    : itemID(mailID), nestData(GameDataSet::Instance().GetFriendMailItemData(mailID)),
      nestMessage(GameStateManager::Instance().StateMsg()->FriendMailItems().Get(mailID)) {
    if (nestMessage) {
        nestMessage->PropertyChanged.Add(this, &Self::OnRecordChanged);
    }
    if (nestData) {
        for (const int optionID : nestData->FriendMailOptionItemDatas) {
            friendMailOptionItemModels->Add(New<FriendMailOptionItemModel>(optionID, this));
        }
    }
    // Restores an answer that the record already holds, so that ChooseAnyOption and the state are
    // right from the start. No notice is needed, since nobody can listen to a model that is still
    // being built.
    curOption = friendMailOptionItemModels->Items().FirstWhere(
        [&](const Ref<FriendMailOptionItemModel>& option) { return option->ItemID() == Option(); });

    WatchArrival();
}

void FriendMailItemModel::WatchArrival() {
    // Nothing tells a letter that its time has come, so it watches the clock until then. The dispatcher belongs to
    // the game scene, and letters that come before it are watched once it is there.
    if (CurFriendMailState() != FriendMailState::UnValid || !UpdateMono::Instance()) {
        return;
    }
    // A letter that is dropped with the mirror gives up its key, which the next model of it takes.
    const Weak<FriendMailItemModel> self = this;
    // The key contains the mail's ID, as in FriendMailItemModel7CurFriendMailState for mail 7, so
    // two letters do not share a watch. The condition holds the letter weakly and turns true once
    // it has arrived or is gone.
    UpdateMono::RegisterAutoRemoveUpdate(
        Format("FriendMailItemModel{0}CurFriendMailState", itemID), Action(this, [] {}), TimeSpan::FromSeconds(1),
        [self] { return !self || self->CurFriendMailState() != FriendMailState::UnValid; },
        Action(this, [this] { NotifyPropertyChanged("CurFriendMailState"); }));
}

// Gives up the record's notices only; the clock watch has its own end condition.
void FriendMailItemModel::Release() {
    if (nestMessage) {
        nestMessage->PropertyChanged.Remove(this, &Self::OnRecordChanged);
    }
}

std::string FriendMailItemModel::Tittle() const {
    return nestData ? Localized(nestData->Tittle) : "";
}

std::string FriendMailItemModel::Description() const {
    return nestData ? Localized(nestData->Description) : "";
}

DateTime FriendMailItemModel::SendTime() const {
    return nestMessage ? nestMessage->SendTime() : DateTime();
}

std::string FriendMailItemModel::Date() const {
    return TimeUtility::ToMailSendTime(SendTime(), [](int id) { return Localized(id); });
}

int FriendMailItemModel::Option() const {
    return nestMessage ? nestMessage->Option() : -1;
}

bool FriendMailItemModel::NewFlag() const {
    return nestMessage && nestMessage->NewFlag();
}

// The order of the tests matters. A letter due at 12:00 is UnValid at 11:59 whatever its flag
// says, and New from 12:00 while the flag is set, even if it has an answer. Once the flag is
// cleared, the answer decides between ReadAndReply and Read.
FriendMailItemModel::FriendMailState FriendMailItemModel::CurFriendMailState() const {
    if (SendTime() > TimeUtility::Now()) {
        return FriendMailState::UnValid;
    }
    if (NewFlag()) {
        return FriendMailState::New;
    }
    return ChooseAnyOption() ? FriendMailState::ReadAndReply : FriendMailState::Read;
}

// Derived from the owner's selection and not stored, so two letters of one owner cannot both be
// selected. A letter without an owner is not selected.
bool FriendMailItemModel::Select() const {
    const Ref<MailFriendItemModel> owner = ownMailFriendItemModel;
    return owner && owner->SelectFriendMailItemModel().Get() == this;
}

bool FriendMailItemModel::AnyOptionPlaying() const {
    return friendMailOptionItemModels->Items().Any(
        [](const Ref<FriendMailOptionItemModel>& option) { return option->SelectEffect(); });
}

// Selecting is local and comes first; the server is told only about a new letter, so opening a
// read one again sends nothing. The flag is not cleared here: OnRecordChanged reacts when the
// record changes.
void FriendMailItemModel::SelectCommand() {
    if (const Ref<MailFriendItemModel> owner = ownMailFriendItemModel) {
        owner->SetSelectFriendMailItemModel(this);
    }
    if (NewFlag()) {
        ClientService::Instance().ServerService()->ReadFriendMail(itemID);
    }
}

// The choice is replaced before the first notice goes out, so a listener that reads
// ChooseAnyOption or the state in response sees the new answer. ChooseAnyOption is announced only
// if another option is chosen than before.
void FriendMailItemModel::RefreshCurFriendMailOptionItemModels() {
    const Ref<FriendMailOptionItemModel> chosen = friendMailOptionItemModels->Items().FirstWhere(
        [&](const Ref<FriendMailOptionItemModel>& option) { return option->ItemID() == Option(); });
    const bool changed = chosen != curOption;
    curOption = chosen;
    NotifyPropertyChanged("CurFriendMailOptionItemModels");
    if (changed) {
        NotifyPropertyChanged("ChooseAnyOption");
    }
    NotifyPropertyChanged("CurFriendMailState");
}

void FriendMailItemModel::OnRecordChanged(Object&, PropertyName name) {
    if (name == "Option") {
        NotifyPropertyChanged("Option");
        RefreshCurFriendMailOptionItemModels();
        ReportMail(AnalyticsMailState::Reply);
    } else if (name == "NewFlag") {
        NotifyPropertiesChanged({"NewFlag", "CurFriendMailState"});
        // The notice does not say which way the flag went, so it is read again: only a cleared
        // flag counts as read.
        if (!NewFlag()) {
            ReportMail(AnalyticsMailState::Read);
        }
    }
}

void FriendMailItemModel::ReportMail(AnalyticsMailState state) const {
    OstrelAnalyticsManager::Instance()->Mail(std::to_string(itemID), AnalyticsMailType::FriendMail, state);
}

} // namespace ostrel
