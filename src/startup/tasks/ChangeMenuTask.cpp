#include "startup/tasks/ChangeMenuTask.h"

#include "client/presentation/screens/ScreenManagerEx.h"
#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(ChangeMenuTask) {
    OSTREL_FIELDS(owner);
}

void ChangeMenuTask::StartTask() {
    owner->ExecuteAction(*this);
}

OSTREL_REFLECT(ChangeMenuTaskController) {
    OSTREL_FIELDS(actions, enableDebug);
}

void ChangeMenuTaskController::OnCreate() {
    ScreenManagerEx::Instance()->Initialize();
    float end = 0;
    for (Action& action : actions) {
        end += action.duration;
        action.time = end;
    }
}

void ChangeMenuTaskController::OnUpdate() {
    if (updateTimer) {
        timer.Advance();
    }
}

void ChangeMenuTaskController::ExecuteAction(ChangeMenuTask& task) {
    updateTimer = true;
    const bool allShown = stepIndex >= actions.Count();
    task.SetDone(allShown);
    if (allShown) {
        Trace("All done");
    } else {
        StartRoutine(ShowNextState(&task));
    }
}

Routine ChangeMenuTaskController::ShowNextState(Ref<ChangeMenuTask> task) {
    const float remaining = stepIndex > 0 ? actions[stepIndex - 1].time - timer.Elapsed() : 0;
    if (remaining > 0) {
        Trace("Wait for last action for {0}s", remaining);
        co_await Seconds(remaining);
    }
    Trace("Execute action step {0}, t={1}", stepIndex, timer.Elapsed());
    ScreenManagerEx::Instance()->PushState(actions[stepIndex].menuStateName);
    ++stepIndex;
    task->SetDone(true);
}

} // namespace ostrel
