/*
 * Rebuilds the navigation mesh and answers questions about it: which area a point is on, and which
 * crossing tile between two areas is nearest. Area names become bit masks, and a point belongs to
 * an area when the mesh has a spot of that mask close by. A rebuild also renews the stored
 * triangulation, from which RandomTouristPos draws. The other random helpers pick points in
 * triangles, and in cells and the tourists' birth area by cutting those into two triangles.
 */
#include "client/tilemap/TileMapGridRoot.h"

#include "client/tilemap/GridInformationSimplify.h"
#include "engine/navigation/NavigationSurface.h"
#include "server/state/TimeService.h"

namespace ostrel {

namespace {

/// A point this near to the mesh is on it.
constexpr float onMeshTolerance = 0.01f;

/// The corners are in order around a parallelogram.
Vector3 RandomPointWithin(Vector3 first, Vector3 second, Vector3 third, Vector3 fourth) {
    // The diagonal from first to third cuts a parallelogram into two triangles of equal area, so
    // an even chance between them spreads the points evenly. Corners out of order would make the
    // triangles overlap.
    return App().Rng().NextFloat() < 0.5f ? TileMapGridRoot::GetRandomTriangleInnerPoint(first, third, fourth)
                                          : TileMapGridRoot::GetRandomTriangleInnerPoint(first, second, third);
}

/// Turns a point of the map's plane about z, then x, then y, and looks at it from the front again.
Vector2 Turned(Vector2 point, Vector3 degrees) {
    const Vector3 angles = degrees * radiansPerDegree;
    const float x = point.x * std::cos(angles.z) - point.y * std::sin(angles.z);
    const float y = point.x * std::sin(angles.z) + point.y * std::cos(angles.z);
    // The tilt about x moves part of y into depth, and the turn about y brings some of that depth
    // back into x. With degrees of (60, 0, 90), the point (2, 0) first becomes (0, 2) and ends at
    // (0, 1).
    const float depth = y * std::sin(angles.x);
    return {x * std::cos(angles.y) + depth * std::sin(angles.y), y * std::cos(angles.x)};
}

} // namespace

NavigationSurface& TileMapGridRoot::Surface() const {
    // There is no test for null: nav must be alive and have a surface in or below it.
    return *nav->FindInChildren<NavigationSurface>();
}

const NavigationMesh& TileMapGridRoot::NavMesh() const {
    return Surface().Mesh();
}

void TileMapGridRoot::ReBuildNav() {
    // The work waits for the next frame, so queries made right after this call still see the old
    // mesh.
    TimeService::Instance()->StartTask(this, BuildNavNextFrame());
}

Routine TileMapGridRoot::BuildNavNextFrame() {
    co_await NextFrame();
    if (nav) { // The routine's host outlasts the scene.
        Surface().Rebuild();
        // Has to follow the rebuild, or RandomTouristPos would go on choosing points of the old
        // mesh.
        triangulation = NavMesh().Triangulate();
    }
}

int TileMapGridRoot::NavAreaMask(std::string_view areaName) const {
    return Surface().AreaMask(areaName);
}

int TileMapGridRoot::WalkAbleAreaMask() const {
    int mask = Surface().AreaMask(gateAreaName);
    for (const std::string& name : walkAbleAreasName) {
        mask |= Surface().AreaMask(name);
    }
    return mask;
}

bool TileMapGridRoot::IsOnNavArea(Vector3 pos, int areaMask) const {
    return NavMesh().Nearest(pos, onMeshTolerance, areaMask).has_value();
}

OptionalString TileMapGridRoot::GetTouristPathable(Vector3 pos) const {
    // On a border a point can be within tolerance of two areas; the one listed first is then
    // returned.
    for (const std::string& name : walkAbleAreasName) {
        if (IsOnNavArea(pos, Surface().AreaMask(name))) {
            return name;
        }
    }
    return std::nullopt;
}

bool TileMapGridRoot::GetGatePathable(Vector3 pos) const {
    return IsOnNavArea(pos, Surface().AreaMask(gateAreaName));
}

std::optional<Vec2PosInt> TileMapGridRoot::NearestCanSampLinkPathableTile(std::string_view mergeAreaItemID,
                                                                          std::string_view touristAreaItemID,
                                                                          Vector3 pos) const {
    const List<LinkPathable>& links = ZooMapItemData().LinkPathables;
    const int link = links.IndexWhere([&](const LinkPathable& candidate) {
        return candidate.LinkMergeAreaItemID == mergeAreaItemID && candidate.LinkTouristAreaItemID == touristAreaItemID;
    });
    if (link < 0) {
        return std::nullopt;
    }
    int mask = Surface().AreaMask(touristAreaItemID);
    if (touristAreaItemID == gateBaseAreaName) {
        // GetPosAreaType reports points on the gate under the base area's name, so the gate's own
        // mesh must count as well.
        mask |= Surface().AreaMask(gateAreaName);
    }

    const Ref<GridInformationSimplify> layers = GridInformationSimplify::Instance();
    std::optional<Vec2PosInt> nearest;
    float leastDistance = std::numeric_limits<float>::infinity();
    for (const Vec2PosInt tile : links[link].LinkTiles) {
        const Vector3 center = PathCellCenter(tile);
        const float distance = Distance(center, pos);
        // A crossing under a cloud, or walled in, cannot be reached over the cells, and a keeper who aimed at it would
        // stand still for ever.
        const bool isClosed = layers->Has(tile, InformationType::FogPathNotOverrite) ||
                              layers->Has(tile, InformationType::BlockedPathNotOverrite);
        // The cheap tests stand before the search of the mesh, which runs only for an open tile
        // nearer than the best so far. Distance is a straight line, not the length of a path, and
        // of two equally near tiles the first listed stays.
        if (distance < leastDistance && GetPathble(tile) && !isClosed &&
            NavMesh().Nearest(center, samplePositionMaxDis, mask)) {
            nearest = tile;
            leastDistance = distance;
        }
    }
    return nearest;
}

Vec2PosInt TileMapGridRoot::RandomPos(TileMapLayer layer) const {
    const float x = App().Rng().Range(mapBounds.min.x, mapBounds.max.x);
    const float y = App().Rng().Range(mapBounds.min.y, mapBounds.max.y);
    // Any cell under the map's rectangle can come out; whether it is free or in use is not looked
    // at.
    return CellPosInt(layer, Vector3(x, y, 0));
}

std::optional<Vector3> TileMapGridRoot::RandomTouristPos() const {
    const int triangles = triangulation.indices.Count() / 3;
    if (triangles == 0) {
        return std::nullopt;
    }
    // Each triangle takes three indices in a row, so choosing number 2 starts at index 6.
    // Triangles are equally likely whatever their size, which makes points denser where the
    // triangles are small.
    const int first = 3 * App().Rng().Range(0, triangles);
    const auto corner = [&](int number) { return triangulation.vertices[triangulation.indices[first + number]]; };
    return GetRandomTriangleInnerPoint(corner(0), corner(1), corner(2));
}

Vector3 TileMapGridRoot::GetRandomTriangleInnerPoint(Vector3 vertex1, Vector3 vertex2, Vector3 vertex3) {
    // The root makes up for the triangle growing wider away from the first vertex.
    const float outward = std::sqrt(App().Rng().NextFloat());
    const float across = App().Rng().NextFloat();
    // A random 0.25 becomes 0.5, halfway from the first vertex to the opposite side, and exactly a
    // quarter of the triangle's area lies nearer than that.
    return Lerp(vertex1, Lerp(vertex2, vertex3, across), outward);
}

Vector3 TileMapGridRoot::GetRandomCellInnerPoint(TileMapLayer layer, Vec2PosInt pos) const {
    const auto [top, right, bottom, left] = GetCellVertexs(layer, pos);
    return RandomPointWithin(top, right, bottom, left);
}

TileMapGridRoot::BornArea TileMapGridRoot::GetTouristBornArea() const {
    const Vector2 center = touristBornBounds.Center();
    const auto corner = [&](Vector2 shares) {
        // The corner is turned as an offset from the centre, so the rectangle rotates in place and
        // not around the map's origin.
        return center + Turned(touristBornBounds.PointAt(shares) - center, touristBornBoundsRotate);
    };
    return {corner({1, 1}), corner({1, 0}), corner({0, 0}), corner({0, 1})};
}

Vector3 TileMapGridRoot::GetRandomTouristBornPos() const {
    const BornArea area = GetTouristBornArea();
    // The turned rectangle is still a parallelogram, and its corners are passed in order around
    // the outline, as RandomPointWithin needs.
    return RandomPointWithin(area.up_right, area.down_right, area.down_left, area.up_left);
}

} // namespace ostrel
