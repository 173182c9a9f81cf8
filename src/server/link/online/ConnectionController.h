#pragma once

#include "engine/net/UdpClient.h"
#include "engine/scene/SceneSingleton.h"
#include "server/link/online/Timeout.h"

namespace ostrel {

class SessionController;

OSTREL_ENUM(NetworkState, Disconnected, Connected, Connecting, Reconnecting);

/// Opens and watches the connection of the `NetworkCore`: it connects with a time-out, tries again a few times when
/// the connection drops, and closes it while the app is paused or the device is offline.
class ConnectionController final : public Component, public SceneSingleton<ConnectionController> {
    OSTREL_OBJECT(ConnectionController, Component)
public:
    /// Whether an attempt was started.
    bool Connect();
    /// No reconnection follows. A time-out that is running still fires, and the online login relies on that.
    void Disconnect();
    void Reconnect();

    NetworkState CurrentState() const { return currentState; }
    bool RetryConnection() const { return enableReconnect && counter < connectRetry; }
    /// The one on the same object.
    Weak<ostrel::SessionController> SessionController() const { return sessionController; }

    /// While it is set, `Reconnect` does nothing.
    bool DisableNetwork() const { return disableNetwork; }
    void SetDisableNetwork(bool value) { disableNetwork = value; }

    Event<> Connected;
    Event<> Disconnected;
    Event<> Reconnected;
    Event<> ConnectionTimeout;
    Event<> ReconnectionFailed;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { SetInstance(nullptr); }
    void OnPause(bool paused) override;
    void OnNetworkInitialized();

    void OnConnected();
    void OnDisconnected();
    void OnConnectionTimeout();
    void OnReconnectionTimeout();

    void ConnectAgain();
    void DoReconnection();
    void StartTimeout(void (ConnectionController::*handler)());
    Routine WaitNetworkInitialized();

    float connectTimeout = 5;
    int connectRetry = 3;

    Weak<ostrel::SessionController> sessionController;
    Ref<UdpClient> netClient;
    Ref<Timeout> timeoutTask = New<Timeout>();
    RoutineHandle waitNetworkTask;

    NetworkState currentState = NetworkState::Disconnected;
    ConnectionStatus lastStatus = ConnectionStatus::Disconnected;
    /// The attempts of this series of reconnections that have timed out.
    int counter = 0;
    bool enableReconnect = false;
    /// There has been a connection at some time.
    bool connectedFlag = false;
    bool initialized = false;
    bool disableNetwork = false;
};

} // namespace ostrel
