#pragma once

#include "client/presentation/playables/IOstrelPlayable.h"
#include "engine/animation/Clip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace ostrel {

class Animator;

/// Base of the components that pose a tree of objects from one clip, without an animator. While the clip stands
/// still it takes itself off the updates until it moves again, and its timer counts the time between. Out of every
/// camera's view it counts the time without posing.
class ClipSampler : public Component {
    OSTREL_OBJECT(ClipSampler, Component)
protected:
    /// Moves on by this frame's time and poses; true when that passed the clip's end, and the timer is back at the
    /// start (of the next round, for a loop).
    /// When `mayRest`, it sleeps while the pose stands still.
    bool Step(bool mayRest = true);
    /// Sets the timer, and has the next step write the whole pose.
    void Rewind(float time);
    /// Brings the timer of a sleeping sampler up to the last frame and puts it back on the updates: for a change
    /// of its playing.
    void Wake();
    /// A paused sampler poses nothing until it is let go on.
    void SetPaused(bool value) {
        Wake();
        paused = value;
    }

    void OnDisable() override { Wake(); }

    Ref<Clip> clip;
    float timer = 0;
    bool paused = false;

private:
    void ComeIntoView();

    float animationSpeed = 1;
    /// What the clip poses, if not this object.
    Weak<SceneObject> animationRoot;
    std::optional<ClipPlayer> player;
    /// The frame of the last step. After a pause, or while it was off, something else may have moved what it poses.
    int64_t steppedFrame = -1;
    /// In scaled time.
    double steppedAt = 0;
    bool asleep = false;
    /// Whether the last step posed nothing, being out of every camera's view. Then it sleeps until it may be seen.
    bool behind = false;
    /// Whether it waits for a camera to see it. A step that is seen again ends the sleep, not the wait.
    bool watching = false;
};

/// Plays a clip on command or when it is clicked.
class AnimationPlayable : public ClipSampler, public IOstrelPlayable, public IClickHandler {
    OSTREL_OBJECT(AnimationPlayable, ClipSampler)
public:
    /// Starts over when it is running.
    void Play() override;
    void Stop() override;
    void Resume() override { SetPaused(false); }
    void Pause() override { SetPaused(true); }
    void OnPointerClick(PointerEvent&) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    // Every frame rather than in a routine: a crowded map has hundreds of these going at once.
    void OnUpdate() override;
    /// Poses once a frame, and ends at the end of a clip that does not loop.
    void Advance();

    bool playOnEnable = false;
    /// A first play starts anywhere in the clip, so that neighbours do not move in step.
    bool random = false;
    bool disableInput = false;

    bool playing = false;
    /// Since the last stop.
    bool played = false;
    int64_t posedFrame = -1;
};

/// Loops a clip from each time that it is enabled. Commands only hold it and let it go on.
class OnEnableAnimationPlayable : public ClipSampler, public IOstrelPlayable {
    OSTREL_OBJECT(OnEnableAnimationPlayable, ClipSampler)
public:
    void Play() override { Resume(); }
    void Stop() override { Pause(); }
    void Resume() override { SetPaused(false); }
    void Pause() override { SetPaused(true); }

private:
    void OnEnable() override { Rewind(0); }
    void OnUpdate() override;
};

/// Loops a clip, and takes no commands.
class LightWeightAnimationPlayer : public ClipSampler {
    OSTREL_OBJECT(LightWeightAnimationPlayer, ClipSampler)
private:
    void OnUpdate() override { Step(); }
};

/// Plays one state of an animator: the one given, or else that of its own object.
class AnimatorPlayable : public Component, public IOstrelPlayable {
    OSTREL_OBJECT(AnimatorPlayable, Component)
public:
    void Play() override;

private:
    Weak<Animator> animator;
    std::string clipName;
};

} // namespace ostrel
