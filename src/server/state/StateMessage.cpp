/*
 * Expands the table list into delta code for holder and mirror.
 */
#include "server/state/StateMessage.h"

#include "server/state/delta/CollectionDelta.h"

namespace ostrel {

OSTREL_DEFINE_TABLES(StateMessageEx)
OSTREL_DEFINE_TABLES(StateMessage)

} // namespace ostrel
