#pragma once

#include "server/state/delta/TrackedRecord.h"

// The letters in the player's mailbox.

namespace ostrel {

struct NativeSystemMailItemData;

/// Whether the game itself or a service sent a letter.
OSTREL_ENUM(SysteMailType, Native, Service);

// clang-format off

class SystemMailItem final : public TrackedRecord {
    OSTREL_RECORD(SystemMailItem,
        (int64_t, InstanceID),
        (int, ItemId),
        (SysteMailType, MailType),
        (DateTime, SendTime),
        (NullableString, Tittle),
        (NullableString, Description),
        (bool, NewFlag),
        (NullableString, RewardsPool), // The attached reward package.
        (bool, HasGetReward))

public:
    SystemMailItem() = default;
    /// An unread letter from the game itself.
    SystemMailItem(int64_t instanceID, DateTime sendTime, NullableString rewardPackage,
                   const Row<NativeSystemMailItemData>& mail, int mailID);
};

class FriendMailItem final : public TrackedRecord {
    OSTREL_RECORD(FriendMailItem,
        (int, ItemID),
        (DateTime, SendTime), // It cannot be answered before.
        (int, Option),        // The answer that the player chose; -1 until then.
        (bool, NewFlag, true))
};

// clang-format on

} // namespace ostrel
