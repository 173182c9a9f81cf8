/*
 * Keeps a view of the player's hearts current from three sources that Initialize connects. Each
 * second OnSecond asks the server for the countdown while hearts are missing, and OnCountdown
 * turns the answer into text. OnPlayerChanged announces all values anew when the player's model
 * reports a change and is not locked.
 */
#include "client/panels/shop/HeartViewModel.h"

#include "client/panels/PlayerCharacter.h"
#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/presentation/screens/ScreenStates.h"
#include "engine/core/Reflect.h"
#include "framework/binding/RelayCommand.h"
#include "server/link/ClientService.h"
#include "server/state/TimeService.h"

namespace ostrel {

namespace {

// Looked up on each call and not kept, so the values come from the record the player holds now.
// Both the message and its heart state must exist.
const PlayerHeartMessage& Hearts() {
    return *PlayerCharacter::Instance().PlayerMsg()->HeartState();
}

} // namespace

OSTREL_REFLECT(HeartViewModel) {
    OSTREL_READ_ONLY(StaminaDesc, HeartIsUpCapacity, HeartFull, HeartTimeDesc);
    OSTREL_COMMANDS(BuyCommand, ExitMsgBox);
}

void HeartViewModel::Initialize() {
    ClientService::Instance().ReplyHeartRefillCountdownEvent.Add(this, &Self::OnCountdown);
    TimeService::Instance()->OnSecondEvent.Add(this, &Self::OnSecond);
    // The player's model, rather than its record, so that this too holds still under the lock and then catches up.
    PlayerCharacter::Instance().PropertyChanged.Add(this, &Self::OnPlayerChanged);
    // Registers this object as the IHeartPanel through which OnHeartRefillStopped is reached.
    RulesHooks::Instance().heartPanel = this;
}

std::string HeartViewModel::StaminaDesc() const {
    return PlayerCharacter::Instance().ViewHeart();
}

bool HeartViewModel::HeartIsUpCapacity() const {
    return Hearts().Capacity() > Config::NormalHeartCapacity;
}

bool HeartViewModel::HeartFull() const {
    // Not a test for equality, because an amount above the capacity counts as full too: 7 hearts
    // of 5 need no refill.
    return Hearts().Amount() >= Hearts().Capacity();
}

void HeartViewModel::OnSecond() {
    if (!HeartFull()) {
        ClientService::Instance().ServerService()->GetHeartRefillCountdown();
    }
}

void HeartViewModel::OnCountdown(bool refilling, TimeSpan remaining) {
    // When nothing refills, the last text stays. Otherwise 4 minutes and 5 seconds become 04:05.
    if (refilling) {
        SetProperty(heartTimeDesc, remaining.ToString(R"(mm\:ss)"), "HeartTimeDesc");
    }
}

void HeartViewModel::OnPlayerChanged(Object&, PropertyName name) {
    // The model tells of a new capacity also while locked; the panel waits for the unlock as for the amount.
    if (name.Affects("ViewHeart") && !PlayerCharacter::Instance().LockPlayerData()) {
        NotifyAllPropertiesChanged();
    }
}

void HeartViewModel::EnterHeartShop() {
    if (!HeartFull()) {
        MessageBoxManager::Instance()->Open(ScreenStates::BuyHeartMessageBox, ScreenStates::DummyMsgboxArgs);
    }
}

void HeartViewModel::QuickEnterHeartShop(MessageBoxArgs::ResultCallback callback) {
    // Opens without the test in EnterHeartShop, so it works with full hearts too, and hands the
    // box's result to the caller.
    MessageBoxManager::Instance()->Open(ScreenStates::BuyHeartMessageBox, {.resultCallback = std::move(callback)});
}

} // namespace ostrel
