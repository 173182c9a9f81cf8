#pragma once

#include "server/link/MessageTable.h"
#include "server/link/online/OnlineMessages.h"

namespace ostrel {

/// Everything that the client can ask of the online account service: one operation for each line of
/// OnlineRequests.inc. The answers come later, as events of the `ClientNetworkService`.
class IServerNetworkService {
public:
    virtual ~IServerNetworkService() = default;

#define OSTREL_MESSAGE(Name, ...) virtual void Name(OSTREL_PARAMETERS(__VA_ARGS__)) = 0;
#include "server/link/online/OnlineRequests.inc"
};

} // namespace ostrel
