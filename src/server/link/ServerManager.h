#pragma once

#include "engine/scene/SceneSingleton.h"
#include "server/link/IServer.h"

namespace ostrel {

OSTREL_ENUM(ServerMode, RemoteServer, LocalServer);

/// Makes the host of its mode whenever the `NetworkCore` has been initialised, drives it every frame and shuts it
/// down when the application quits. Its object is kept across scene loads.
class ServerManager final : public Component, public SceneSingleton<ServerManager> {
    OSTREL_OBJECT(ServerManager, Component)
public:
    ServerMode Mode() const { return serverMode; }
    /// Null until the network core has been initialised.
    Ref<IServer> ServerInstance() const { return serverInstance; }
    void SetServerInstance(Ref<IServer> value) { serverInstance = std::move(value); }

    /// A host that was there before is dropped without being shut down.
    void Init();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { SetInstance(nullptr); }
    void OnQuit() override;
    void OnNetworkInitialized() { Init(); }

    ServerMode serverMode = ServerMode::RemoteServer;
    /// Becomes the key of every `MessageCodec`.
    std::string publicKey;
    Ref<IServer> serverInstance;
};

} // namespace ostrel
