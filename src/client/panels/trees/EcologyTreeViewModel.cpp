#include "client/panels/trees/EcologyTreeViewModel.h"

#include "engine/core/Reflect.h"

namespace ostrel {

// TODO(step K)
OSTREL_REFLECT(EcologyTreeViewModel) {}

} // namespace ostrel
