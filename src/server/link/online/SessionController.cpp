/*
 * Keeps the login state in step with both the connection and the online service's replies.
 * Connection events move it between Invalid, where no login is possible, and Logout. Login and
 * Logout set an in-between state, send a request and start a time-out; the matching reply event
 * then settles the state and stops the time-out, or the time-out puts back a fallback state. After
 * a reconnection the session can be resumed with the token kept from the last login.
 */
#include "server/link/online/SessionController.h"

#include "engine/core/Reflect.h"
#include "engine/net/Device.h"
#include "framework/logging/EngineLogger.h"
#include "server/link/online/ClientNetworkService.h"
#include "server/link/online/ConnectionController.h"

namespace ostrel {

namespace {

const EngineLogger logger("Ostrel.Network.SessionController");

Ref<IServerNetworkService> OnlineService() {
    // Asked for at each use, not kept from OnCreate, because NetworkDebug sets the service only in
    // its OnStart.
    return ClientNetworkService::Instance().ServerService();
}

} // namespace

OSTREL_REFLECT(SessionController) {
    OSTREL_FIELDS(timeout);
    OSTREL_READ_ONLY(CurrentState);
    OSTREL_READ_WRITE(CurrentLoginType);
}

void SessionController::OnCreate() {
    connectionController = Node().Find<ConnectionController>();
    connectionController->Connected.Add(this, &SessionController::OnConnected);
    connectionController->Disconnected.Add(this, &SessionController::OnDisconnected);
    connectionController->Reconnected.Add(this, &SessionController::OnReconnected);

    ClientNetworkService& online = ClientNetworkService::Instance();
    online.ReplyLoginEvent.Add(this, &SessionController::OnLogin);
    online.ReplyLogoutEvent.Add(this, &SessionController::OnLogout);
    online.ReplyReconnectEvent.Add(this, &SessionController::OnReconnect);
}

void SessionController::OnDestroy() {
    // The reference is weak, and the other controller may already be gone when the object is torn
    // down.
    if (connectionController) {
        connectionController->Connected.Remove(this, &SessionController::OnConnected);
        connectionController->Disconnected.Remove(this, &SessionController::OnDisconnected);
        connectionController->Reconnected.Remove(this, &SessionController::OnReconnected);
    }
}

void SessionController::OnConnected() {
    logger.Info("OnConnected");
    // A connection does not log the player in by itself; it only brings the state to one from
    // which Login goes ahead.
    currentState = SessionState::Logout;
}

void SessionController::OnDisconnected() {
    logger.Info("OnDisconnected");
    // hasLoggedIn is left as it is, so that OnReconnected can tell whether there was a session
    // before the drop. LoggedOut is raised even if nobody was logged in.
    currentState = SessionState::Invalid;
    LoggedOut();
}

void SessionController::OnReconnected() {
    logger.Info("OnReconnected");
    if (hasLoggedIn) {
        logger.Info("Re-Reconnect");
        DoReconnect();
    } else {
        currentState = SessionState::Logout;
    }
}

void SessionController::Login() {
    // Logout and LoggingOut are the states that get through to DoLogin.
    if (currentState == SessionState::Login || currentState == SessionState::LoggingIn) {
        logger.Warn("Already login");
    } else if (currentState == SessionState::Invalid) {
        logger.Warn("Login failed. invalid state {0}", currentState);
    } else {
        DoLogin();
    }
}

void SessionController::Logout() {
    if (currentState == SessionState::Logout || currentState == SessionState::LoggingOut) {
        logger.Warn("Already logout");
    } else if (currentState == SessionState::Invalid) {
        logger.Warn("Logout failed. invalid state {0}", currentState);
    } else {
        DoLogout();
    }
}

void SessionController::DoLogin() {
    logger.Info("DoLogin");
    const auto args = New<AccountArgs>();
    args->loginType = LoginType::DeviceID;
    args->deviceID = Device::Id();
    // Set before the request goes out, so that a second Login in the meantime only logs a warning.
    currentState = SessionState::LoggingIn;
    OnlineService()->Login(args);
    StartTimeout("OnLoginTimeout", SessionState::Logout);
}

void SessionController::DoLogout() {
    logger.Info("DoLogout");
    currentState = SessionState::LoggingOut;
    OnlineService()->Logout();
    // A logout that gets no answer leaves the player logged in, just as a refused one does in
    // OnLogout.
    StartTimeout("OnLogoutTimeout", SessionState::Login);
}

void SessionController::DoReconnect() {
    logger.Info("DoReconnect");
    if (!startGameLoggedIn) {
        return;
    }
    const auto args = New<ReconnectArgs>();
    args->loginType = LoginType::DeviceID;
    args->loginToken = loginToken;
    args->deviceID = Device::Id();
    // Unlike DoLogin, this leaves currentState alone. After a drop it is Invalid, so Login and
    // Logout only warn until the answer or the time-out arrives.
    OnlineService()->Reconnect(args);
    StartTimeout("OnReconnectTimeout", SessionState::Logout);
}

void SessionController::OnLogin(LoginResult result, Ref<LoginReplyMessage> reply) {
    logger.Info("OnLogin: {0}", result);
    // A server may leave the record out; the token of the last login is kept then.
    if (result == LoginResult::Success && reply) {
        loginToken = reply->loginToken;
    }
    FinishLogin(result);
}

void SessionController::OnReconnect(LoginResult result) {
    logger.Info("Onreconnect: {0}", result);
    // This reply carries no token, so the one from the last login stays in use.
    FinishLogin(result);
}

void SessionController::FinishLogin(LoginResult result) {
    if (result == LoginResult::Success) {
        // Set before LoggedIn is raised, so that subscribers already read Login. A resumed session
        // raises LoggedIn again, as a first login does.
        currentState = SessionState::Login;
        hasLoggedIn = true;
        LoggedIn();
    } else {
        currentState = SessionState::Logout;
    }
    StopTimeout();
}

void SessionController::OnLogout(LoginResult result) {
    logger.Info("OnLogout: {0}", result);
    if (result == LoginResult::Success) {
        currentState = SessionState::Logout;
        // An intended logout ends the session for good: a later reconnection goes to Logout and
        // does not try to resume.
        hasLoggedIn = false;
        LoggedOut();
    } else {
        currentState = SessionState::Login;
    }
    StopTimeout();
}

void SessionController::StartTimeout(std::string_view notice, SessionState fallback) {
    logger.Info("StartTimeout");
    // The action keeps `notice` as a view, so the text must outlive the time-out; the callers pass
    // literals. With the default of 10, an unanswered login is back in Logout after ten seconds.
    const Action giveUp(this, [=, this] {
        logger.Info(notice);
        currentState = fallback;
    });
    timeoutTask->Start(timeout, giveUp, logger);
}

void SessionController::StopTimeout() {
    logger.Info("StopTimeout");
    timeoutTask->Stop();
}

} // namespace ostrel
