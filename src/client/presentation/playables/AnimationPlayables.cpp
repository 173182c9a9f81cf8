#include "client/presentation/playables/AnimationPlayables.h"

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/scene/SceneObject.h"

namespace ostrel {

OSTREL_REFLECT(ClipSampler) {
    OSTREL_FIELDS(clip, animationSpeed, animationRoot);
}

bool ClipSampler::Step(bool mayRest) {
    if (!player) {
        player.emplace(clip, animationRoot ? *animationRoot : Node());
    }
    const FrameTime& time = App().Time();
    const int64_t frame = time.FrameCount();
    if (std::exchange(steppedFrame, frame) + 1 != frame && !asleep) {
        player->Unsettle();
    }
    const float passed = asleep ? static_cast<float>(time.Scaled() - steppedAt) : time.Delta();
    asleep = false;
    steppedAt = time.Scaled();
    timer += passed * animationSpeed;
    player->Sample(timer);
    const bool passedEnd = timer > clip->Length();
    if (passedEnd) {
        timer = 0;
    }
    // A rest shorter than a frame is not worth a sleep.
    constexpr float shortestRest = 0.001f;
    const float still = clip->StillUntil(timer) - timer;
    if (mayRest && still > shortestRest && animationSpeed > 0) {
        asleep = true;
        SleepUpdateFor(still / animationSpeed);
    }
    return passedEnd;
}

void ClipSampler::Rewind(float time) {
    Wake();
    timer = time;
    if (player) {
        player->Unsettle();
    }
}

void ClipSampler::Wake() {
    if (!asleep) {
        return;
    }
    // As if it had stepped in every frame up to the last.
    const FrameTime& time = App().Time();
    const double lastFrame = time.Scaled() - time.Delta();
    timer += static_cast<float>(lastFrame - steppedAt) * animationSpeed;
    steppedAt = lastFrame;
    steppedFrame = time.FrameCount() - 1;
    asleep = false;
    WakeUpdate();
}

OSTREL_REFLECT(AnimationPlayable) {
    OSTREL_FIELDS(playOnEnable, random, disableInput);
}

void AnimationPlayable::OnEnable() {
    if (playOnEnable) {
        Play();
    }
}

void AnimationPlayable::Stop() {
    Wake();
    playing = played = false;
}

void AnimationPlayable::OnDisable() {
    ClipSampler::OnDisable();
    Stop();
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
