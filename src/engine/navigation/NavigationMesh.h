#pragma once

#include "engine/navigation/Trapezoids.h"

#include <optional>

namespace ostrel {

/// Ground to walk on freely, exact to the polygons that it is built from. It lies at z 0, and depth plays no part
/// in any distance. An area mask has bit n set for area n.
class NavigationMesh {
public:
    static constexpr int AllAreas = -1;
    /// How far off the ground the ends of a path may lie, in world units.
    static constexpr float DefaultReach = 1;

    struct Hit {
        Vector3 position;
        /// The bit of the area that it lies in.
        int areaMask;
    };

    struct Triangulation {
        List<Vector3> vertices;
        /// Three to a triangle.
        List<int> indices;
    };

    NavigationMesh() = default;
    explicit NavigationMesh(const List<NavigationShape>& shapes);

    /// The nearest point of these areas, if one lies within `maxDistance`.
    std::optional<Hit> Nearest(Vector3 point, float maxDistance, int areaMask = AllAreas) const;

    /// The corners of a taut way over these areas, the first exactly `from` and the last exactly `to`;
    /// a single corner when the two are equal. Empty when there is no way.
    List<Vector3> FindPath(Vector3 from, Vector3 to, int areaMask = AllAreas, float reach = DefaultReach) const;

    Triangulation Triangulate() const;

private:
    /// A stretch of border that leads into a piece. Its ends are named as seen by someone passing through.
    struct Gate {
        Vector2 left;
        Vector2 right;
        int into;
    };

    struct Spot {
        Vector2 position;
        int piece;
    };

    void Connect(int first, int second);
    bool IsIn(int piece, int areaMask) const { return (static_cast<uint32_t>(areaMask) >> pieces[piece].area) & 1; }
    std::optional<Spot> Locate(Vector2 point, float maxDistance, int areaMask) const;
    /// The gates to pass, in order; none when there is no way.
    std::optional<List<Gate>> FindGates(const Spot& start, const Spot& goal, int areaMask) const;
    /// The corners between the ends of a string that is pulled taut through the gates.
    static List<Vector2> PullTaut(Vector2 start, List<Gate> passed, Vector2 goal);

    List<Trapezoid> pieces;
    List<Gate> gates;
    /// For each piece, the gates that lead out of it.
    List<List<int>> exits;
};

} // namespace ostrel
