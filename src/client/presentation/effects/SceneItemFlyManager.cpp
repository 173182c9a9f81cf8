/*
 * Moves an item along a Bezier curve in a routine of its own, one sample per fixed step, and marks
 * it as flying from the first position to the last. The item is held weakly, so a flight whose
 * item goes away between steps simply ends.
 */
#include "client/presentation/effects/SceneItemFlyManager.h"

#include "client/presentation/effects/BezierCurvy.h"
#include "client/presentation/effects/ISceneFlyItem.h"
#include "engine/core/Reflect.h"
#include "framework/dispatch/Timer.h"

namespace ostrel {

OSTREL_REFLECT(SceneItemFlyManager) {
    OSTREL_FIELDS(handleInRange, constValue);
}

void SceneItemFlyManager::FlyFormTo(const Weak<ISceneFlyItem>& flyItem, Vector3 from, Vector3 to, float duration) {
    StartRoutine(Fly(flyItem, from, to, duration));
}

Routine SceneItemFlyManager::Fly(Weak<ISceneFlyItem> flyItem, Vector3 from, Vector3 to, float duration) {
    // Drawn once per flight, so the curve stays the same from step to step.
    const Vector3 handle(App().Rng().Range(handleInRange.x, handleInRange.y), constValue, 0);
    flyItem->Root()->SetPosition(from);
    flyItem->SetIsFlying(true);
    for (Timer timer(duration); !timer.IsEnd();) {
        co_await FixedStep();
        if (!flyItem) {
            co_return;
        }
        timer.Advance(FrameTime::FixedStep);
        flyItem->Root()->SetPosition(BezierCurvy::Bezier(from + handle, from, to, to, timer.NormalizedTime()));
    }
    // Ends exactly on the target, whatever the last sample gave.
    flyItem->Root()->SetPosition(to);
    flyItem->SetIsFlying(false);
}

} // namespace ostrel
