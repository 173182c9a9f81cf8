#pragma once

#include "engine/core/Application.h"
#include "server/link/IServer.h"

#include <chrono>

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

    /// A request that the last `Update` ran, and how long it took.
    struct Served {
        std::string_view name;
        std::chrono::steady_clock::duration time;
    };

    void Init() override;
    void Update() override;
    /// Requests that are still queued are dropped.
    void Shutdown() override;

    /// What the last frame asked of the server, for a tool that looks for long frames.
    const List<Served>& LastServed() const { return served; }

private:
    Ref<RulesServer> localServerService;
    Ref<ServerServiceWrapper> serverServiceWrapper;
    Weak<NetworkCore> networkClient;
    List<Served> served;
};

} // namespace ostrel
