#pragma once

#include "engine/core/List.h"
#include "engine/core/Vector.h"

#include <array>

// Cuts overlapping polygons into convex pieces that do not overlap.

namespace ostrel {

/// Edges closer than this, in world units, are the same edge.
inline constexpr float navigationTolerance = 1e-3f;

/// A polygon of ground, convex or not. Where two overlap, an obstacle wins, and else the later one.
struct NavigationShape {
    static constexpr int Obstacle = -1;

    List<Vector2> outline;
    /// From 0 to 31, or `Obstacle`.
    int area = 0;
};

/// A piece of one area with upright left and right sides, either of which may be a point.
struct Trapezoid {
    /// A line that is not upright.
    struct Edge {
        float YAt(float x) const { return from.y + (to.y - from.y) * (x - from.x) / (to.x - from.x); }
        /// Whether the two are one line between these places.
        bool Matches(const Edge& other, float left, float right) const;

        Vector2 from;
        Vector2 to;
    };

    /// Anticlockwise from the lower left.
    std::array<Vector2, 4> Corners() const;
    /// The point itself when it lies inside.
    Vector2 NearestTo(Vector2 point) const;

    float left;
    float right;
    Edge bottom;
    Edge top;
    int area;
};

/// The pieces are in the order of their left sides.
List<Trapezoid> CutIntoTrapezoids(const List<NavigationShape>& shapes);

Vector2 NearestOnSegment(Vector2 from, Vector2 to, Vector2 point);

} // namespace ostrel
