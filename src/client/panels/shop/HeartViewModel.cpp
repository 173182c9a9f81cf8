#include "client/panels/shop/HeartViewModel.h"

#include "engine/core/Reflect.h"

namespace ostrel {

// TODO(step K)
OSTREL_REFLECT(HeartViewModel) {}

} // namespace ostrel
