#include "client/panels/rewards/LevelUpRewardDetailModel.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(LevelUpRewardDetailModel) {
    OSTREL_READ_ONLY(Recipe);
}

} // namespace ostrel
