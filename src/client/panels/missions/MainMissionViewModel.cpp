#include "client/panels/missions/MainMissionViewModel.h"

#include "engine/core/Reflect.h"

namespace ostrel {

// TODO(step K)
OSTREL_REFLECT(MainMissionViewModel) {}

} // namespace ostrel
