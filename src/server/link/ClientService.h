#pragma once

#include "engine/core/Application.h"
#include "server/link/IServerService.h"
#include "server/link/ReplyDispatcher.h"
#include "server/link/Results.h"

namespace ostrel {

enum class ClientServiceMsgType : uint16_t;

/// Where the client meets the game server. Each line of Replies.inc is an event here, which the server raises:
///
///     ClientService& service = ClientService::Instance();
///     service.ReplyRemoveEntityEvent.Add(this, &Shovel::OnRemoved);
///     service.ServerService()->RemoveEntity(instanceID);
///     ...
///     service.RaiseReplyRemoveEntityEvent(instanceID, InventoryResult::Success); // the server, at the next drain
///
/// What a handler throws passes on to whoever raised the event, and the later handlers do not run.
class ClientService final : public ReplyDispatcher<IServerService, ClientServiceMsgType>,
                            public Service<ClientService> {
public:
#define OSTREL_MESSAGE OSTREL_DECLARE_REPLY
#include "server/link/Replies.inc"

    /// Enters every reader into `Handlers`, for a server that answers over the network.
    void RegisterHandlers();
};

} // namespace ostrel
