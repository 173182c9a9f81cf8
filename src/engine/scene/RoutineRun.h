#pragma once

#include "engine/scene/Routine.h"

#include <vector>

namespace ostrel {

class Component;

/// A started routine with those nested in it, and what it waits for. Game code holds a `RoutineHandle` instead.
class RoutineRun final : public Object {
public:
    RoutineRun(Component* host, const Object* owner, Routine routine);

    bool IsRunning() const;
    /// Stopped by hand or by its end; unlike `IsRunning`, this does not look at the host.
    bool IsStopped() const { return stopped; }
    /// Stopped, with nothing left to release.
    bool IsFinished() const { return stack.empty(); }
    bool IsHostedBy(const Component& component) const { return host == &component; }
    void Stop();

    Wait::Kind Awaited() const { return awaited; }
    bool IsDue() const;
    /// Runs to the next wait.
    void Resume();

    void BeginWait(Wait wait);
    void Nest(Routine routine);

private:
    /// False once the routine waits or has ended.
    bool Step();

    std::vector<Routine> stack;
    Ref<const Object> owner;
    Weak<Component> host;
    bool hasHost;
    int hostActivation = 0;

    Wait::Kind awaited = Wait::Kind::Frames;
    int64_t firstFrame = 0;
    double dueTime = 0;
    bool stopped = false;
    bool executing = false;
};

} // namespace ostrel
