/*
 * Finds the collider under a screen point through the tester's camera and gives it a rank to
 * compare with other hits.
 */
#include "engine/input/ColliderHitTester.h"

#include "engine/core/Reflect.h"
#include "engine/input/Collider.h"
#include "engine/render/Camera.h"

namespace ostrel {

OSTREL_REFLECT(ColliderHitTester) {
    OSTREL_FIELDS(camera);
}

Ref<Camera> ColliderHitTester::EventCamera() const {
    const Ref<Camera> own = camera ? Ref<Camera>(camera) : Node().Find<Camera>();
    return own ? own : Camera::Main();
}

std::optional<PointerHit> ColliderHitTester::HitAt(Vector2 screenPoint) const {
    const Ref<Camera> eye = EventCamera();
    const Ref<Collider> hit =
        eye ? Collider::FrontmostAt(eye->ScreenToWorld(screenPoint).XY(), eye->LayerMask()) : nullptr;
    if (!hit) {
        return std::nullopt;
    }
    // Depth is negated because the greater rank wins: of objects at z 2 and z 5, -2 beats -5.
    return PointerHit{&hit->Node(), {.cameraOrder = eye->Order(), .place = {.nearness = -hit->Node().Position().z}}};
}

} // namespace ostrel
