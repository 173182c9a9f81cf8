#pragma once

#include "engine/core/Rect.h"

namespace ostrel {

/// A placement in the plane, with a depth that is only ever added: scale and rotation leave z alone.
struct Affine {
    Vector2 xAxis{1, 0};
    Vector2 yAxis{0, 1};
    Vector3 origin;

    /// Scales, then turns anticlockwise, then moves.
    static Affine Of(Vector3 position, float degrees, Vector2 scale) {
        if (degrees == 0) {
            return {{scale.x, 0}, {0, scale.y}, position};
        }
        const float cosine = std::cos(degrees * radiansPerDegree);
        const float sine = std::sin(degrees * radiansPerDegree);
        return {Vector2(cosine, sine) * scale.x, Vector2(-sine, cosine) * scale.y, position};
    }

    constexpr Vector2 Direction(Vector2 local) const { return xAxis * local.x + yAxis * local.y; }
    constexpr Vector3 Point(Vector3 local) const { return origin + Vector3(Direction(local.XY()), local.z); }
    /// The smallest upright rectangle that holds the placed one.
    Rect Bounds(const Rect& local) const {
        const Vector2 across = xAxis * local.Width();
        const Vector2 up = yAxis * local.Height();
        const Vector2 size(std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y));
        return Rect::Around(Point(local.Center()).XY(), size);
    }

    /// `inner` first, then this.
    constexpr Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
    }

    constexpr bool HasArea() const { return xAxis.Cross(yAxis) != 0; }

    /// With a scale of zero every point maps to zero.
    constexpr Affine Inverse() const {
        const float area = xAxis.Cross(yAxis);
        const float factor = area == 0 ? 0 : 1 / area;
        Affine inverse{Vector2(yAxis.y, -xAxis.y) * factor, Vector2(-yAxis.x, xAxis.x) * factor, {}};
        inverse.origin = inverse.Point(-origin);
        return inverse;
    }
};

} // namespace ostrel
