#pragma once

#include "engine/scene/SceneObject.h"

namespace ostrel {

/// Describes a cubic curve between two objects of a scene.
class BezierCurvy final : public Component {
    OSTREL_OBJECT(BezierCurvy, Component)
public:
    /// The point at `f` from `p0` to `p1`, where `t0` is the control point next to `p0` and `t1` that next to `p1`.
    static Vector3 Bezier(Vector3 t0, Vector3 p0, Vector3 p1, Vector3 t1, float f);

private:
    Weak<SceneObject> source;
    Weak<SceneObject> target;
    Vector3 handleIn;
    Vector3 handleOut;
    float handleInScale = 0;
};

} // namespace ostrel
