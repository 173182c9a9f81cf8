/*
 * Sweeps over the polygons from left to right. The constructor turns the outlines into edges and
 * notes the x of both their ends; `CutStrip` takes the edges that span the strip between two such
 * borders, splits it where two of them cross, and has `Fill` pair them from the bottom up.
 * `ExtendOrAdd` then lengthens a piece of the strip before where the new one only continues it.
 * `pieces` does nothing but grow during the sweep, so the indices in `open` stay valid.
 */
#include "engine/navigation/Trapezoids.h"

namespace ostrel {

namespace {

struct ShapeEdge : Trapezoid::Edge {
    int shape;
};

/// Works from left to right through upright strips in which no edge begins, ends or crosses another.
class Cutter {
public:
    explicit Cutter(const List<NavigationShape>& shapes) : shapes(shapes) {
        for (int shape = 0; shape < shapes.Count(); ++shape) {
            const List<Vector2>& outline = shapes[shape].outline;
            for (int i = 0; i < outline.Count(); ++i) {
                // The modulo joins the last point to the first. The ends are put in order of x, so
                // it makes no difference which way round an outline runs.
                const auto [from, to] = std::minmax(outline[i], outline[(i + 1) % outline.Count()],
                                                    [](Vector2 a, Vector2 b) { return a.x < b.x; });
                edges.Add({{from, to}, shape});
                borders.Add(from.x);
                borders.Add(to.x);
            }
        }
        std::ranges::sort(borders);
    }

    List<Trapezoid> Cut() {
        for (int i = 1; i < borders.Count(); ++i) {
            // Neighbouring edges share a corner, so equal borders are common. They are skipped
            // here, as are slivers up to 0.0005 wide.
            if (borders[i] - borders[i - 1] > navigationTolerance / 2) {
                CutStrip(borders[i - 1], borders[i]);
            }
        }
        return std::move(pieces);
    }

private:
    void CutStrip(float left, float right) {
        const float middle = (left + right) / 2;
        // Asking at the middle leaves out upright edges, whose ends have the same x, so `YAt` does
        // not divide by zero for the edges taken here.
        List<ShapeEdge> through =
            edges.Where([&](const ShapeEdge& edge) { return edge.from.x < middle && middle < edge.to.x; });
        through.SortBy([&](const ShapeEdge& edge) { return edge.YAt(middle); });

        if (const std::optional<float> crossing = FindCrossing(through, left, right)) {
            // The left half goes first: `open` then holds the pieces that the right half may
            // extend, and `pieces` stays in the order of left sides.
            CutStrip(left, *crossing);
            CutStrip(*crossing, right);
            return;
        }
        List<int> reachingRight;
        for (const Trapezoid& piece : Fill(through, left, right)) {
            reachingRight.Add(ExtendOrAdd(piece));
        }
        // Replaced only once the whole strip is done, since each of its pieces is compared with
        // those of the strip before. A strip without ground leaves `open` empty.
        open = std::move(reachingRight);
    }

    // The edges are sorted by their height in the middle, so a negative gap at either side means
    // that two neighbours change places on the way there. With gaps of -1 at x = 0 and 3 at x = 8,
    // the share is -1 / -4 = 0.25 and the crossing lies at x = 2.
    static std::optional<float> FindCrossing(const List<ShapeEdge>& through, float left, float right) {
        for (int i = 1; i < through.Count(); ++i) {
            const float leftGap = through[i].YAt(left) - through[i - 1].YAt(left);
            const float rightGap = through[i].YAt(right) - through[i - 1].YAt(right);
            if (std::min(leftGap, rightGap) < -navigationTolerance) {
                const float x = Lerp(left, right, leftGap / (leftGap - rightGap));
                // A crossing almost on a side is passed over. Both halves are therefore narrower
                // than the strip, and the recursion in `CutStrip` comes to an end.
                if (std::min(x - left, right - x) > navigationTolerance / 2) {
                    return x;
                }
            }
        }
        return std::nullopt;
    }

