#pragma once

#include "engine/core/Rect.h"
#include "framework/binding/BindableBehaviour.h"
#include "server/link/online/ConnectionController.h"
#include "server/link/online/SessionController.h"

namespace ostrel {

/// The model of a developer's window for trying a server by hand, beside the two controllers. Its view binds to the
/// source "NetworkDebug". It initialises the network core itself, so it has no place in a scene that logs in.
class NetworkDebug final : public BindableBehaviour {
    OSTREL_OBJECT(NetworkDebug, BindableBehaviour)
public:
    ostrel::NetworkState NetworkState() const { return networkState; }
    ostrel::SessionState SessionState() const { return sessionState; }
    int WindowID() const { return windowID; }
    Rect WindowRect() const { return windowRect; }
    void SetWindowRect(Rect value) { SetProperty(windowRect, value, "WindowRect"); }

    void ConnectCommand() { connectionController->Connect(); }
    void DisconnectCommand() { connectionController->Disconnect(); }
    void ReconnectCommand() { connectionController->Reconnect(); }
    void LoginCommand() { sessionController->Login(); }
    void LogoutCommand() { sessionController->Logout(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    std::string serverHost;
    int serverPort = 0;
    int windowID = 0;
    Rect windowRect = Rect::FromSize({10, 10}, {500, 500});

    Weak<ConnectionController> connectionController;
    Weak<SessionController> sessionController;
    ostrel::NetworkState networkState = ostrel::NetworkState::Disconnected;
    ostrel::SessionState sessionState = ostrel::SessionState::Invalid;
};

} // namespace ostrel
