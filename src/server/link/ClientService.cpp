/*
 * Expands the list of replies twice, to define each reply's functions and to register its reader
 * by code.
 */
#include "server/link/ClientService.h"

#include "server/link/MessageCodes.h"
#include "server/link/ReplyReader.h"

namespace ostrel {

#define OSTREL_MESSAGE(...) OSTREL_DEFINE_REPLY(ClientService, __VA_ARGS__)
#include "server/link/Replies.inc"

void ClientService::RegisterHandlers() {
// OSTREL_MESSAGE is defined anew here, since the include above undefined it.
#define OSTREL_MESSAGE(Name, ...) RegisterHandler(ClientServiceMsgType::Name, {this, &ClientService::Name}, #Name);
#include "server/link/Replies.inc"
}

} // namespace ostrel
