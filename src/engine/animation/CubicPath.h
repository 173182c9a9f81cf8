#pragma once

#include "engine/core/List.h"
#include "engine/core/Vector.h"

namespace ostrel {

/// One cubic Bézier piece of a path. It begins where the piece before it ends.
struct CubicSegment {
    /// By its own parameter, from 0 to 1, which does not run at an even speed.
    Vector3 PointAt(Vector3 start, float t) const;

    Vector3 firstControl;
    Vector3 secondControl;
    Vector3 end;
};

/// A chain of cubic pieces that is travelled at an even speed.
class CubicPath {
public:
    CubicPath(Vector3 start, const List<CubicSegment>& segments);

    /// The point after this share of the whole length, which is clamped to 0..1.
    Vector3 PointAt(float share) const;

private:
    List<Vector3> points;
    List<float> distances;
};

} // namespace ostrel
