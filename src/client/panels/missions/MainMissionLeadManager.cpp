#include "client/panels/missions/MainMissionLeadManager.h"

#include "engine/core/Reflect.h"
#include "framework/utility/ObjectPool.h"

namespace ostrel {

OSTREL_REFLECT(MainMissionLeadManager) {
    OSTREL_FIELDS(hintPool);
}

} // namespace ostrel
