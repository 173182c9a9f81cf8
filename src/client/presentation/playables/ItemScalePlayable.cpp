/*
 * Runs one scaling routine at a time: `Play`, a click or enabling starts it, and each start
 * replaces the routine before.
 */
#include "client/presentation/playables/ItemScalePlayable.h"

#include "engine/core/Application.h"
#include "engine/core/Reflect.h"
#include "engine/scene/SceneObject.h"

namespace ostrel {

OSTREL_REFLECT(ItemScalePlayable) {
    OSTREL_FIELDS(scaleCurve, scaleRange, duration, playMode, playOnEnable, ignoreInput);
}

void ItemScalePlayable::OnEnable() {
    if (playOnEnable) {
        Play();
    }
}

void ItemScalePlayable::OnPointerClick(PointerEvent&) {
    if (!ignoreInput) {
        Play();
    }
}

void ItemScalePlayable::Play() {
    if (Node().IsActiveInHierarchy()) {
        scaleTask.Stop();
        scaleTask = StartRoutine(Scale());
    }
}

// The mode is read after the first run, so `PingPong` adds a single reversed run, while `Loop`
// repeats until it is stopped.
Routine ItemScalePlayable::Scale() {
    do {
        co_await ScaleOnce(false);
    } while (playMode == PlayMode::Loop);
    if (playMode == PlayMode::PingPong) {
        co_await ScaleOnce(true);
    }
}

Routine ItemScalePlayable::ScaleOnce(bool reversed) {
    for (float timer = 0; timer <= duration;) {
        // A paused run keeps waiting frame by frame with its timer still. `Play` does not clear
        // the flag.
        if (!paused) {
            timer += App().Time().Delta();
            // A duration of 0 goes straight to share 1, without dividing by zero.
            const float share = duration > 0 ? timer / duration : 1;
            Node().SetLocalScale(Lerp(scaleRange[0], scaleRange[1], scaleCurve.Evaluate(reversed ? 1 - share : share)));
        }
        co_await NextFrame();
    }
}

} // namespace ostrel
