/*
 * Times the life of effect objects with routines and calls to `ParticleHelper`. Each component
 * that waits keeps the handle of its wait, and stops it before it starts another, so that an old
 * countdown cannot end a new run. `ParticleSystemCtrl` waits for nothing and works frame by frame
 * instead.
 */
#include "client/presentation/playables/ParticleLifetimes.h"

#include "engine/animation/ParticleEffect.h"
#include "engine/core/Application.h"
#include "engine/core/Reflect.h"
#include "engine/scene/SceneObject.h"

namespace ostrel {

OSTREL_REFLECT(ParticleDestroyer) {
    OSTREL_FIELDS(duration, onlyDisable, realTime, parentNode);
}

// An object that is only hidden comes back by being enabled, so each enabling restarts its
// countdown. The others count from `OnStart`, and again whenever `InitInstance` is called.
void ParticleDestroyer::OnEnable() {
    if (onlyDisable) {
        InitInstance();
    }
}

void ParticleDestroyer::OnStart() {
    if (!onlyDisable) {
        InitInstance();
    }
}

void ParticleDestroyer::InitInstance() {
    lifetime.Stop();
    lifetime = StartRoutine(KillLater());
}

Routine ParticleDestroyer::KillLater() {
    const Wait life = realTime ? RealSeconds(duration) : Seconds(duration);
    co_await life;
    Kill();
}

void ParticleDestroyer::Kill() {
    lifetime.Stop();
    // Hiding takes precedence over the pool, and destruction is left for an object that has
    // neither.
    if (onlyDisable) {
        if (parentNode) {
            Node().SetParent(parentNode.Get());
        }
        Node().SetActive(false);
    } else if (pool) {
        pool->SetFreeObject(Node());
    } else {
        Node().Destroy();
    }
}

OSTREL_REFLECT(ParticleSmoothStop) {
    OSTREL_FIELDS(fx, enableDelay, delayTime, scheduleTime);
}

// The delayed start and the later hiding share `pending`. Playing during the fade therefore
// cancels the hiding, and stopping during the delay cancels the start.
void ParticleSmoothStop::Play() {
    pending.Stop();
    if (enableDelay) {
        pending = CallAfter(delayTime, &ParticleSmoothStop::DelayPlay);
    } else {
        DelayPlay();
    }
}

void ParticleSmoothStop::Stop() {
    if (!Node().IsActiveInHierarchy()) {
        return;
    }
    pending.Stop();
    // Without the `Clear` of `StopFx`, so that living particles can finish during `scheduleTime`.
    fx->Stop();
    pending = StartRoutine(HideLater());
}

Routine ParticleSmoothStop::HideLater() {
    co_await Seconds(scheduleTime);
    Node().SetActive(false);
}

OSTREL_REFLECT(ParticleSystemCtrl) {}

void ParticleSystemCtrl::OnCreate() {
    for (const Ref<ParticleEffect>& effect : Node().FindAllInChildren<ParticleEffect>(Inactive::Include)) {
        // Comparing with the last entry is enough when parents are found before their children:
        // for A, B below A, then C, the list is A and C.
        if (list.IsEmpty() || !effect->Node().IsWithin(list.Last()->Node())) {
            list.Add(effect);
        }
    }
}

void ParticleSystemCtrl::OnUpdate() {
    if (App().Time().Scale() != 0) {
        return;
    }
    for (const Weak<ParticleEffect>& effect : list) {
        if (effect) {
            effect->Step(App().Time().UnscaledDelta());
        }
    }
}

OSTREL_REFLECT(ParticleSystemPlayHelper) {
    OSTREL_FIELDS(playTrigger, fx);
}

void ParticleSystemPlayHelper::OnEnable() {
    if (!fx) {
        fx = Node().Find<ParticleEffect>();
    }
    if (playTrigger == PlayTrigger::Enable) {
        ParticleHelper::PlayFx(fx.Get());
    }
}

} // namespace ostrel
