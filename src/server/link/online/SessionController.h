#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "server/link/Results.h"
#include "server/link/online/OnlineMessages.h"
#include "server/link/online/Timeout.h"

namespace ostrel {

class ConnectionController;

OSTREL_ENUM(SessionState, Invalid, Logout, Login, LoggingIn, LoggingOut);

/// The player's login with the online service, on top of the `ConnectionController` of the same object.
/// Each request is guarded by a time-out, and a call in the wrong state only logs a warning.
class SessionController final : public Component {
    OSTREL_OBJECT(SessionController, Component)
public:
    /// Always by the device's ID, whatever `CurrentLoginType` says.
    void Login();
    void Logout();

    SessionState CurrentState() const { return currentState; }
    const OptionalString& LoginToken() const { return loginToken; }
    LoginType CurrentLoginType() const { return currentLoginType; }
    void SetCurrentLoginType(LoginType value) { currentLoginType = value; }

    Event<> LoggedIn;
    Event<> LoggedOut;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnConnected();
    void OnDisconnected();
    void OnReconnected();

    void DoLogin();
    void DoLogout();
    void DoReconnect();

    void OnLogin(LoginResult result, Ref<LoginReplyMessage> reply);
    void OnLogout(LoginResult result);
    void OnReconnect(LoginResult result);
    void FinishLogin(LoginResult result);

    /// Unless it is stopped in time, logs `notice` and falls back to `fallback`.
    void StartTimeout(std::string_view notice, SessionState fallback);
    void StopTimeout();

    float timeout = 10;

    Weak<ConnectionController> connectionController;
    Ref<Timeout> timeoutTask = New<Timeout>();
    SessionState currentState = SessionState::Invalid;
    LoginType currentLoginType = LoginType::DeviceID;
    OptionalString loginToken;
    bool hasLoggedIn = false;
    /// Only a game that started logged in resumes its session after a reconnection.
    bool startGameLoggedIn = false;
};

} // namespace ostrel
