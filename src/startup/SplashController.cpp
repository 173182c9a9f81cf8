/*
 * Loads the start scene as soon as it starts, and plays timed actions once ResetActions is called.
 * The head of the pending list is the action in progress: OnUpdate drops it when its end time has
 * passed and executes the next.
 */
#include "startup/SplashController.h"

#include "client/presentation/screens/ScreenManagerEx.h"
#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(SplashController) {
    OSTREL_FIELDS(actions, enableDebug);
}

void SplashController::OnStart() {
    Scene::Instance().Load("Start");
}

void SplashController::OnUpdate() {
    timer.Advance();
    // A loop, so that one long frame can run through several short actions in order.
    while (!pendingActionList.IsEmpty() && timer.Exceed(pendingActionList[0].time + pendingActionList[0].duration)) {
        pendingActionList.RemoveAt(0);
        ExecuteFirstPending();
    }
}

// totalTimer carries on between calls: durations of 2 and 3 start at 0 and 2, and the same list
// played again is timed from 5 and 7.
void SplashController::ResetActions() {
    pendingActionList = actions;
    for (Action& action : pendingActionList) {
        action.time = totalTimer;
        totalTimer += action.duration;
    }
    ExecuteFirstPending();
}

void SplashController::ExecuteFirstPending() {
    if (pendingActionList.IsEmpty()) {
        if (enableDebug) {
            Log::Info("OnEnd, elapsed={0}", timer.Elapsed());
        }
        end = true;
        return;
    }
    const Action action = pendingActionList[0];
    if (enableDebug) {
        Log::Info("Execute action={0}, value={1}, elapsed={2}", action.function, action.stringValue, timer.Elapsed());
    }
    if (action.function == SplashFunction::ChangeMenu) {
        ScreenManagerEx::Instance()->PushState(action.stringValue);
    } else {
        Log::Error("Unhandled function {0}", action.function);
    }
}

} // namespace ostrel
