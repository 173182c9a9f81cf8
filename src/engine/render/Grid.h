#pragma once

#include "engine/core/Affine.h"
#include "engine/scene/Component.h"

namespace ostrel {

struct GridCell {
    int x = 0;
    int y = 0;

    GridCell operator+(GridCell other) const { return {x + other.x, y + other.y}; }
    bool operator==(const GridCell&) const = default;
    size_t Hash() const { return static_cast<uint64_t>(x) << 32 ^ static_cast<uint32_t>(y); }
};

/// Isometric cells, with the bottom vertex of (0, 0) on its object. x runs up to the right and y up to the left.
class Grid final : public Component {
    OSTREL_OBJECT(Grid, Component)
public:
    explicit Grid(Vector2 cellSize = {1, 0.5f}) : cellSize(cellSize) {}

    /// The width and height of a diamond.
    Vector2 CellSize() const { return cellSize; }
    /// From cell coordinates, whole or not, to the space of its object.
    Affine CellsToLocal() const { return {cellSize / 2, Vector2(-cellSize.x, cellSize.y) / 2, {}}; }

    /// The bottom vertex.
    Vector3 CellToWorld(GridCell cell) const { return CellToWorld(cell, Node()); }
    /// The cell that holds the point.
    GridCell WorldToCell(Vector3 world) const { return WorldToCell(world, Node()); }

    /// The same for these cells laid out from another object.
    Vector3 CellToWorld(GridCell cell, const SceneObject& origin) const;
    GridCell WorldToCell(Vector3 world, const SceneObject& origin) const;

private:
    Vector2 cellSize;
};

} // namespace ostrel
