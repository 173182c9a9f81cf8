/*
 * Turns a due time into a delayed call on the time service.
 */
#include "server/rules/common/TaskTable.h"

#include "server/rules/common/DueTime.h"
#include "server/state/TimeService.h"

namespace ostrel {

RoutineHandle CreatTask(Action func, DateTime nextTime) {
    if (nextTime == NoTime) {
        return {};
    }
    // A time already past becomes a delay of 0, never a negative one.
    const double delay = std::max(SecondsUntil(nextTime), 0.0);
    return TimeService::Instance()->StartTask(TimeService::CreateScheduledAction(std::move(func), delay));
}

} // namespace ostrel
