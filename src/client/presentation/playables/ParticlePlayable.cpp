/*
 * Shows effects for a limited time, singly or by name. `UIFxPlayableController` files its
 * playables under their object names on creation, then looks one up, aligns it with a target and
 * hands over to `ParticlePlayable`. That one shows the effect and counts down to hiding it.
 */
#include "client/presentation/playables/ParticlePlayable.h"

#include "engine/animation/ParticleEffect.h"
#include "engine/core/Reflect.h"
#include "engine/render/Renderer.h"

namespace ostrel {

OSTREL_REFLECT(ParticlePlayable) {
    OSTREL_FIELDS(fx, duration, ignoreActive);
}

void ParticlePlayable::Play() {
    if (!fx) {
        return;
    }
    // Only `ignoreActive` together with an inactive object keeps the effect hidden.
    fx->Node().SetActive(!ignoreActive || Node().IsActiveInHierarchy());
    fx->Play();
    if (Node().IsActiveInHierarchy()) {
        // Each `Play` starts the countdown over: with a duration of 1, plays at 0 and 0.6 seconds
        // hide the effect at 1.6. An inactive object starts no countdown.
        stopTask.Stop();
        stopTask = StartRoutine(HideLater());
    }
}

Routine ParticlePlayable::HideLater() {
    co_await Seconds(duration);
    fx->Node().SetActive(false);
}

void ParticlePlayable::Stop() {
    if (fx) {
        fx->Node().SetActive(false);
        fx->Stop();
    }
}

void ParticlePlayable::Pause() {
    if (fx) {
        fx->Pause();
    }
}

// The countdown ends with this object, so the effect is hidden at once.
void ParticlePlayable::OnDisable() {
    stopTask.Stop();
    Stop();
}

OSTREL_REFLECT(UIFxPlayableController) {
    OSTREL_FIELDS(particlePlayable);
}

void UIFxPlayableController::OnCreate() {
    SetInstance(this);
    for (const Weak<ParticlePlayable>& playable : particlePlayable) {
        playableContainer.Add(playable->Node().Name(), playable);
    }
}

void UIFxPlayableController::Play(std::string_view fxName, const SceneObject& target, int sortOrder) {
    const Ref<ParticlePlayable> playable = playableContainer.Get(fxName);
    if (!playable) {
        return;
    }
    SceneObject& effect = playable->Node();
    effect.SetPosition(target.Position());
    effect.SetLocalScale(target.LocalScale());
    effect.SetRotation(target.Rotation());
    // Inactive renderers are included, so that parts shown later have the same order.
    for (const Ref<Renderer>& renderer : effect.FindAllInChildren<Renderer>(Inactive::Include)) {
        renderer->SetSortingOrder(sortOrder);
    }
    playable->Play();
}

void UIFxPlayableController::Stop(std::string_view fxName) {
    if (const Ref<ParticlePlayable> playable = playableContainer.Get(fxName)) {
        playable->Stop();
    }
}

} // namespace ostrel