    /// The ground between the edges of a strip, from the bottom up, with neighbours of one area joined.
    List<Trapezoid> Fill(const List<ShapeEdge>& through, float left, float right) const {
        List<Trapezoid> filled;
        List<int> inside;
        for (int i = 0; i + 1 < through.Count(); ++i) {
            // Going up, each edge of a shape enters it or leaves it by turns.
            if (!inside.Remove(through[i].shape)) {
                inside.Add(through[i].shape);
            }
            const Trapezoid piece{left, right, through[i], through[i + 1], AreaOf(inside)};
            if (piece.area == NavigationShape::Obstacle || piece.bottom.Matches(piece.top, left, right)) {
                continue;
            }
            // If area 1 covers heights 0 to 10 and a later shape of area 1 covers 4 to 6, the
            // layers 0-4, 4-6 and 6-10 become one piece. If the later shape is an obstacle, 0-4
            // and 6-10 remain apart.
            if (!filled.IsEmpty() && filled.Last().area == piece.area &&
                filled.Last().top.Matches(piece.bottom, left, right)) {
                filled.Last().top = piece.top;
            } else {
                filled.Add(piece);
            }
        }
        return filled;
    }

    // Bare space counts as an obstacle too, so `Fill` drops both with one test. Otherwise the
    // shape with the highest index decides.
    int AreaOf(const List<int>& inside) const {
        const auto isObstacle = [&](int shape) { return shapes[shape].area == NavigationShape::Obstacle; };
        return inside.IsEmpty() || inside.Any(isObstacle) ? NavigationShape::Obstacle
                                                          : shapes[std::ranges::max(inside)].area;
    }

    // Compares over the width of the new strip, which carries the edges of the older piece on past
    // its right side. Returns the index of the piece that now reaches the strip's right side.
    int ExtendOrAdd(const Trapezoid& piece) {
        for (const int index : open) {
            Trapezoid& before = pieces[index];
            if (before.area == piece.area && before.bottom.Matches(piece.bottom, piece.left, piece.right) &&
                before.top.Matches(piece.top, piece.left, piece.right)) {
                // Drawn afresh through both ends, since a short edge strays when it is carried far.
                before.bottom.to = {piece.right, piece.bottom.YAt(piece.right)};
                before.top.to = {piece.right, piece.top.YAt(piece.right)};
                before.right = piece.right;
                return index;
            }
        }
        pieces.Add(piece);
        return pieces.Count() - 1;
    }

    const List<NavigationShape>& shapes;
    List<ShapeEdge> edges;
    List<float> borders;
    List<Trapezoid> pieces;
    /// The pieces that reach the strip being cut.
    List<int> open;
};

} // namespace

bool Trapezoid::Edge::Matches(const Edge& other, float left, float right) const {
    return std::abs(YAt(left) - other.YAt(left)) <= navigationTolerance &&
           std::abs(YAt(right) - other.YAt(right)) <= navigationTolerance;
}

std::array<Vector2, 4> Trapezoid::Corners() const {
    return {{{left, bottom.YAt(left)}, {right, bottom.YAt(right)}, {right, top.YAt(right)}, {left, top.YAt(left)}}};
}

Vector2 Trapezoid::NearestTo(Vector2 point) const {
    if (point.x >= left && point.x <= right && point.y >= bottom.YAt(point.x) && point.y <= top.YAt(point.x)) {
        return point;
    }
    const std::array<Vector2, 4> corners = Corners();
    Vector2 nearest = corners[0];
    // From outside, the nearest point lies on one of the four sides.
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vector2 candidate = NearestOnSegment(corners[i], corners[(i + 1) % corners.size()], point);
        if (SquaredLength(candidate - point) < SquaredLength(nearest - point)) {
            nearest = candidate;
        }
    }
    return nearest;
}

List<Trapezoid> CutIntoTrapezoids(const List<NavigationShape>& shapes) {
    return Cutter(shapes).Cut();
}

// The share is the projection of the point onto the line: from (0, 0) to (10, 0), the point (3, 4)
// gives 30 / 100 = 0.3, and so (3, 0). Equal ends would divide by zero.
Vector2 NearestOnSegment(Vector2 from, Vector2 to, Vector2 point) {
    return from == to ? from : Lerp(from, to, (point - from).Dot(to - from) / SquaredLength(to - from));
}

} // namespace ostrel
