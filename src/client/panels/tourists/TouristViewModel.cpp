#include "client/panels/tourists/TouristViewModel.h"

#include "engine/core/Reflect.h"

namespace ostrel {

// TODO(step J)
OSTREL_REFLECT(TouristViewModel) {}

} // namespace ostrel
