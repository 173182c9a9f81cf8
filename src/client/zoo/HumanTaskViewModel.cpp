#include "client/zoo/HumanTaskViewModel.h"

#include "engine/core/Reflect.h"

namespace ostrel {

// TODO(step I)
OSTREL_REFLECT(HumanTaskViewModel) {}

} // namespace ostrel
