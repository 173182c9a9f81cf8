#pragma once

#include "engine/net/BitBuffer.h"
#include "server/state/records/PlayerMessage.h"

namespace ostrel {

/// The server's document about the player: logins, name, currencies, trees and hearts.
/// Unlike a record's, its setters do nothing at all for a value that is the same.
class Player final : public MarkableObject {
    OSTREL_OBJECT(Player, MarkableObject)
public:
    /// These three are saved but never pushed.
    DateTime FirstLogin() const { return firstLogin; }
    void SetFirstLogin(DateTime value) { firstLogin = value; }
    /// The last start or daily reset.
    DateTime LastLogin() const { return lastLogin; }
    void SetLastLogin(DateTime value) { lastLogin = value; }
    int LoginCount() const { return loginCount; }
    void SetLoginCount(int value) { loginCount = value; }

    const NullableString& UserID() const { return message->UserID(); }
    void SetUserID(NullableString value);
    const NullableString& Username() const { return message->Username(); }
    void SetUsername(NullableString value);
    const NullableString& UserIcon() const { return message->UserIcon(); }
    void SetUserIcon(NullableString value);
    int64_t Gold() const { return message->Gold(); }
    void SetGold(int64_t value);
    int64_t Diamond() const { return message->Diamond(); }
    void SetDiamond(int64_t value);
    bool CleanAnimalPollution() const { return message->CleanAnimalPollution(); }
    void SetCleanAnimalPollution(bool value);

    const Ref<HealthyTreeMessage>& HealthyTreeState() const { return message->HealthyTreeState(); }
    void SetHealthyTreeState(Ref<HealthyTreeMessage> value) { message->SetHealthyTreeState(std::move(value)); }
    const Ref<EcologyTreeMessage>& EcologyTreeState() const { return message->EcologyTreeState(); }
    void SetEcologyTreeState(Ref<EcologyTreeMessage> value) { message->SetEcologyTreeState(std::move(value)); }
    const Ref<PlayerHeartMessage>& HeartState() const { return message->HeartState(); }
    void SetHeartState(Ref<PlayerHeartMessage> value) { message->SetHeartState(std::move(value)); }

    /// The changes since the last call. They are not written again, so the buffer must reach the mirror.
    BitBuffer GetMessageBuffer();

private:
    template <class T>
    void Forward(const T& current, T value, void (PlayerMessage::*set)(T), PlayerMessage::Bit bit);

    DateTime firstLogin;
    DateTime lastLogin;
    int loginCount = 0;
    const Ref<PlayerMessage> message = New<PlayerMessage>();
};

} // namespace ostrel
