/*
 * Starts the tick and builds the coroutines that run an action after a wait.
 */
#include "server/state/TimeService.h"

#include "engine/core/Reflect.h"
#include "engine/scene/RoutineScheduler.h"

namespace ostrel {

OSTREL_REFLECT(TimeService) {}

void TimeService::OnStart() {
    RoutineScheduler::Instance().CallRepeatedly(1, 1, Action(this, &TimeService::OnSecondReached));
}

Routine TimeService::CreateScheduledAction(Action action, TimeSpan delay) {
    return CreateScheduledAction(std::move(action), delay.TotalSeconds());
}

Routine TimeService::CreateScheduledAction(Action action, double seconds) {
    // `action` is a parameter by value, so the coroutine keeps its own copy through the wait; a
    // reference could dangle by then.
    co_await RealSeconds(seconds);
    action();
}

Routine TimeService::CreateScheduledAction(Routine handler, Action action) {
    co_await std::move(handler);
    action();
}

} // namespace ostrel
