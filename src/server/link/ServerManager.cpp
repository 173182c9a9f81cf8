/*
 * Publishes the key, then waits for `NetworkCore` to raise `Initialized` before it makes a host
 * and passes updates and the quit on to it. Until that event `serverInstance` is null, which
 * `OnUpdate` and `OnQuit` allow for.
 */
#include "server/link/ServerManager.h"

#include "engine/core/Reflect.h"
#include "server/link/LocalServer.h"
#include "server/link/network/NetworkCore.h"
#include "server/link/network/RemoteServer.h"

namespace ostrel {

OSTREL_REFLECT(ServerManager) {
    OSTREL_FIELDS(serverMode, publicKey);
    OSTREL_READ_ONLY(Mode);
}

void ServerManager::OnCreate() {
    // Must come before `NetworkCore::Init`, because a `MessageCodec` takes this key once, in its
    // constructor.
    MessageCodec::Settings::Instance().PublicKey = publicKey;
    NetworkCore::Instance().Initialized.Add(this, &ServerManager::OnNetworkInitialized);
    Node().KeepAcrossScenes();
}

void ServerManager::Init() {
    if (serverMode == ServerMode::LocalServer) {
        serverInstance = New<LocalServer>();
    } else if (serverMode == ServerMode::RemoteServer) {
        serverInstance = New<RemoteServer>();
    } else {
        return Log::Error("Unknown server mode");
    }
    serverInstance->Init();
}

void ServerManager::OnUpdate() {
    if (serverInstance) {
        serverInstance->Update();
    }
}

void ServerManager::OnQuit() {
    if (serverInstance) {
        serverInstance->Shutdown();
    }
}

} // namespace ostrel
