/*
 * Flattens a chain of cubic pieces into short straight lines once, and keeps beside each point the
 * length travelled up to it. `PointAt` searches those lengths, so equal shares cover nearly equal
 * ways however unevenly a piece runs by its own parameter.
 */
#include "engine/animation/CubicPath.h"

namespace ostrel {

namespace {

constexpr int stepsInASegment = 32;

} // namespace

Vector3 CubicSegment::PointAt(Vector3 start, float t) const {
    const float left = 1 - t;
    return start * (left * left * left) + firstControl * (3 * left * left * t) + secondControl * (3 * left * t * t) +
           end * (t * t * t);
}

CubicPath::CubicPath(Vector3 start, const List<CubicSegment>& segments) : points{start}, distances{0} {
    for (const CubicSegment& segment : segments) {
        for (int step = 1; step <= stepsInASegment; ++step) {
            const Vector3 point = segment.PointAt(start, static_cast<float>(step) / stepsInASegment);
            distances.Add(distances.Last() + Distance(points.Last(), point));
            points.Add(point);
        }
        start = segment.end;
    }
}

Vector3 CubicPath::PointAt(float share) const {
    const float wanted = Clamp01(share) * distances.Last();
    // The strict comparison leaves a gap between the two distances used below, even where points
    // coincide. A share of 1 finds none.
    const int next = distances.IndexWhere([&](float distance) { return distance > wanted; });
    if (next < 0) {
        return points.Last();
    }
    return Lerp(points[next - 1], points[next], InverseLerp(distances[next - 1], distances[next], wanted));
}

} // namespace ostrel
