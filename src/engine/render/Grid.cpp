#include "engine/render/Grid.h"

#include "engine/core/Reflect.h"
#include "engine/scene/SceneObject.h"

namespace ostrel {

OSTREL_REFLECT(Grid) {
    OSTREL_FIELDS(cellSize);
}

Vector3 Grid::CellToWorld(GridCell cell, const SceneObject& origin) const {
    return origin.ToWorld().Point(CellsToLocal().Point(Vector2(cell.x, cell.y)));
}

GridCell Grid::WorldToCell(Vector3 world, const SceneObject& origin) const {
    // A cell's own bottom vertex must not fall into its neighbour by a rounding error.
    constexpr float tolerance = 1e-4f;
    const Vector3 place = CellsToLocal().Inverse().Point(origin.ToLocal().Point(world));
    return {FloorToInt(place.x + tolerance), FloorToInt(place.y + tolerance)};
}

} // namespace ostrel
