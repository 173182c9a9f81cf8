/*
 * Schedules an action on the TimeService and keeps the handle of the latest start so that Stop can
 * cancel it.
 */
#include "server/link/online/Timeout.h"

#include "framework/logging/ILogger.h"
#include "server/state/TimeService.h"

namespace ostrel {

void Timeout::Start(float seconds, Action action, const ILogger& logger) {
    if (task) {
        logger.Error("Task is already started");
    }
    const Action fire(this, [this, action, start = ++starts] {
        // If start 1 fires while start 2 is running, 1 differs from 2 and the newer handle stays.
        if (start == starts) {
            task = nullptr;
        }
        action();
    });
    task = TimeService::Instance()->StartTask(TimeService::CreateScheduledAction(fire, seconds));
}

void Timeout::Stop() {
    std::exchange(task, nullptr).Stop();
}

} // namespace ostrel
