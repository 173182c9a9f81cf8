#pragma once

#include "server/state/delta/TrackedRecord.h"

// What is pushed of the player. The client's mirror is a `PlayerMessage` of its own.

namespace ostrel {

// clang-format off

class HealthyTreeMessage final : public TrackedRecord {
    OSTREL_RECORD(HealthyTreeMessage,
        (int, HealthyValue),
        (int, OtherWayPointLimit),
        (int, TotalValue),    // All that was ever gained.
        (int, TreeNodePoint)) // To spend on the tree's nodes.
};

class EcologyTreeMessage final : public TrackedRecord {
    OSTREL_RECORD(EcologyTreeMessage,
        (int, EcologyLevel, 1),
        (int, EcologyValue))
};

class PlayerHeartMessage final : public TrackedRecord {
    OSTREL_RECORD(PlayerHeartMessage,
        (int, Amount),
        (int, Capacity),
        (DateTime, RefillStartTime),
        (int, DailyBoughtCount))
};

class PlayerMessage final : public TrackedRecord {
    OSTREL_RECORD(PlayerMessage,
        (NullableString, UserID),
        (NullableString, Username),
        (NullableString, UserIcon),
        (int64_t, Gold),
        (int64_t, Diamond),
        (bool, CleanAnimalPollution)) // A cleaning of an animal's pollution has been finished, ever.

public:
    // These three track and announce their own changes.
    const Ref<HealthyTreeMessage>& HealthyTreeState() const { return healthyTreeState; }
    void SetHealthyTreeState(Ref<HealthyTreeMessage> value) { healthyTreeState = std::move(value); }
    const Ref<EcologyTreeMessage>& EcologyTreeState() const { return ecologyTreeState; }
    void SetEcologyTreeState(Ref<EcologyTreeMessage> value) { ecologyTreeState = std::move(value); }
    const Ref<PlayerHeartMessage>& HeartState() const { return heartState; }
    void SetHeartState(Ref<PlayerHeartMessage> value) { heartState = std::move(value); }

private:
    bool MayKeepWrittenText() const override { return false; }
    void SerializeParts(BitBuffer& buffer) override;
    void DeserializeParts(BitBuffer& buffer) override;
    static void DescribeParts(TypeBuilder<Self>& type);

    Ref<HealthyTreeMessage> healthyTreeState = New<HealthyTreeMessage>();
    Ref<EcologyTreeMessage> ecologyTreeState = New<EcologyTreeMessage>();
    Ref<PlayerHeartMessage> heartState = New<PlayerHeartMessage>();
};

// clang-format on

} // namespace ostrel
