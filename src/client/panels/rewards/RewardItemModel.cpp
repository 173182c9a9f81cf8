#include "client/panels/rewards/RewardItemModel.h"

#include "engine/core/Reflect.h"

namespace ostrel {

// TODO(step K)
OSTREL_REFLECT(RewardItemModel) {}

} // namespace ostrel
