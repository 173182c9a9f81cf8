/*
 * Samples a clip onto the node every frame from a routine. Play and Run share playback, restart
 * and Completed: Play starts the routine or flags a restart, and Run resets its timer, calls back
 * once past doneTime and then gives up playback. From then on a new effect can start, although the
 * tail of the old clip may still be running.
 */
#include "client/presentation/effects/TileAnimationEffect.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Application.h"
#include "engine/core/Reflect.h"
#include "engine/scene/SceneObject.h"

namespace ostrel {

namespace {

/// What follows an effect overlaps its end by this much.
constexpr float overlapSeconds = 0.2f;

} // namespace

OSTREL_REFLECT(TileAnimationEffect) {
    OSTREL_FIELDS(clickClip, scaleClip, dropClip, createClip, animationSpeed, dropTime);
}

float TileAnimationEffect::Play(TileEffect effect, Action onCompleted) {
    const bool busy = playback.IsRunning();
    if (!Node().IsActiveInHierarchy() || (busy && effect != curTileEffect)) {
        onCompleted();
        return 0;
    }
    const Ref<Clip>& clip = ClipOf(effect);
    Completed = std::move(onCompleted);
    curTileEffect = effect;
    restart = busy;
    if (!busy) {
        playback = StartRoutine(Run(clip, effect == TileEffect::Drop ? dropTime : clip->Length()));
    }
    // A clip of 1 second answers 0.8 at an animationSpeed of 1, and 0.3 at 2.
    return clip->Length() / animationSpeed - overlapSeconds;
}

const Ref<Clip>& TileAnimationEffect::ClipOf(TileEffect effect) const {
    switch (effect) {
    case TileEffect::Create:
        return createClip;
    case TileEffect::Drop:
        return dropClip;
    case TileEffect::Scale:
        return scaleClip;
    default:
        return clickClip;
    }
}

Routine TileAnimationEffect::Run(Ref<Clip> clip, float doneTime) {
    ClipPlayer player(clip, Node());
    float timer = 0;
    bool reported = false;
    while (true) {
        // A routine that has reported must leave the flag alone, as it may be meant for a newer
        // one.
        if (!reported && std::exchange(restart, false)) {
            timer = 0;
        }
        timer += App().Time().UnscaledDelta();
        player.Sample(timer);
        if (!reported && timer > doneTime) {
            // Emptied before the call, so that a callback stored by a Play from inside it is not
            // wiped.
            std::exchange(Completed, nullptr)();
            reported = !restart; // The callback may have asked for the same effect again.
            if (reported) {
                // Given up only after the callback: until then a Play of the same effect takes the
                // restart path.
                playback = nullptr;
            }
        }
        if (reported && timer > clip->Length()) {
            co_return;
        }
        co_await NextFrame();
    }
}

} // namespace ostrel
