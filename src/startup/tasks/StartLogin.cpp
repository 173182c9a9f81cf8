/*
 * Runs the offline login as one routine: network core, documents, then the local server's game. An
 * error in any of these opens the fatal box and leaves the task undone, so the start-up goes no
 * further.
 */
#include "startup/tasks/StartLogin.h"

#include "engine/core/Reflect.h"
#include "server/link/ClientService.h"
#include "server/link/network/NetworkCore.h"
#include "server/rules/LocalServerService.h"
#include "startup/GlobalManager.h"
#include "startup/services/OstrelAnalyticsManager.h"

namespace ostrel {

OSTREL_REFLECT(LoginTask) {}

Routine LoginTask::FetchDocuments() {
    // Each step waits for a frame of its own, so the loading screen can redraw between them.
    co_await NextFrame();
    GlobalManager::Instance();
    co_await NextFrame();
    ClientService::Instance().ServerService()->GetInventoryData();
    co_await NextFrame();
    ClientService::Instance().ServerService()->GetPlayerData();
    co_await NextFrame();
    ClientService::Instance().ServerService()->GetStateData();
    co_await NextFrame();
}

OSTREL_REFLECT(StartLogin) {
    OSTREL_FIELDS(messageBoxNameYesNo);
}

Routine StartLogin::Login() {
    try {
        NetworkCore::Instance().Init();
        co_await FetchDocuments();
        LocalServerService::Instance().BeginGame();
    } catch (const std::exception& error) {
        Log::Error("{0}", error.what());
        OpenFailureBox(messageBoxNameYesNo);
        co_return;
    }
    Finish();
    // Sent after `Finish` and outside the `try`, so an error here cannot open the failure box.
    OstrelAnalyticsManager::Instance()->TrackEvent(TrackEventType::Login, "");
}

} // namespace ostrel
