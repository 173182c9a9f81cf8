#pragma once

#include "engine/animation/Clip.h"
#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace ostrel {

OSTREL_ENUM(TileEffect, Click, Scale, Drop, Create);

/// Plays the short clips with which a map item answers a tap, appears, opens and goes. They run in real time.
class TileAnimationEffect : public Component {
    OSTREL_OBJECT(TileAnimationEffect, Component)
public:
    /// Answers roughly how many seconds it takes. Asking again for the running effect restarts it and replaces its
    /// callback. While another runs, or the object is inactive, nothing plays and `onCompleted` is called at once.
    float Play(TileEffect effect, Action onCompleted = {});
    /// Without calling back.
    void Stop() { std::exchange(playback, nullptr).Stop(); }

private:
    const Ref<Clip>& ClipOf(TileEffect effect) const;
    Routine Run(Ref<Clip> clip, float doneTime);

    Ref<Clip> clickClip;
    Ref<Clip> scaleClip;
    Ref<Clip> dropClip;
    Ref<Clip> createClip;
    /// Only divides the answer of `Play`.
    float animationSpeed = 1;
    /// When a drop counts as done; its clip runs on.
    float dropTime = 0;

    TileEffect curTileEffect = TileEffect::Click;
    /// The one that has yet to call back.
    RoutineHandle playback;
    bool restart = false;
    Action Completed;
};

} // namespace ostrel
