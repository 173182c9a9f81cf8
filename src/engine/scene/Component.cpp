/*
 * Carries a component through its life and keeps its place in the scene's per-frame lists.
 * `CatchUp` compares the state it should be in with the one last announced and makes the calls
 * that are owed; enabling and destruction both go through it. Sleeping and waking only move the
 * listing states, and routines are handed to the scheduler.
 */
#include "engine/scene/Component.h"

#include "engine/core/Reflect.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Scene.h"

namespace ostrel {

OSTREL_REFLECT(Component) {
    OSTREL_FIELDS(enabled);
    OSTREL_READ_WRITE(Enabled);
}

void Component::SetEnabled(bool value) {
    enabled = value;
    CatchUp();
}

void Component::Destroy() {
    Scene::Instance().doomedComponents.Add(this);
}

void Component::SleepLateUpdate() {
    // The entry stays in the list as `Leaving`, so a wake that comes before its removal just turns
    // the state back and adds no second entry.
    if (lateUpdateListing == Listing::In) {
        lateUpdateListing = Listing::Leaving;
    }
}

void Component::WakeLateUpdate() {
    if (lateUpdateListing == Listing::Leaving) {
        lateUpdateListing = Listing::In;
    } else if (lateUpdateListing == Listing::Out && started && running) {
        Scene::Instance().Enlist(*this);
    }
}

void Component::SleepUpdateFor(double seconds) {
    if (updateListing == Listing::In) {
        updateListing = Listing::Leaving;
        Scene::Instance().WakeLater(*this, App().Time().Scaled() + seconds);
    }
}

void Component::WakeUpdate() {
    ++sleeps;
    if (updateListing == Listing::Leaving) {
        updateListing = Listing::In;
    } else if (updateListing == Listing::Out && started && running) {
        updateListing = Listing::In;
        Scene::Instance().updating.Add(this);
    }
}

RoutineHandle Component::StartRoutine(const Object* owner, Routine routine) {
    return RoutineScheduler::Instance().Start(this, owner, std::move(routine));
}

void Component::StopAllRoutines() {
    RoutineScheduler::Instance().StopHostedBy(*this);
}

RoutineHandle Component::Schedule(double seconds, Action action) {
    return RoutineScheduler::Instance().CallAfter(seconds, std::move(action));
}

std::string Component::ToString() const {
    return node ? Format("{0}:{1}", node->FullPath(), GetType().Name()) : Object::ToString();
}

void Component::Call(void (Component::*notice)()) {
    Guarded(this, [&] { (this->*notice)(); });
}

void Component::CatchUp() {
    // Each call may switch things again, so the state is read afresh after it.
    const auto isActive = [this] { return node && node->IsActiveInHierarchy() && !dying; };
    if (!created && isActive()) {
        created = true;
        Call(&Component::OnCreate);
    }
    if (running == (created && enabled && isActive())) {
        return;
    }
    // Flipped before the call, so that a `CatchUp` from within it sees the new state. An
    // `OnEnable` that disables its component gets `OnDisable` at once, before it has returned.
    running = !running;
    if (running) {
        Scene::Instance().Enlist(*this);
    }
    Call(running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::NotifyDestroy() {
    // From here on the component counts as inactive, so the `CatchUp` below can only bring an owed
    // `OnDisable`, ahead of `OnDestroy`. A second call does nothing.
    if (std::exchange(dying, true)) {
        return;
    }
    if (hostsRoutines) {
        RoutineScheduler::NoteHostLoss();
    }
    CatchUp();
    if (created) {
        Call(&Component::OnDestroy);
    }
}

} // namespace ostrel
