#include "client/tilemap/NavHuman.h"

#include "engine/core/Reflect.h"

namespace ostrel {

// TODO(step J)
OSTREL_REFLECT(NavHuman) {}

} // namespace ostrel
