#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Routine.h"

namespace ostrel {

class ILogger;

/// The one time-out of a controller, in real seconds on the `TimeService`.
class Timeout final : public Object {
public:
    /// When one is running already that is logged as an error; it still fires, and can no longer be stopped.
    void Start(float seconds, Action action, const ILogger& logger);
    void Stop();

private:
    RoutineHandle task;
    int starts = 0;
};

} // namespace ostrel
