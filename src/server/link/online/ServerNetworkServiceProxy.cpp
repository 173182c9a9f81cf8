/*
 * Turns calls to the online service into requests, each sent under its ServerNetworkServiceMsgType
 * code.
 */
#include "server/link/online/ServerNetworkServiceProxy.h"

#include "server/link/MessageCodes.h"

namespace ostrel {

#define OSTREL_MESSAGE(...) OSTREL_DEFINE_REQUEST(ServerNetworkServiceProxy, ServerNetworkServiceMsgType, __VA_ARGS__)
#include "server/link/online/OnlineRequests.inc"

// Sends the code alone, without arguments.
void ServerNetworkServiceProxy::StartLadderTournament() {
    Request(ServerNetworkServiceMsgType::StartLadderTournament);
}

} // namespace ostrel
