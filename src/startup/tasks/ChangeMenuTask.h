#pragma once

#include "framework/dispatch/Timer.h"
#include "startup/tasks/StartupTask.h"

namespace ostrel {

class ChangeMenuTaskController;

/// Has its controller show the next screen state.
class ChangeMenuTask final : public StartupTask {
    OSTREL_OBJECT(ChangeMenuTask, StartupTask)
public:
    void StartTask() override;
    void SetDone(bool value) { done = value; }

private:
    Weak<ChangeMenuTaskController> owner;
};

/// The screen states of the start-up in order, each with the least time for which it is shown.
class ChangeMenuTaskController final : public Component {
    OSTREL_OBJECT(ChangeMenuTaskController, Component)
public:
    struct Action {
        float duration = 0;
        std::string menuStateName;
        OSTREL_STRUCT(duration, menuStateName)

        /// When it may give way to the next, counted from the first.
        float time = 0;
    };

    /// Pushes the next state as soon as the last has had its time, and then marks the task done.
    void ExecuteAction(ChangeMenuTask& task);

private:
    void OnCreate() override;
    void OnUpdate() override;

    template <class... Args>
    void Trace(std::string_view pattern, const Args&... args) const {
        if (enableDebug) {
            Log::Info(pattern, args...);
        }
    }

    Routine ShowNextState(Ref<ChangeMenuTask> task);

    List<Action> actions;
    bool enableDebug = false;

    int stepIndex = 0;
    bool updateTimer = false;
    Timer timer;
};

} // namespace ostrel
