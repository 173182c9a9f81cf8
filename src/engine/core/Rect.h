#pragma once

#include "engine/core/Vector.h"

#include <algorithm>

namespace ostrel {

/// An upright rectangle, from its lower left to its upper right corner.
struct Rect {
    Vector2 min;
    Vector2 max;

    static constexpr Rect FromSize(Vector2 corner, Vector2 size) { return {corner, corner + size}; }
    static constexpr Rect Around(Vector2 center, Vector2 size) { return FromSize(center - size / 2, size); }

    constexpr float Width() const { return max.x - min.x; }
    constexpr float Height() const { return max.y - min.y; }
    constexpr Vector2 Size() const { return max - min; }
    constexpr Vector2 Center() const { return (min + max) / 2; }

    constexpr bool Contains(Vector2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    constexpr bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    /// The smallest rectangle that holds this one and the point.
    constexpr Rect Including(Vector2 point) const {
        return {{std::min(min.x, point.x), std::min(min.y, point.y)},
                {std::max(max.x, point.x), std::max(max.y, point.y)}};
    }
    /// What the two share; of no size when they do not overlap.
    constexpr Rect Intersection(const Rect& other) const {
        const Vector2 low(std::max(min.x, other.min.x), std::max(min.y, other.min.y));
        const Vector2 high(std::min(max.x, other.max.x), std::min(max.y, other.max.y));
        return {low, {std::max(low.x, high.x), std::max(low.y, high.y)}};
    }
    /// The point itself when it lies inside.
    constexpr Vector2 Nearest(Vector2 point) const {
        return {Clamp(point.x, min.x, max.x), Clamp(point.y, min.y, max.y)};
    }
    /// The shift that brings it inside another. Where it is too large, its upper or right side counts first.
    constexpr Vector2 ShiftInto(const Rect& outer) const {
        const Vector2 down = outer.max - max;
        const Vector2 up = outer.min - min;
        return {down.x < 0 ? down.x : std::max(up.x, 0.0f), down.y < 0 ? down.y : std::max(up.y, 0.0f)};
    }
    /// The point at these shares of the width and the height.
    constexpr Vector2 PointAt(Vector2 shares) const { return min + Size() * shares; }

    constexpr bool operator==(const Rect& other) const { return min == other.min && max == other.max; }
};

} // namespace ostrel
