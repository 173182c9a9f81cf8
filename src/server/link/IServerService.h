#pragma once

#include "server/link/MessageTable.h"
#include "server/link/Messages.h"

namespace ostrel {

/// Everything that the client can ask of the game server: one operation for each line of Requests.inc.
/// None waits or returns anything; the answers come later, as events of the `ClientService`.
class IServerService {
public:
    virtual ~IServerService() = default;

#define OSTREL_MESSAGE(Name, ...) virtual void Name(OSTREL_PARAMETERS(__VA_ARGS__)) = 0;
#include "server/link/Requests.inc"
};

} // namespace ostrel
