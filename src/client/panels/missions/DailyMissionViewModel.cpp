#include "client/panels/missions/DailyMissionViewModel.h"

#include "engine/core/Reflect.h"

namespace ostrel {

// TODO(step K)
OSTREL_REFLECT(DailyMissionViewModel) {}

} // namespace ostrel
