/*
 * Declares the sending side of the online service, with overrides expanded from the same list as
 * the interface.
 */
#pragma once

#include "server/link/network/RequestSender.h"
#include "server/link/online/IServerNetworkService.h"

namespace ostrel {

/// Stands for the online account service.
class ServerNetworkServiceProxy final : public RequestSender, public IServerNetworkService {
public:
    using RequestSender::RequestSender;

#define OSTREL_MESSAGE(Name, ...) void Name(OSTREL_PARAMETERS(__VA_ARGS__)) override;
#include "server/link/online/OnlineRequests.inc"

    // Not in IServerNetworkService, so it can't be called through that interface.
    void StartLadderTournament();
};

} // namespace ostrel
