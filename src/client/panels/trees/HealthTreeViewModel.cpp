#include "client/panels/trees/HealthTreeViewModel.h"

#include "engine/core/Reflect.h"

namespace ostrel {

// TODO(step K)
OSTREL_REFLECT(HealthTreeViewModel) {}

} // namespace ostrel
