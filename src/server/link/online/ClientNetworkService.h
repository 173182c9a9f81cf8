#pragma once

#include "engine/core/Application.h"
#include "server/link/ReplyDispatcher.h"
#include "server/link/Results.h"
#include "server/link/online/IServerNetworkService.h"

namespace ostrel {

enum class ClientNetworkServiceMsgType : uint16_t;

/// Where the client meets the online account service. Each line of OnlineReplies.inc is an event here;
/// see `ClientService`.
class ClientNetworkService final : public ReplyDispatcher<IServerNetworkService, ClientNetworkServiceMsgType>,
                                   public Service<ClientNetworkService> {
public:
#define OSTREL_MESSAGE OSTREL_DECLARE_REPLY
#include "server/link/online/OnlineReplies.inc"

    /// Enters every reader into `Handlers`. Until then no reply reaches an event.
    void RegisterHandlers();
};

} // namespace ostrel
