#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Rect.h"

// The small values with which files place things in the interface.

namespace ostrel {

class DataWriter;
class Json;
class ReadContext;

/// A point of a rectangle, or one of its edges or middle lines (`FillTop`, `FillRow`), or all of it.
OSTREL_ENUM(Anchor, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight, FillTop, FillRow,
            FillBottom, FillLeft, FillColumn, FillRight, Fill);

/// What an anchor covers of the square from (0, 0) to (1, 1).
Rect AnchorArea(Anchor anchor);

/// Where something of this size lies in `area` when it is aligned to the anchor.
Rect Align(Vector2 size, const Rect& area, Anchor anchor);

OSTREL_ENUM(Axis, Horizontal, Vertical);

constexpr Axis Across(Axis axis) {
    return axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
}

constexpr float& Along(Vector2& vector, Axis axis) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

constexpr float Along(const Vector2& vector, Axis axis) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

/// Distances inward from four edges. In a file: one number, [sides, top and bottom] or [left, bottom, right, top].
struct Insets {
    Vector2 lowerLeft;
    Vector2 upperRight;

    Vector2 Total() const { return lowerLeft + upperRight; }
    Rect Grow(const Rect& rect) const { return {rect.min - lowerLeft, rect.max + upperRight}; }
    Rect Shrink(const Rect& rect) const { return {rect.min + lowerLeft, rect.max - upperRight}; }

    void ReadFrom(const Json& json, ReadContext& context);
    void WriteTo(DataWriter& writer) const;
};

} // namespace ostrel
