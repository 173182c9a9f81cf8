#include "client/presentation/rewards/RewardBalloons.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(RewardBalloon) {}
OSTREL_REFLECT(DailyMissionShoppingBox) {}
OSTREL_REFLECT(MailShoppingBox) {}

void RewardBalloon::Close() {
    // TODO(step K): hide the balloon, and fly the map's box in from where it was.
}

} // namespace ostrel
