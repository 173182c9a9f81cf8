/*
 * Evaluates a cubic Bezier curve through `CubicSegment`, which takes both control points and the
 * end, while the start goes to `PointAt`.
 */
#include "client/presentation/effects/BezierCurvy.h"

#include "engine/animation/CubicPath.h"
#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(BezierCurvy) {
    OSTREL_FIELDS(source, target, handleIn, handleOut, handleInScale);
}

Vector3 BezierCurvy::Bezier(Vector3 t0, Vector3 p0, Vector3 p1, Vector3 t1, float f) {
    return CubicSegment{t0, t1, p1}.PointAt(p0, f);
}

} // namespace ostrel
