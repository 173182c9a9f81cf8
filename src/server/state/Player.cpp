/*
 * Routes the player's simple values into `message` and writes its push. The setters here go
 * through `Forward`, which compares with what `message` holds and, on a difference, stores there
 * and marks a bit in the document itself. The tree and heart states skip that path, as their
 * setters call `message` directly.
 */
#include "server/state/Player.h"

#include "server/state/delta/RecordCodec.h"

namespace ostrel {

OSTREL_REFLECT(Player) {
    OSTREL_SAVED(FirstLogin, LastLogin, LoginCount, UserID, Username, UserIcon, Gold, Diamond, CleanAnimalPollution,
                 HealthyTreeState, EcologyTreeState, HeartState);
}

template <class T>
void Player::Forward(const T& current, T value, void (PlayerMessage::*set)(T), PlayerMessage::Bit bit) {
    // `current` may refer into the message, so the comparison must come before the store: with 50
    // gold, setting 50 ends early, while 70 reaches the message's setter.
    SetProperty(current, std::move(value), std::bind_front(set, message.Get()), static_cast<int>(bit));
}

void Player::SetUserID(NullableString value) {
    Forward(UserID(), std::move(value), &PlayerMessage::SetUserID, PlayerMessage::Bit::UserID);
}

void Player::SetUsername(NullableString value) {
    Forward(Username(), std::move(value), &PlayerMessage::SetUsername, PlayerMessage::Bit::Username);
}

void Player::SetUserIcon(NullableString value) {
    Forward(UserIcon(), std::move(value), &PlayerMessage::SetUserIcon, PlayerMessage::Bit::UserIcon);
}

void Player::SetGold(int64_t value) {
    Forward(Gold(), value, &PlayerMessage::SetGold, PlayerMessage::Bit::Gold);
}

void Player::SetDiamond(int64_t value) {
    Forward(Diamond(), value, &PlayerMessage::SetDiamond, PlayerMessage::Bit::Diamond);
}

void Player::SetCleanAnimalPollution(bool value) {
    Forward(CleanAnimalPollution(), value, &PlayerMessage::SetCleanAnimalPollution,
            PlayerMessage::Bit::CleanAnimalPollution);
}

BitBuffer Player::GetMessageBuffer() {
    BitBuffer buffer;
    message->Serialize(buffer);
    return buffer;
}

} // namespace ostrel
