#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Routine.h"

namespace ostrel {

class SceneObject;

/// A piece of behaviour on a scene object. The engine catches and logs what any of the `On` calls throws.
///
/// Its constructor runs before it has an object or its fields; real work begins in `OnCreate`. Fields that point at
/// other scene objects or components are `Weak`, and so read null once those are destroyed.
class Component : public Object {
    OSTREL_OBJECT(Component, Object)
public:
    /// The object that it sits on. Throws once that is destroyed.
    SceneObject& Node() const { return *node; }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// True between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return running; }

    /// Takes it off its object at the end of the frame.
    void Destroy();

    /// Hosts a routine of `owner`, which is held until the routine ends. See `RoutineScheduler::Start`.
    RoutineHandle StartRoutine(const Object* owner, Routine routine);
    void StopAllRoutines();

    std::string ToString() const override;

protected:
    /// Takes it off the late updates until `WakeLateUpdate`, for a component that mostly has nothing to do: a map of
    /// many such costs nothing per frame while it rests. Enabling it again also wakes it.
    void SleepLateUpdate();
    void WakeLateUpdate();
    /// The same for the updates, for a component that knows when it next has work: it is woken after so many
    /// seconds of scaled time, or by `WakeUpdate`, whichever comes first.
    void SleepUpdateFor(double seconds);
    void WakeUpdate();

    /// Starts one of this component's own routines.
    RoutineHandle StartRoutine(Routine routine) { return StartRoutine(this, std::move(routine)); }

    /// Calls one of this component's methods later in scaled time, active or not, unless it is destroyed by then.
    template <class Class>
    RoutineHandle CallAfter(double seconds, void (Class::*method)()) {
        return Schedule(seconds, Action(static_cast<Class*>(this), method));
    }

    /// When its object first becomes active, also if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, after every `OnCreate` of the same load or copy and before the first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only for a component that was created. Everything that is destroyed with it can still be reached.
    virtual void OnDestroy() {}

    /// Later in the frame in which its object gained, lost or reordered children.
    virtual void OnChildrenChanged() {}
    /// When the interface rectangle of its object has changed size.
    virtual void OnSizeChanged() {}
    /// While it runs, when its object has moved in the world since that was last asked for its place.
    /// It comes in the middle of the move, so it may only take note.
    virtual void OnMoved() {}
    /// While it runs, when its object has been put on another layer.
    virtual void OnLayerChanged() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    /// Before anything is destroyed.
    virtual void OnQuit() {}

private:
    friend class Scene;
    friend class SceneObject;
    friend class RoutineScheduler;

    /// Where it stands with one of the two per-frame lists. `Leaving` is still listed, but no longer called.
    enum class Listing : uint8_t { Out, In, Leaving, Never };

    // Private, since reaching these bodies is how the engine learns that there is no per-frame work.
    virtual void OnUpdate() { updateListing = Listing::Never; }
    virtual void OnLateUpdate() { lateUpdateListing = Listing::Never; }

    static RoutineHandle Schedule(double seconds, Action action);
    void Call(void (Component::*notice)());
    /// Gives whichever of create, enable and disable is owed.
    void CatchUp();
    void NotifyDestroy();

    Weak<SceneObject> node;
    Listing updateListing = Listing::Out;
    Listing lateUpdateListing = Listing::Out;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool dying = false;
    /// A routine has been started on it, so that its loss must have the scheduler check its hosts.
    bool hostsRoutines = false;
    /// Counts its sleeps, so that the scene can tell a wake call that is due from one that a wake has overtaken.
    uint32_t sleeps = 0;
};

} // namespace ostrel
