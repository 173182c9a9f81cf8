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
    const int64_t frame = App().Time().FrameCount();
    if (std::exchange(steppedFrame, frame) + 1 != frame) {
        player->Unsettle();
    }
    timer += App().Time().Delta() * animationSpeed;
    player->Sample(timer);
    const bool passedEnd = timer > clip->Length();
    if (passedEnd) {
        timer = 0;
    }
    return passedEnd;
}

void ClipSampler::Rewind(float time) {
    timer = time;
    if (player) {
        player->Unsettle();
    }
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
    Rewind(random && !played ? App().Rng().Range(0.0f, clip->Length()) : 0);
    played = true;
    if (!playing) {
        playing = true;
        Advance();
    }
}

void AnimationPlayable::OnUpdate() {
    if (playing && posedFrame != App().Time().FrameCount()) {
        Advance();
    }
}

void AnimationPlayable::Advance() {
    posedFrame = App().Time().FrameCount();
    if (!paused && Step() && !clip->IsLooping()) {
        playing = false;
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
