#pragma once

#include "gamedata/Coordinates.h"
#include "gamedata/Enums.h"
#include "server/state/delta/TrackedRecord.h"

// Missions and what they lead to: daily rewards, the box that holds them, and the nodes of the health tree.

namespace ostrel {

/// What an objective needs of a mission, whichever list that is in.
class IMissionMessage {
public:
    virtual ~IMissionMessage() = default;

    virtual int MissionID() const = 0;
    virtual void SetMissionID(int value) = 0;
    virtual int CurrentValue() const = 0;
    virtual void SetCurrentValue(int value) = 0;
    virtual MissionState State() const = 0;
    virtual void SetState(MissionState value) = 0;
};

// clang-format off

class MissionMessage final : public TrackedRecord, public IMissionMessage {
    OSTREL_RECORD(MissionMessage,
        (int, MissionID),
        (int, CurrentValue),
        (MissionState, State),
        (DateTime, UnlockTime),
        (bool, IsNew))
};

class DailyMissionRewardMessage final : public TrackedRecord {
    OSTREL_RECORD(DailyMissionRewardMessage,
        (NullableString, ItemID),
        (MissionState, State))
};

class ShoppingBoxPosition final : public TrackedRecord {
    OSTREL_RECORD(ShoppingBoxPosition,
        (Vec2PosInt, Position))
};

class TreeNodeItem final : public TrackedRecord {
    OSTREL_RECORD(TreeNodeItem,
        (int, ItemID),
        (int, Level))
};

// clang-format on

} // namespace ostrel
