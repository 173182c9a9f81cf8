/*
 * Generates the table code for the server's message and the client's mirror.
 */
#include "server/state/InventoryMessage.h"

#include "server/state/delta/CollectionDelta.h"

namespace ostrel {

OSTREL_DEFINE_TABLES(InventoryMessageEx)
OSTREL_DEFINE_TABLES(InventoryMessage)

} // namespace ostrel
