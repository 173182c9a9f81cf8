#pragma once

#include "engine/core/Ref.h"
#include "server/link/IServer.h"

namespace ostrel {

class NetworkCore;
class ServerServiceProxy;

/// The host for a game server that runs elsewhere: requests leave as network messages. Replies reach the client's
/// events only once someone has added the `ClientService`'s handlers to the network core's.
class RemoteServer final : public Object, public IServer {
public:
    void Init() override;
    void Update() override;
    void Shutdown() override;

private:
    Weak<NetworkCore> networkClient;
    Ref<ServerServiceProxy> serverServiceProxy;
};

} // namespace ostrel
