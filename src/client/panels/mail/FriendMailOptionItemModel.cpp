/*
 * Lets the player pick one answer to a letter, shows the pick for a moment and then sends it.
 * SelectCommand starts the Choose routine, which raises SelectEffect, waits, sends the choice and
 * listens for the reply in OnReply. SelectEffect doubles as a lock, since the letter's
 * AnyOptionPlaying reads it from its options.
 */
#include "client/panels/mail/FriendMailOptionItemModel.h"

#include "client/panels/mail/FriendMailItemModel.h"
#include "client/presentation/localization/Localization.h"
#include "engine/core/Reflect.h"
#include "framework/binding/RelayCommand.h"
#include "server/link/ClientService.h"
#include "server/state/TimeService.h"

namespace ostrel {

namespace {

/// How long the chosen answer shows before it is sent, in game time.
constexpr float choiceTime = 2;

} // namespace

OSTREL_REFLECT(FriendMailOptionItemModel) {
    OSTREL_READ_ONLY(NestData, ItemID, Description, NextFriendMail, OwnFriendMailItemModel);
    OSTREL_READ_WRITE(SelectEffect);
    OSTREL_COMMANDS(SelectCommand);
}

FriendMailOptionItemModel::FriendMailOptionItemModel(int optionID, Weak<FriendMailItemModel> letter)
    : itemID(optionID), nestData(GameDataSet::Instance().GetFriendMailOptionItemData(optionID)),
      ownFriendMailItemModel(std::move(letter)) {}

std::string FriendMailOptionItemModel::Description() const {
    return nestData ? Localized(nestData->Description) : "";
}

void FriendMailOptionItemModel::SelectCommand() {
    const Ref<FriendMailItemModel> letter = ownFriendMailItemModel;
    if (!letter || letter->AnyOptionPlaying()) {
        return;
    }
    TimeService::Instance()->StartTask(this, Choose());
}

Routine FriendMailOptionItemModel::Choose() {
    // Raised before the wait, so that a tap on any answer of this letter is refused meanwhile.
    SetSelectEffect(true);
    co_await Seconds(choiceTime);
    // Looked up again after the wait, as the letter may have gone in those 2 seconds; nothing is
    // sent then.
    const Ref<FriendMailItemModel> letter = ownFriendMailItemModel;
    if (!letter) {
        co_return;
    }
    ClientService& service = ClientService::Instance();
    service.ServerService()->SelectFriendMailOption(letter->ItemID(), itemID);
    service.ReplySelectFriendMailOptionEvent.Add(this, &Self::OnReply);
}

void FriendMailOptionItemModel::OnReply(int letterID, int optionID, GameStateResult result) {
    const Ref<FriendMailItemModel> letter = ownFriendMailItemModel;
    // Replies for other options or letters also arrive here and must leave the subscription in
    // place.
    if (optionID != itemID || !letter || letterID != letter->ItemID()) {
        return;
    }
    ClientService::Instance().ReplySelectFriendMailOptionEvent.Remove(this, &Self::OnReply);
    // After a success the effect stays on, so the letter takes no further answer; a failure clears
    // it and the player may choose again.
    if (result != GameStateResult::Success) {
        SetSelectEffect(false);
    }
}

} // namespace ostrel
