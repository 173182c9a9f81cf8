#pragma once

#include "server/state/delta/TrackedRecord.h"

namespace ostrel {

/// The player's account with the online service.
class AccountMessage final : public TrackedRecord {
    OSTREL_RECORD(AccountMessage, (NullableString, UserID), (NullableString, Username), (NullableString, Icon))
};

} // namespace ostrel
