#include "client/panels/menu/RewardPackageViewModel.h"

#include "engine/core/Reflect.h"

namespace ostrel {

// TODO(step K)
OSTREL_REFLECT(RewardPackageViewModel) {}

} // namespace ostrel
