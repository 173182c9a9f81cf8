/*
 * Cuts outlines into trapezoids, joins those that share a border by pairs of one-way gates, and
 * answers queries for near points and paths. `FindPath` places both ends on pieces with `Locate`,
 * lets `FindGates` choose the gates between them, and has `PullTaut` reduce these to corners. The
 * queries change nothing that the constructor built. They rely on the pieces being sorted by their
 * left edge and on the order in which gates are added.
 */
#include "engine/navigation/NavigationMesh.h"

#include <queue>

namespace ostrel {

namespace {

/// The point of a gate through which the way from `from` to `goal` is shortest.
Vector2 BestCrossing(Vector2 left, Vector2 right, Vector2 from, Vector2 goal) {
    // The unsigned offsets from the gate's line treat both points as if they lay on opposite
    // sides. With `from` 1 away and `goal` 3 away, the crossing lies a quarter of the way along,
    // and `NearestOnSegment` then keeps it within the gate. If both offsets are 0 there is no
    // ratio, and the point nearest to `from` serves.
    const Vector2 along = right - left;
    const float fromOffset = std::abs(along.Cross(from - left));
    const float offsets = fromOffset + std::abs(along.Cross(goal - left));
    return NearestOnSegment(left, right, offsets > 0 ? Lerp(from, goal, fromOffset / offsets) : from);
}

} // namespace

// Since the pieces are sorted by `left`, the inner loop can stop at the first one that begins
// beyond the reach of `first`. `exits` is sized from `pieces`, which must therefore stay declared
// before it.
NavigationMesh::NavigationMesh(const List<NavigationShape>& shapes)
    : pieces(CutIntoTrapezoids(shapes)), exits(List<List<int>>::Filled(pieces.Count())) {
    for (int first = 0; first < pieces.Count(); ++first) {
        const float reach = pieces[first].right + navigationTolerance;
        for (int second = first + 1; second < pieces.Count() && pieces[second].left <= reach; ++second) {
            Connect(first, second);
        }
    }
}

/// Pieces that touch only at a corner stay apart. `second` begins no further left than `first`.
void NavigationMesh::Connect(int first, int second) {
    // Adds both directions in one go, so the gates of a pair have the indexes 2n and 2n + 1, and
    // `FindGates` gets from one to the other by flipping the lowest bit. Left and right swap with
    // the direction. Adding a single gate anywhere would break this.
    const auto open = [&](int from, int into, Vector2 left, Vector2 right) {
        exits[from].Add(gates.Count());
        gates.Add({left, right, into});
        exits[into].Add(gates.Count());
        gates.Add({right, left, from});
    };
    const Trapezoid& a = pieces[first];
    const Trapezoid& b = pieces[second];
    const float from = b.left;
    const float to = std::min(a.right, b.right);

    // The pieces stand side by side, and the gate is the height that their facing sides share:
    // sides from 0 to 3 and from 2 to 5 give a gate from 2 to 3. Walking right, the upper end is
    // on the left.
    if (a.right - b.left < navigationTolerance / 2) {
        const float low = std::max(a.bottom.YAt(a.right), b.bottom.YAt(from));
        const float high = std::min(a.top.YAt(a.right), b.top.YAt(from));
        if (high - low > navigationTolerance) {
            open(first, second, {from, high}, {from, low});
        }
    } else if (a.top.Matches(b.bottom, from, to)) {
        // Here the way leads up from the lower piece, so the end with the smaller x is on the
        // left.
        open(first, second, {from, a.top.YAt(from)}, {to, a.top.YAt(to)});
    } else if (b.top.Matches(a.bottom, from, to)) {
        open(second, first, {from, b.top.YAt(from)}, {to, b.top.YAt(to)});
    }
}

std::optional<NavigationMesh::Spot> NavigationMesh::Locate(Vector2 point, float maxDistance, int areaMask) const {
    std::optional<Spot> best;
    // `maxDistance` shrinks to the best distance so far, which tightens both tests as the loop
    // goes on. Right edges are not sorted, so a piece too far left is skipped and does not end the
    // loop. At equal distance the later piece wins.
    for (int piece = 0; piece < pieces.Count() && pieces[piece].left <= point.x + maxDistance; ++piece) {
        if (pieces[piece].right < point.x - maxDistance || !IsIn(piece, areaMask)) {
            continue;
        }
        const Vector2 nearest = pieces[piece].NearestTo(point);
        if (const float distance = Distance(nearest, point); distance <= maxDistance) {
            maxDistance = distance;
            best = {nearest, piece};
        }
    }
    return best;
}

std::optional<NavigationMesh::Hit> NavigationMesh::Nearest(Vector3 point, float maxDistance, int areaMask) const {
    const std::optional<Spot> spot = Locate(point.XY(), maxDistance, areaMask);
    return spot ? std::optional(Hit{spot->position, 1 << pieces[spot->piece].area}) : std::nullopt;
}

List<Vector3> NavigationMesh::FindPath(Vector3 from, Vector3 to, int areaMask, float reach) const {
    const std::optional<Spot> start = Locate(from.XY(), reach, areaMask);
    const std::optional<Spot> goal = Locate(to.XY(), reach, areaMask);
    const std::optional<List<Gate>> passed = start && goal ? FindGates(*start, *goal, areaMask) : std::nullopt;
    if (!passed) {
        return {};
    }
    // Tested only after the search, so a point too far off the ground gives an empty path even
    // when both ends are equal.
    if (from == to) {
        return {to};
    }
    List<Vector3> corners{from};
    for (const Vector2 corner : PullTaut(start->position, *passed, goal->position)) {
        // Drops a corner that all but coincides with the one before it or with the end.
        if (std::min(Distance(corner, corners.Last().XY()), Distance(corner, to.XY())) > navigationTolerance) {
            corners.Add(corner);
        }
    }
    corners.Add(to);
    return corners;
}

/// A* over the gates, each crossed where that best serves the goal.
std::optional<List<NavigationMesh::Gate>> NavigationMesh::FindGates(const Spot& start, const Spot& goal,
                                                                    int areaMask) const {
    constexpr int none = -1;
    struct Visit {
        Vector2 position;
        float walked = INFINITY;
        int previous = none;
        bool done = false;
    };
    // An empty list means a way without gates, unlike `nullopt`, which means no way.
    if (start.piece == goal.piece) {
        return List<Gate>();
    }

    // Filled to its full size at once, because `leave` holds a reference to one visit while it
    // writes others.
    List<Visit> visits = List<Visit>::Filled(gates.Count());
    using Estimate = std::pair<float, int>;
    std::priority_queue<Estimate, std::vector<Estimate>, std::greater<>> waiting;
    const auto leave = [&](int piece, const Visit& entry, int entryGate) {
        for (const int gate : exits[piece]) {
            const Vector2 position = BestCrossing(gates[gate].left, gates[gate].right, entry.position, goal.position);
            const float walked = entry.walked + Distance(entry.position, position);
            const bool turnsBack = entryGate != none && gate == (entryGate ^ 1); // Gates are made in pairs.
            if (!turnsBack && !visits[gate].done && walked < visits[gate].walked && IsIn(gates[gate].into, areaMask)) {
                visits[gate] = {position, walked, entryGate};
                waiting.emplace(walked + Distance(position, goal.position), gate);
            }
        }
    };

    leave(start.piece, {start.position, 0}, none);
    // The gate that reaches the goal's piece stays on top of the queue, where the code below picks
    // it up. Its estimate already covers the straight rest of the way.
    while (!waiting.empty() && gates[waiting.top().second].into != goal.piece) {
        const int gate = waiting.top().second;
        waiting.pop();
        // A gate is queued again whenever a shorter way to it is found, so outdated entries turn
        // up later and are skipped here.
        if (!std::exchange(visits[gate].done, true)) {
            leave(gates[gate].into, visits[gate], gate);
        }
    }
    if (waiting.empty()) {
        return std::nullopt;
    }
    List<Gate> passed;
    for (int gate = waiting.top().second; gate != none; gate = visits[gate].previous) {
        passed.Add(gates[gate]);
    }
    passed.Reverse();
    return passed;
}

/// Narrows a wedge of sight gate by gate. Where one side would cross the other, the way turns round that other side.
List<Vector2> NavigationMesh::PullTaut(Vector2 start, List<Gate> passed, Vector2 goal) {
    // The goal becomes a gate without width, so the loop also finds the corners needed to see the
    // goal itself.
    passed.Add({goal, goal, 0});
    List<Vector2> corners;
    Vector2 apex = start;
    // The sides of the wedge are kept as gate indexes, not points, so that the scan can go back to
    // the gate where it turned.
    std::optional<int> left;
    std::optional<int> right;
    const auto turn = [&](Vector2 a, Vector2 b) { return (a - apex).Cross(b - apex); };

    for (int i = 0; i < passed.Count(); ++i) {
        const Gate& gate = passed[i];
        const bool standsInGate = Distance(NearestOnSegment(gate.left, gate.right, apex), apex) < navigationTolerance;
        // A gate that the apex stands in gives no usable direction, so it cannot open a wedge.
        // This also passes over further gates that share the corner just turned.
        if (!left && standsInGate) {
            continue;
        }
        // With the apex at (0, 0), the wedge's left side through (-1, 1) and the gate's right end
        // at (-3, 1), the cross product is 2: the whole gate lies left of the wedge, so the way
        // turns at (-1, 1).
        const bool turnsLeft = left && turn(passed[*left].left, gate.right) > 0;
        const bool turnsRight = right && turn(passed[*right].right, gate.left) < 0;
        if (turnsLeft || turnsRight) {
            // The scan resumes at the gate after the corner's own, with an empty wedge seen from
            // the new apex.
            i = turnsLeft ? *left : *right;
            apex = turnsLeft ? passed[i].left : passed[i].right;
            corners.Add(apex);
            left = right = std::nullopt;
            continue;
        }
        // A side moves only inward or along itself; a gate that opens wider leaves it alone.
        if (!left || turn(passed[*left].left, gate.left) <= 0) {
            left = i;
        }
        if (!right || turn(passed[*right].right, gate.right) >= 0) {
            right = i;
        }
    }
    return corners;
}

NavigationMesh::Triangulation NavigationMesh::Triangulate() const {
    Triangulation result;
    for (const Trapezoid& piece : pieces) {
        const std::array<Vector2, 4> corners = piece.Corners();
        const int first = result.vertices.Count();
        result.vertices.AddRange(corners);
        // A piece whose side has no height is a triangle, and the half resting on that side is
        // left out. All four corners are still added, so the third piece's indexes begin at 8.
        if (corners[2].y - corners[1].y > navigationTolerance) {
            result.indices.AddRange({first, first + 1, first + 2});
        }
        if (corners[3].y - corners[0].y > navigationTolerance) {
            result.indices.AddRange({first, first + 2, first + 3});
        }
    }
    return result;
}

} // namespace ostrel
