/*
 * Gives `ClientService` a proxy that sends requests over the network, and lets the network core
 * dispatch incoming messages on each update.
 */
#include "server/link/network/RemoteServer.h"

#include "server/link/ClientService.h"
#include "server/link/network/NetworkCore.h"
#include "server/link/network/ServerServiceProxy.h"

namespace ostrel {

void RemoteServer::Init() {
    networkClient = &NetworkCore::Instance();
    // `Client()` is null before `NetworkCore::Init`, so that must have run.
    serverServiceProxy = New<ServerServiceProxy>(networkClient->Client());
    ClientService::Instance().SetServerService(serverServiceProxy);
}

void RemoteServer::Update() {
    networkClient->GetMessage();
}

void RemoteServer::Shutdown() {
    networkClient->Shutdown();
}

} // namespace ostrel
