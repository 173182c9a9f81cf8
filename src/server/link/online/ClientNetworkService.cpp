/*
 * Expands OnlineReplies.inc twice: first to define the reader of each reply, then to enter those
 * readers under their message codes. One line in that list therefore yields both.
 */
#include "server/link/online/ClientNetworkService.h"

#include "server/link/MessageCodes.h"
#include "server/link/ReplyReader.h"

namespace ostrel {

#define OSTREL_MESSAGE(...) OSTREL_DEFINE_REPLY(ClientNetworkService, __VA_ARGS__)
#include "server/link/online/OnlineReplies.inc"

void ClientNetworkService::RegisterHandlers() {
#define OSTREL_MESSAGE(Name, ...)                                                                                      \
    RegisterHandler(ClientNetworkServiceMsgType::Name, {this, &ClientNetworkService::Name}, #Name);
#include "server/link/online/OnlineReplies.inc"
}

} // namespace ostrel
