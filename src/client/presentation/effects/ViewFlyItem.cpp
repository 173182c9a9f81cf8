/*
 * Moves an object along a curve and then disposes of it. StartFlying stores the path and restarts
 * the timer, OnUpdate moves the object until the timer ends, and Land runs the action and then
 * gives the object back, hides it or destroys it.
 */
#include "client/presentation/effects/ViewFlyItem.h"

#include "engine/animation/CubicPath.h"
#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(ViewFlyItem) {
    OSTREL_FIELDS(duration, handleInRange, constValue, zValue, disableRandom, startPoint, endPoint, onlyDisable,
                  delayDisable, completedEffect);
}

void ViewFlyItem::StartFlying(Weak<IInstanceContainer> owner, Vector3 srcPosition, Vector3 destPosition,
                              Action action) {
    // With the default range of -1 to 1, disableRandom fixes the handle's x at -1, the first of
    // the two.
    const float sideways = disableRandom ? handleInRange.x : App().Rng().Range(handleInRange.x, handleInRange.y);
    StartFlying(std::move(owner), {sideways, constValue, zValue}, srcPosition, destPosition, std::move(action));
}

void ViewFlyItem::StartFlying(Weak<IInstanceContainer> owner, Vector3 handleIn, Vector3 srcPosition,
                              Vector3 destPosition, Action action) {
    Node().SetPosition(srcPosition);
    currentHandleIn = handleIn;
    startPosition = srcPosition;
    targetPosition = destPosition;
    // A call during a flight replaces it, and the action of the earlier flight is not run.
    CompleteAction = std::move(action);
    container = std::move(owner);
    enableFlying = true;
    timer = Timer(duration);
}

void ViewFlyItem::StartFly() {
    Node().SetActive(true);
    StartFlying(nullptr, startPoint->Position(), endPoint->Position(), nullptr);
}

void ViewFlyItem::OnUpdate() {
    if (!enableFlying) {
        return;
    }
    timer.Advance();
    // Both later points lie on the target, so the handle at the start alone bends the path.
    const CubicSegment arc{startPosition + currentHandleIn, targetPosition, targetPosition};
    Node().SetPosition(arc.PointAt(startPosition, timer.NormalizedTime()));
    if (timer.IsEnd()) {
        Land();
    }
}

void ViewFlyItem::Land() {
    enableFlying = false;
    CompleteAction();
    // An owner takes precedence: onlyDisable and delayDisable count only without one.
    if (container) {
        container->Recycle(Node());
    } else if (onlyDisable) {
        CallAfter(delayDisable, &ViewFlyItem::Hide);
    } else {
        Node().Destroy();
    }
    if (completedEffect) {
        completedEffect->Instantiate(targetPosition);
    }
}

} // namespace ostrel
