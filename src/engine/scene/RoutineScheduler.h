#pragma once

#include "engine/core/Application.h"
#include "engine/scene/Routine.h"

namespace ostrel {

class Component;

/// Resumes every routine in the order in which they were started. Most code starts them through a `Component`.
class RoutineScheduler : public Service<RoutineScheduler> {
public:
    /// Runs `routine` at once up to its first wait, and holds `owner` until it ends. It ends with its host, or when
    /// the host's object is deactivated; without a host it lasts until it is done or stopped.
    RoutineHandle Start(Component* host, const Object* owner, Routine routine);

    /// These count scaled time, never call within the present frame, and end when the action's object is gone.
    RoutineHandle CallAfter(double seconds, Action action);
    RoutineHandle CallRepeatedly(double firstDelay, double interval, Action action);

    void StopHostedBy(const Component& host);
    void StopAll();

    void RunFixedSteps();
    void RunFrameStep();
    void RunEndOfFrame();

    /// Told when an object leaves the hierarchy's active part or a component is destroyed. Until then no host can
    /// have gone, so a pass looks only at what each routine waits for.
    static void NoteHostLoss();

private:
    template <class Test>
    void ResumeWhere(Test isDue);

    List<Ref<RoutineRun>> runs;
    float unsteppedTime = 0;
    uint64_t hostLosses = 0;
    /// The count of losses that every routine has been checked against.
    uint64_t checkedLosses = 0;
};

} // namespace ostrel
