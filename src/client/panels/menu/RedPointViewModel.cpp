#include "client/panels/menu/RedPointViewModel.h"

#include "engine/core/Reflect.h"

namespace ostrel {

// TODO(step K)
OSTREL_REFLECT(RedPointViewModel) {}

} // namespace ostrel
