/*
 * Drives the network core's connection by polling: each frame compares the client's status with
 * the last one seen and turns a change into OnConnected or OnDisconnected, which raise the public
 * events. Connect starts an attempt under a time-out, and a drop that was not asked for can lead
 * to further attempts, each with a time-out of its own. currentState tells these cases apart and
 * so decides whether a new connection is announced as Connected or Reconnected. Nothing is polled
 * until the network core has raised Initialized.
 */
#include "server/link/online/ConnectionController.h"

#include "engine/core/Reflect.h"
#include "engine/net/Device.h"
#include "framework/logging/EngineLogger.h"
#include "server/link/network/NetworkCore.h"
#include "server/link/online/SessionController.h"

#include <thread>

namespace ostrel {

namespace {

const EngineLogger logger("Ostrel.Network.ConnectionController");

/// Lets the server see the old connection end before the new one begins.
constexpr std::chrono::milliseconds pauseBeforeReconnecting(50);

} // namespace

OSTREL_REFLECT(ConnectionController) {
    OSTREL_FIELDS(connectTimeout, connectRetry);
    OSTREL_READ_ONLY(CurrentState, RetryConnection);
    OSTREL_READ_WRITE(DisableNetwork);
}

void ConnectionController::OnCreate() {
    SetInstance(this);
    sessionController = Node().Find<ostrel::SessionController>();
    NetworkCore::Instance().Initialized.Add(this, &ConnectionController::OnNetworkInitialized);
}

void ConnectionController::OnNetworkInitialized() {
    netClient = NetworkCore::Instance().Client();
    lastStatus = ConnectionStatus::Disconnected;
    initialized = true;
}

void ConnectionController::OnUpdate() {
    if (!initialized) {
        return;
    }
    // Remembered first, so that a subscriber that throws is not told of the same change in every frame.
    const ConnectionStatus status = netClient->Status();
    if (std::exchange(lastStatus, status) != status) {
        if (status == ConnectionStatus::Disconnected) {
            OnDisconnected();
        } else if (status == ConnectionStatus::Connected) {
            OnConnected();
        }
    }
    // Going offline is handled as a deliberate Disconnect, which clears enableReconnect, so the
    // drop starts no retries.
    if (status != ConnectionStatus::Disconnected && !Device::IsNetworkReachable()) {
        Disconnect();
    }
}

void ConnectionController::OnPause(bool paused) {
    // Until there has been a connection, a pause closes nothing and a resume starts no attempt.
    if (!connectedFlag) {
        return;
    }
    logger.Debug("{0}", paused);
    if (paused) {
        Disconnect();
        Disconnected();
    } else {
        ConnectAgain();
    }
}

bool ConnectionController::Connect() {
    logger.Info("Connect to server");
    if (!Device::IsNetworkReachable()) {
        logger.Debug("Internet is not reachable");
        return false;
    }
    // Makes OnUpdate take the coming Connected for a change, even if the last frame had seen
    // Connected too.
    lastStatus = ConnectionStatus::Disconnected;
    currentState = NetworkState::Connecting;
    enableReconnect = true;
    NetworkCore::Instance().Start();
    NetworkCore::Instance().Connect();
    StartTimeout(&ConnectionController::OnConnectionTimeout);
    return true;
}

void ConnectionController::Disconnect() {
    logger.Info("Disconnect from server");
    currentState = NetworkState::Disconnected;
    enableReconnect = false;
    NetworkCore::Instance().Disconnect();
    NetworkCore::Instance().Shutdown();
}

void ConnectionController::Reconnect() {
    if (disableNetwork) {
        return;
    }
    if (currentState != NetworkState::Disconnected) {
        Disconnect();
        // Raised by hand, because ConnectAgain resets lastStatus before the next frame and
        // OnUpdate would then miss this drop.
        Disconnected();
        std::this_thread::sleep_for(pauseBeforeReconnecting);
    }
    ConnectAgain();
}

void ConnectionController::ConnectAgain() {
    if (Connect()) {
        // Replaces the Connecting that Connect has just set, so that OnConnected raises
        // Reconnected. The time-out is still the one from Connect: it raises ConnectionTimeout and
        // does not retry.
        currentState = NetworkState::Reconnecting;
    } else {
        ReconnectionFailed();
    }
}

void ConnectionController::OnConnected() {
    logger.Info("OnConnected");
    timeoutTask->Stop();
    connectedFlag = true;
    // The event goes out before currentState becomes Connected, so its subscribers still read
    // Connecting or Reconnecting.
    if (currentState == NetworkState::Reconnecting) {
        Reconnected();
    } else if (currentState == NetworkState::Connecting) {
        Connected();
    }
    currentState = NetworkState::Connected;
}

void ConnectionController::OnDisconnected() {
    logger.Info("OnDisconnected");
    currentState = NetworkState::Disconnected;
    Disconnected();
    if (RetryConnection()) {
        counter = 0;
        DoReconnection();
    }
}

void ConnectionController::OnConnectionTimeout() {
    logger.Info("OnConnectionTimeout");
    currentState = NetworkState::Disconnected;
    ConnectionTimeout();
}

void ConnectionController::DoReconnection() {
    logger.Info("DoReconnection: counter={0}", counter);
    // Goes straight to the core, since Connect would set Connecting and install the time-out
    // handler that gives up at once.
    NetworkCore::Instance().Disconnect();
    NetworkCore::Instance().Connect();
    currentState = NetworkState::Reconnecting;
    StartTimeout(&ConnectionController::OnReconnectionTimeout);
}

void ConnectionController::OnReconnectionTimeout() {
    logger.Info("OnReconnectionTimeout");
    currentState = NetworkState::Disconnected;
    ++counter;
    // With connectRetry 3 and a counter that began at 0, three attempts time out in turn and raise
    // it to 1, 2 and 3; then 3 < 3 fails and ReconnectionFailed is raised. At 5 seconds each that
    // takes about 15 seconds.
    if (RetryConnection()) {
        DoReconnection();
    } else {
        logger.Info("Retry connection ended.");
        ReconnectionFailed();
    }
}

void ConnectionController::StartTimeout(void (ConnectionController::*handler)()) {
    // First attempts and retries share the one timeoutTask, so OnConnected can stop whichever is
    // running.
    timeoutTask->Start(connectTimeout, Action(this, handler), logger);
}

Routine ConnectionController::WaitNetworkInitialized() {
    logger.Info("WaitNetworkInitialized Started");
    while (!netClient->IsRunning()) {
        logger.Info("WaitNetworkInitialized Waiting...");
        co_await NextFrame();
    }
    NetworkCore::Instance().Connect();
    StartTimeout(&ConnectionController::OnConnectionTimeout);
    waitNetworkTask = nullptr;
    logger.Info("WaitNetworkInitialized Ended");
}

} // namespace ostrel
