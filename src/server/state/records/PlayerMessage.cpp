/*
 * Completes the player's records and passes the three nested ones along after the player's own
 * fields, as they have no dirty bit there.
 */
#include "server/state/records/PlayerMessage.h"

#include "server/state/delta/RecordCodec.h"

namespace ostrel {

OSTREL_DEFINE_RECORD(HealthyTreeMessage)
OSTREL_DEFINE_RECORD(EcologyTreeMessage)
OSTREL_DEFINE_RECORD(PlayerHeartMessage)
OSTREL_DEFINE_RECORD(PlayerMessage)

void PlayerMessage::SerializeParts(BitBuffer& buffer) {
    healthyTreeState->Serialize(buffer);
    ecologyTreeState->Serialize(buffer);
    heartState->Serialize(buffer);
}

void PlayerMessage::DeserializeParts(BitBuffer& buffer) {
    // The reads keep the order of the writes in `SerializeParts`, as all three share one buffer.
    healthyTreeState->Deserialize(buffer);
    ecologyTreeState->Deserialize(buffer);
    heartState->Deserialize(buffer);
}

void PlayerMessage::DescribeParts(TypeBuilder<Self>& type) {
    OSTREL_SAVED(HealthyTreeState, EcologyTreeState, HeartState);
}

} // namespace ostrel
