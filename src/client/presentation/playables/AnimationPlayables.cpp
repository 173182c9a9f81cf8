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
    const bool passedEnd = timer > clip->Length();
    // Out of view it need not pose, but the end of a clip that stops there must be seen when it comes into view.
    if (passedEnd) {
        player->Sample(timer);
        behind = false;
        // A loop goes on with the time past its end, as a pose taken up out of view does.
        timer = clip->IsLooping() ? timer - clip->Length() : 0;
    } else {
        behind = !player->SampleInSight(timer);
    }
    if (!mayRest || animationSpeed <= 0) {
        return passedEnd;
    }
    if (behind) {
        // Until a camera may see it, or until a clip that stops at its end has ended.
        constexpr double forever = 1e9;
        asleep = true;
        SleepUpdateFor(clip->IsLooping() ? forever : (clip->Length() - timer) / animationSpeed);
        if (!std::exchange(watching, true)) {
            player->WakeWhenSeen(*this, [this] {
                watching = false;
                if (behind) {
                    ComeIntoView();
                }
            });
        }
        return passedEnd;
    }
    // A rest shorter than a frame is not worth a sleep.
    constexpr float shortestRest = 0.001f;
    const float still = clip->StillUntil(timer) - timer;
    if (still > shortestRest) {
        asleep = true;
        SleepUpdateFor(still / animationSpeed);
    }
    return passedEnd;
}

void ClipSampler::ComeIntoView() {
    // This frame's updates have run, so it poses as its own step would have in this frame.
    const FrameTime& time = App().Time();
    timer += static_cast<float>(time.Scaled() - steppedAt) * animationSpeed;
    if (clip->IsLooping() && clip->Length() > 0) {
        timer = std::fmod(timer, clip->Length());
    }
    steppedAt = time.Scaled();
    steppedFrame = time.FrameCount();
    asleep = behind = false;
    WakeUpdate();
    player->Unsettle();
    player->Sample(timer);
}

void ClipSampler::Rewind(float time) {
    Wake();
    timer = time;
    if (player) {
        player->Unsettle();
    }
}

void ClipSampler::Wake() {
    if (asleep) {
        // As if it had stepped in every frame up to the last.
        const FrameTime& time = App().Time();
        const double lastFrame = time.Scaled() - time.Delta();
        timer += static_cast<float>(lastFrame - steppedAt) * animationSpeed;
        steppedAt = lastFrame;
        steppedFrame = time.FrameCount() - 1;
        asleep = false;
        WakeUpdate();
    }
    // Its playing may stop here, so what it leaves is the pose of the last step.
    if (std::exchange(behind, false)) {
        player->Sample(timer);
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
