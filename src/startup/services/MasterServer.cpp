/*
 * Exposes the content server's address as a field of the component.
 */
#include "startup/services/MasterServer.h"

namespace ostrel {

OSTREL_REFLECT(MasterServer) {
    OSTREL_FIELDS(cdnUrl);
}

} // namespace ostrel
