#pragma once

#include "server/link/IServerService.h"
#include "server/link/network/RequestSender.h"

namespace ostrel {

/// Stands for a game server that runs elsewhere.
class ServerServiceProxy final : public RequestSender, public IServerService {
public:
    using RequestSender::RequestSender;

#define OSTREL_MESSAGE(Name, ...) void Name(OSTREL_PARAMETERS(__VA_ARGS__)) override;
#include "server/link/Requests.inc"
};

} // namespace ostrel
