#pragma once

#include "engine/core/Application.h"
#include "server/link/IServer.h"

namespace ostrel {

class NetworkCore;
class RulesServer;
class ServerServiceWrapper;

/// The host of the game server that runs inside the app. Each frame it runs the requests made since the frame before,
/// in order; what a reply's handler asks for waits for the next frame.
class LocalServer final : public Object, public IServer {
public:
    /// Lets a test have other rules hosted than the game's own.
    struct StandIn : Service<StandIn> {
        Ref<RulesServer> rules;
    };

    void Init() override;
    void Update() override;
    /// Requests that are still queued are dropped.
    void Shutdown() override;

private:
    Ref<RulesServer> localServerService;
    Ref<ServerServiceWrapper> serverServiceWrapper;
    Weak<NetworkCore> networkClient;
};

} // namespace ostrel
