/*
 * Registers the starting documents and version of `NewUserData` for reflection.
 */
#include "server/state/save/SaveDocuments.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(NewUserData) {
    OSTREL_FIELDS(player, inventory, state, version);
}

} // namespace ostrel
