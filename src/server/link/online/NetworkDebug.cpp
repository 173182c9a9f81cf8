/*
 * Wires the network core to the online service for a debug window and then pumps it. OnStart sets
 * up the core, the proxy for requests and the handlers for replies; after that each frame fetches
 * messages and copies the controllers' states into bindable properties.
 */
#include "server/link/online/NetworkDebug.h"

#include "engine/core/Reflect.h"
#include "framework/binding/BindingManager.h"
#include "framework/binding/RelayCommand.h"
#include "server/link/network/NetworkCore.h"
#include "server/link/online/ClientNetworkService.h"
#include "server/link/online/ServerNetworkServiceProxy.h"

namespace ostrel {

OSTREL_REFLECT(NetworkDebug) {
    OSTREL_FIELDS(serverHost, serverPort, windowID, windowRect);
    OSTREL_READ_ONLY(NetworkState, SessionState, WindowID);
    OSTREL_READ_WRITE(WindowRect);
    OSTREL_COMMANDS(ConnectCommand, DisconnectCommand, ReconnectCommand, LoginCommand, LogoutCommand);
}

void NetworkDebug::OnCreate() {
    connectionController = Node().Find<ConnectionController>();
    sessionController = Node().Find<SessionController>();
    BindingManager::Instance().AddSource(this, "NetworkDebug");
}

void NetworkDebug::OnStart() {
    NetworkCore& core = NetworkCore::Instance();
    ClientNetworkService& online = ClientNetworkService::Instance();
    // Init comes first because the proxy is built on the core's client.
    core.Init(serverHost, serverPort);
    online.SetServerService(New<ServerNetworkServiceProxy>(core.Client()));
    core.Handlers().AddHandlers(online.Handlers());
}

void NetworkDebug::OnUpdate() {
    NetworkCore::Instance().GetMessage();
    // The controllers do not announce their state to bindings, so it is copied here under the
    // property's name.
    SetProperty(networkState, connectionController->CurrentState(), "NetworkState");
    SetProperty(sessionState, sessionController->CurrentState(), "SessionState");
}

void NetworkDebug::OnDestroy() {
    BindingManager::Instance().RemoveSource(this);
}

} // namespace ostrel
