#pragma once

#include "engine/core/TimeSpan.h"
#include "engine/scene/SceneSingleton.h"

namespace ostrel {

/// Hosts the timed work of the game, and ticks once a second. Its object must outlast scene loads, as everything
/// that was started here ends with it. The usual call, whose handle can stop the action before it fires:
///
///     time->StartTask(TimeService::CreateScheduledAction(Action(this, &Rules::RefillHeart), delay));
class TimeService : public Component, public SceneSingleton<TimeService> {
    OSTREL_OBJECT(TimeService, Component)
public:
    /// Every second of scaled time.
    Event<> OnSecondEvent;

    /// Runs the routine at once up to its first wait.
    RoutineHandle StartTask(Routine routine) { return StartRoutine(std::move(routine)); }
    /// For a routine that is a method of `owner`, which is held until it ends.
    RoutineHandle StartTask(const Object* owner, Routine routine) { return StartRoutine(owner, std::move(routine)); }
    /// Harmless for a task that has ended, and for an empty handle.
    void StopTask(const RoutineHandle& task) { task.Stop(); }

    /// Waits in real time, counted from its start and never less than a frame, then calls `action` once.
    static Routine CreateScheduledAction(Action action, TimeSpan delay);
    static Routine CreateScheduledAction(Action action, double seconds);
    /// Calls `action` once `handler` has run to its end.
    static Routine CreateScheduledAction(Routine handler, Action action);

protected:
    void OnStart() override;
    void OnDisable() override { SetInstance(nullptr); }

private:
    void OnSecondReached() { OnSecondEvent(); }
};

/// A wait in real time that, unlike `RealSeconds`, counts from its making and can be asked and started again.
class WaitForRealSeconds final : public Operation {
public:
    explicit WaitForRealSeconds(double seconds) : duration(seconds) { Reset(); }

    bool IsDone() const override { return App().Time().Real() >= end; }
    void Reset() { end = App().Time().Real() + duration; }

private:
    double duration;
    double end = 0;
};

} // namespace ostrel
