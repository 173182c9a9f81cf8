/*
 * Defines the proxy's methods, one for each line of Requests.inc, each tied to its code in
 * ServerServiceMsgType.
 */
#include "server/link/network/ServerServiceProxy.h"

#include "gamedata/rows/StoryRows.h"
#include "server/link/MessageCodes.h"
#include "server/state/records/MapItemRecords.h"

namespace ostrel {

#define OSTREL_MESSAGE(...) OSTREL_DEFINE_REQUEST(ServerServiceProxy, ServerServiceMsgType, __VA_ARGS__)
#include "server/link/Requests.inc"

} // namespace ostrel
