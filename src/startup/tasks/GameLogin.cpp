#include "startup/tasks/GameLogin.h"

#include "client/presentation/boxes/MessageBoxManager.h"
#include "engine/core/Reflect.h"
#include "engine/io/Preferences.h"
#include "engine/net/Device.h"
#include "framework/binding/BindingManager.h"
#include "framework/logging/EngineLogger.h"
#include "server/link/network/NetworkCore.h"
#include "server/link/online/ClientNetworkService.h"
#include "server/link/online/ConnectionController.h"
#include "server/link/online/SessionController.h"
#include "server/rules/LocalServerService.h"
#include "server/state/TimeService.h"
#include "startup/services/MasterServer.h"

namespace ostrel {

namespace {

const EngineLogger logger("GameLogin");

Ref<IServerNetworkService> OnlineService() {
    return ClientNetworkService::Instance().ServerService();
}

} // namespace

OSTREL_REFLECT(GameLogin) {
    OSTREL_FIELDS(serverList, clientVersion, messageBoxName, store);
    OSTREL_READ_WRITE(ServerList, ServerIndex, EnableServerList);
}

void GameLogin::OnStart() {
    ClientNetworkService& service = ClientNetworkService::Instance();
    service.ReplyLoginEvent.Add(this, &GameLogin::OnLogin);
    service.ReplyCreateAccountEvent.Add(this, &GameLogin::OnCreateAccount);
    service.ReplyGetServerVersionEvent.Add(this, &GameLogin::OnServerVersion);
    ConnectionController::Instance()->ConnectionTimeout.Add(this, &GameLogin::OnConnectionTimeout);
    ConnectionController::Instance()->Connected.Add(this, &GameLogin::OnConnected);
    BindingManager::Instance().AddSource(this, "GameLogin");
    SetEnableServerList(false);
}

void GameLogin::OnDestroy() {
    BindUtility::RemoveSource(this);
}

void GameLogin::SetCurrentState(State value) {
    currentState = value;
    progress = static_cast<float>(value) / StateCount;
}

void GameLogin::SetServerIndex(int value) {
    SetProperty(serverIndex, value, "ServerIndex");
    Preferences::Instance().SetInt("Daltrop.ServerIndex", value);
}

void GameLogin::StartTask() {
    if (store) {
        store->SetActive(true);
    }
    StartRoutine(Login());
}

Routine GameLogin::Login() {
    const MasterServer::Config config = MasterServer::Instance()->currentConfig;
    SetCurrentState(State::ConnectToServer);
    try {
        if (config.enableGameServer) {
            NetworkCore::Instance().Init(config.gameServer, config.gameServerPort);
        } else {
            NetworkCore::Instance().Init();
        }
        co_await FetchDocuments();
    } catch (const std::exception& error) {
        Log::Error("{0}", error.what());
        OpenFailureBox(messageBoxName);
        co_return;
    }
    if (!config.enableGameServer || !ConnectionController::Instance()->Connect()) {
        GoOffline();
    }
}

void GameLogin::OnConnected() {
    if (currentState == State::EnterGame) {
        return;
    }
    SetCurrentState(State::CheckVersion);
    OnlineService()->GetServerVersion();
    StartTimeout();
}

void GameLogin::OnServerVersion(int version) {
    if (currentState == State::EnterGame) {
        return;
    }
    if (version == clientVersion) {
        return TryLogin();
    }
    MessageBoxManager::Instance()->Open(messageBoxName, {.noText = "退出游戏",
                                                         .yesText = "离线模式",
                                                         .titleText = "版本更新提示",
                                                         .messageText = "请更新游戏到最新版本",
                                                         .resultCallback = {this, &GameLogin::OnVersionBoxAnswered}});
}

void GameLogin::OnVersionBoxAnswered(MessageBoxResult result) {
    if (result == MessageBoxResult::No) {
        App().RequestQuit();
    } else {
        GoOffline();
    }
}

void GameLogin::TryLogin() {
    SetCurrentState(State::TryLogin);
    ConnectionController::Instance()->SessionController()->Login();
}

void GameLogin::OnLogin(LoginResult result, Ref<LoginReplyMessage>) {
    if (currentState == State::EnterGame) {
        return;
    }
    if (result == LoginResult::Success) {
        OnlineService()->SetPlatformInfo(New<PlatformInfo>());
        SetCurrentState(State::EnterGame);
        StopTimeout();
        Finish();
    } else if (result == LoginResult::InvalidLoginToken) {
        logger.Info("Create new account {0}", Device::Id());
        SetCurrentState(State::CreateAccount);
        const Ref<AccountArgs> account = New<AccountArgs>();
        account->deviceID = Device::Id();
        OnlineService()->CreateAccount(account);
    } else {
        logger.Info("Login failed {0}", result);
        GoOffline();
    }
}

void GameLogin::OnCreateAccount(AccountResult result) {
    if (currentState == State::EnterGame) {
        return;
    }
    if (result == AccountResult::Success) {
        return TryLogin();
    }
    logger.Info("Create account failed {0}", result);
    GoOffline();
}

void GameLogin::OnConnectionTimeout() {
    logger.Info("Connection Timeout");
    GoOffline();
}

void GameLogin::OnNetworkTimeout() {
    logger.Info("Network Timeout");
    GoOffline();
}

void GameLogin::GoOffline() {
    if (currentState == State::EnterGame) {
        return;
    }
    SetCurrentState(State::EnterGame);
    const bool begun = Guarded(this, [] { LocalServerService::Instance().BeginGame(); });
    ConnectionController::Instance()->SetDisableNetwork(true);
    ConnectionController::Instance()->Disconnect();
    StopTimeout();
    if (begun) {
        done = true;
    } else {
        OpenFailureBox(messageBoxName);
    }
}

void GameLogin::StartTimeout() {
    logger.Info("StartTimeout");
    if (timeoutTask.IsRunning()) {
        logger.Error("Task is already started");
        timeoutTask.Stop();
    }
    const Action expire(this, &GameLogin::OnNetworkTimeout);
    timeoutTask = TimeService::Instance()->StartTask(TimeService::CreateScheduledAction(expire, NetworkTimeout));
}

void GameLogin::StopTimeout() {
    logger.Info("StopTimeout");
    timeoutTask.Stop();
}

} // namespace ostrel
