#include "client/zoo/DisplayAreaViewModel.h"

#include "engine/core/Reflect.h"

namespace ostrel {

// TODO(step J)
OSTREL_REFLECT(DisplayAreaViewModel) {}

} // namespace ostrel
