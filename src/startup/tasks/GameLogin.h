#pragma once

#include "client/presentation/boxes/MessageBoxArgs.h"
#include "server/link/Results.h"
#include "server/link/online/OnlineMessages.h"
#include "startup/tasks/StartLogin.h"

namespace ostrel {

/// The online login, published as "GameLogin". Whatever goes wrong, it ends in offline play. It needs a `MasterServer`
/// and a `ConnectionController` in the scene.
class GameLogin final : public LoginTask {
    OSTREL_OBJECT(GameLogin, LoginTask)
public:
    enum class State { ChooseServer, ConnectToServer, CheckVersion, TryLogin, CreateAccount, EnterGame };
    static constexpr int StateCount = 6;
    /// Real seconds for the version check, the login and the making of an account together.
    static constexpr float NetworkTimeout = 10;

    void StartTask() override;

    State CurrentState() const { return currentState; }
    void SetCurrentState(State value);

    // For a view that lets the player choose a server; the login does not read them.
    const List<std::string>& ServerList() const { return serverList; }
    void SetServerList(List<std::string> value) { SetProperty(serverList, std::move(value), "ServerList"); }
    int ServerIndex() const { return serverIndex; }
    void SetServerIndex(int value);
    bool EnableServerList() const { return enableServerList; }
    void SetEnableServerList(bool value) { SetProperty(enableServerList, value, "EnableServerList"); }

private:
    void OnStart() override;
    void OnDestroy() override;

    Routine Login();
    void TryLogin();
    void GoOffline();
    void StartTimeout();
    void StopTimeout();

    void OnConnected();
    void OnConnectionTimeout();
    void OnNetworkTimeout();
    void OnServerVersion(int version);
    void OnVersionBoxAnswered(MessageBoxResult result);
    void OnLogin(LoginResult result, Ref<LoginReplyMessage> reply);
    void OnCreateAccount(AccountResult result);

    List<std::string> serverList;
    /// What the server must report.
    int clientVersion = 1;
    std::string messageBoxName = "MessageBoxYesNoPanel";
    /// Activated when the task starts.
    Weak<SceneObject> store;

    int serverIndex = 0;
    bool enableServerList = false;
    State currentState = State::ChooseServer;
    RoutineHandle timeoutTask;
};

} // namespace ostrel
