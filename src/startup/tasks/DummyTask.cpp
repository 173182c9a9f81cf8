#include "startup/tasks/DummyTask.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(DummyTask) {
    OSTREL_FIELDS(stepNumber, duration);
}

Routine DummyTask::Run() {
    for (int step = 0; step < stepNumber; ++step) {
        progress = static_cast<float>(step) / stepNumber;
        co_await Seconds(duration / stepNumber);
    }
    Finish();
}

} // namespace ostrel
