#pragma once

#include "engine/input/HitTester.h"

namespace ostrel {

class Camera;

/// Lets the pointer hit the colliders that a camera sees, the one of least depth first.
class ColliderHitTester : public HitTester {
    OSTREL_OBJECT(ColliderHitTester, HitTester)
public:
    /// The one that it was given, else the one on its object, else the main one; null when there is none.
    Ref<Camera> EventCamera() const;

    std::optional<PointerHit> HitAt(Vector2 screenPoint) const override;

private:
    Weak<Camera> camera;
};

} // namespace ostrel
