/*
 * Connects the client, the game rules and the online service, then moves traffic between them once
 * a frame. Update takes in network messages first, then runs the requests waiting in the wrapper's
 * queue against the rules. The wrapper also marks the host as serving: Init creates it, Shutdown
 * drops it, and Update does nothing without it.
 */
#include "server/link/LocalServer.h"

#include "server/link/ClientService.h"
#include "server/link/ServerServiceWrapper.h"
#include "server/link/network/NetworkCore.h"
#include "server/link/online/ClientNetworkService.h"
#include "server/link/online/ServerNetworkServiceProxy.h"
#include "server/rules/LocalServerService.h"

namespace ostrel {

namespace {

Ref<RulesServer> HostedRules() {
    if (const Ref<RulesServer>& standIn = LocalServer::StandIn::Instance().rules) {
        return standIn;
    }
    return &LocalServerService::Instance();
}

} // namespace

void LocalServer::Init() {
    networkClient = &NetworkCore::Instance();
    ClientService& clientService = ClientService::Instance();
    ClientNetworkService& onlineClient = ClientNetworkService::Instance();
    const auto onlineProxy = New<ServerNetworkServiceProxy>(networkClient->Client());

    localServerService = HostedRules();
    localServerService->clientService = &clientService;
    localServerService->remoteServerService = onlineProxy;
    localServerService->Init();

    serverServiceWrapper = New<ServerServiceWrapper>(localServerService);
    onlineClient.SetServerService(onlineProxy);
    clientService.SetServerService(serverServiceWrapper);

    // Clearing first leaves the online client's handlers as the only ones, even when Init runs
    // again.
    networkClient->Handlers().ClearHandler();
    networkClient->Handlers().AddHandlers(onlineClient.Handlers());
}

void LocalServer::Update() {
    if (!serverServiceWrapper) {
        return;
    }
    networkClient->GetMessage();

    List<Action>& requests = serverServiceWrapper->GetQueue();
    const List<std::string_view>& names = serverServiceWrapper->QueuedNames();
    served.Clear();
    for (int i = 0; i < requests.Count(); ++i) {
        const auto start = std::chrono::steady_clock::now();
        Guarded(localServerService.Get(), requests[i]);
        // A request without a recorded name is still timed, under an empty one.
        served.Add({names.HasIndex(i) ? names[i] : "", std::chrono::steady_clock::now() - start});
    }
    requests.Clear();
}

void LocalServer::Shutdown() {
    // Taking the wrapper away first stops Update and lets EndGame run only once, even if Shutdown
    // is called again.
    const bool wasServing = std::exchange(serverServiceWrapper, nullptr) != nullptr;
    networkClient->Shutdown();
    if (wasServing) {
        // Whatever goes wrong here, the saves that are waiting must still be finished.
        Guarded(localServerService.Get(), [&] { localServerService->EndGame(); });
    }
    if (localServerService) {
        localServerService->Shutdown();
    }
}

} // namespace ostrel
