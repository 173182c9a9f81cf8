#include "client/panels/kitchen/OrderViewModel.h"

#include "engine/core/Reflect.h"

namespace ostrel {

// TODO(step K)
OSTREL_REFLECT(OrderViewModel) {}

} // namespace ostrel
