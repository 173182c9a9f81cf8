#include "client/panels/handbook/HandbookViewModel.h"

#include "engine/core/Reflect.h"

namespace ostrel {

// TODO(step K)
OSTREL_REFLECT(HandbookViewModel) {}

} // namespace ostrel
