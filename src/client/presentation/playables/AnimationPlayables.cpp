#include "client/presentation/playables/AnimationPlayables.h"

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/scene/SceneObject.h"

namespace ostrel {

OSTREL_REFLECT(ClipSampler) {
    OSTREL_FIELDS(clip, animationSpeed, animationRoot);
}

bool ClipSampler::Step() {
    if (!player) {
        player.emplace(clip, animationRoot ? *animationRoot : Node());
    }
    timer += App().Time().Delta() * animationSpeed;
    player->Sample(timer);
    const bool passedEnd = timer > clip->Length();
    if (passedEnd) {
        timer = 0;
    }
    return passedEnd;
}

OSTREL_REFLECT(AnimationPlayable) {
    OSTREL_FIELDS(playOnEnable, random, disableInput);
}

void AnimationPlayable::OnEnable() {
    if (playOnEnable) {
        Play();
    }
}

void AnimationPlayable::OnPointerClick(PointerEvent&) {
    if (!disableInput) {
        Play();
    }
}

void AnimationPlayable::Play() {
    if (!Node().IsActiveInHierarchy()) {
        return;
    }
    timer = random && !scaleTask ? App().Rng().Range(0.0f, clip->Length()) : 0;
    if (!scaleTask.IsRunning()) {
        scaleTask = StartRoutine(Run());
    }
}

Routine AnimationPlayable::Run() {
    while (paused || !Step() || clip->IsLooping()) {
        co_await NextFrame();
    }
}

OSTREL_REFLECT(OnEnableAnimationPlayable) {}

void OnEnableAnimationPlayable::OnUpdate() {
    if (!paused) {
        Step();
    }
}

OSTREL_REFLECT(LightWeightAnimationPlayer) {}

OSTREL_REFLECT(AnimatorPlayable) {
    OSTREL_FIELDS(animator, clipName);
}

void AnimatorPlayable::Play() {
    if (!animator) {
        animator = Node().Find<Animator>();
    }
    animator->Play(clipName);
}

} // namespace ostrel
