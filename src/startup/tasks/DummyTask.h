#pragma once

#include "startup/tasks/StartupTask.h"

namespace ostrel {

/// Does nothing but move the bar, in even steps of scaled time.
class DummyTask final : public StartupTask {
    OSTREL_OBJECT(DummyTask, StartupTask)
public:
    void StartTask() override { StartRoutine(Run()); }

private:
    Routine Run();

    int stepNumber = 0;
    float duration = 0;
};

} // namespace ostrel
