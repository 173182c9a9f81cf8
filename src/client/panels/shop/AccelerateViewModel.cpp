#include "client/panels/shop/AccelerateViewModel.h"

#include "engine/core/Reflect.h"

namespace ostrel {

// TODO(step K)
OSTREL_REFLECT(AccelerateViewModel) {}

} // namespace ostrel
