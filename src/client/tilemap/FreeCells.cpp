#include "client/tilemap/OstrelTileMapEntity.h"
#include "client/tilemap/OstrelTileMapEntityData.h"
#include "client/tilemap/TileMapEntityControllerEx.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/world/BagManager.h"
#include "client/world/items/TileMapItemModel.h"
#include "engine/input/Collider.h"

namespace ostrel::TileMapEntityControllerEx {

namespace {

Shape OneCell() {
    return {Vec2PosInt::Zero};
}

Vec2PosInt RestingCell(const IEntityData& entity) {
    return TileMapGridRoot::Instance()->EntityCell(entity.MemoryPos());
}

/// The nearest anchor at which every cell of the shape passes.
template <class Test>
std::optional<Vec2PosInt> NearestFit(Vec2PosInt origin, const Shape& shape, int startRange, const SearchCells& cells,
                                     const Test& passes) {
    const auto fits = [&](Vec2PosInt anchor) {
        return shape.All([&](Vec2PosInt offset) { return passes(anchor + offset); });
    };
    return TileMapGridRoot::Instance()->NearestPutableTile(origin, cells.filter, fits, startRange);
}

/// The same, where an item of one cell would stand: never behind a building's roof, where it would be out of sight.
/// The roof is looked for last, as it costs the most.
template <class Test>
std::optional<Vec2PosInt> NearestInSight(Vec2PosInt origin, const Shape& shape, int startRange,
                                         const SearchCells& cells, const Test& passes) {
    const bool isOneCell = shape.Count() == 1;
    return NearestFit(origin, shape, startRange, cells,
                      [&](Vec2PosInt cell) { return passes(cell) && !(isOneCell && IsHiddenByBuilding(cell)); });
}

bool CanBeCleared(const TileMapGridRoot& grid, Vec2PosInt cell) {
    if (grid.GetBeFog(cell) || grid.GetBlocked(cell)) {
        return false;
    }
    const Ref<IEntityData> occupant = EntityAt(cell);
    return !occupant || (occupant->ShapeGrids().Count() == 1 && occupant->IsMovable());
}

/// Whether the item's own pointer area, which follows its picture, holds the point.
bool Covers(const IEntityData& item, Vector2 worldPoint) {
    const Ref<TileMapItemModel> model = BagManager::Instance().GetTileMapItemModel(item.InstanceID());
    const Ref<OstrelTileMapEntity> view = model ? model->OstrelTileMapEntity() : nullptr;
    if (!view) {
        return false;
    }
    // A bubble or a balloon above it lies deeper down and leaves what is behind in sight.
    return view->Node().Children().Any([&](const Ref<SceneObject>& part) {
        const Ref<Collider> collider = part->Find<Collider>();
        return collider && collider->IsRunning() && collider->Contains(worldPoint);
    });
}

/// Whether an item on a cell in front, other than the one on the cell, holds the point in its pointer area.
template <class Test>
bool IsCoveredFromFront(Vec2PosInt cell, Vector2 worldPoint, const Test& counts) {
    // How many cells back a building's picture may reach; further behind, items show above its roof.
    constexpr int reach = 3;
    const Ref<IEntityData> own = EntityAt(cell);
    for (int dx = 0; dx <= reach; ++dx) {
        for (int dy = 0; dy <= reach; ++dy) {
            const Ref<IEntityData> front = dx + dy > 0 ? EntityAt(cell - Vec2PosInt(dx, dy)) : nullptr;
            if (front && front != own && counts(*front) && Covers(*front, worldPoint)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

bool IsHiddenByBuilding(Vec2PosInt cell) {
    const Vector2 middle = TileMapGridRoot::Instance()->EntityCellCenter(cell).XY();
    return IsCoveredFromFront(cell, middle, [](const IEntityData& front) { return front.ShapeGrids().Count() > 1; });
}

bool IsHiddenByItems(Vec2PosInt cell) {
    // The picture of an item of one cell has its middle this far above the middle of its cell.
    constexpr float pictureMiddle = 0.15f;
    const Vector2 middle = TileMapGridRoot::Instance()->EntityCellCenter(cell).XY() + Vector2(0, pictureMiddle);
    return IsCoveredFromFront(cell, middle, [](const IEntityData&) { return true; });
}

List<Vec2PosInt> ShapeCells(Vec2PosInt anchor, const Shape& shape) {
    List<Vec2PosInt> cells = shape;
    for (Vec2PosInt& cell : cells) {
        cell += anchor;
    }
    return cells;
}

Ref<IEntityData> EntityAt(Vec2PosInt cell) {
    const Ref<TileMapItemModel> item = BagManager::Instance().GetTileMapItemModel(cell);
    return item ? item->EntityData() : nullptr;
}

std::optional<Vec2PosInt> NearestEmpty(Vec2PosInt origin, int startRange, const SearchCells& cells) {
    return NearestEmptyShape(origin, OneCell(), startRange, cells);
}

std::optional<Vec2PosInt> NearestEmpty(const IEntityData& entity, int startRange, const SearchCells& cells) {
    return NearestEmpty(RestingCell(entity), startRange, cells);
}

List<Vec2PosInt> NearestEmpty(Vec2PosInt origin, int startRange, int count, SearchCells cells) {
    return NearestEmptyShape(origin, OneCell(), startRange, count, std::move(cells));
}

List<Vec2PosInt> NearestEmpty(const IEntityData& entity, int startRange, int count, SearchCells cells) {
    return NearestEmpty(RestingCell(entity), startRange, count, std::move(cells));
}

std::optional<Vec2PosInt> NearestEmptyShape(Vec2PosInt origin, const Shape& shape, int startRange,
                                            const SearchCells& cells) {
    const Ref<TileMapGridRoot> grid = TileMapGridRoot::Instance();
    return NearestInSight(origin, shape, startRange, cells, [&](Vec2PosInt cell) {
        return cells.fillNot.Contains(cell) || (!cells.fill.Contains(cell) && grid->GetOverritePutable(cell));
    });
}

List<Vec2PosInt> NearestEmptyShape(Vec2PosInt origin, const Shape& shape, int startRange, int count,
                                   SearchCells cells) {
    List<Vec2PosInt> anchors;
    while (anchors.Count() < count) {
        const std::optional<Vec2PosInt> anchor = NearestEmptyShape(origin, shape, startRange, cells);
        if (!anchor) {
            break;
        }
        anchors.Add(*anchor);
        cells.filter.AddRange(ShapeCells(*anchor, shape));
        startRange = TileMapGridRoot::GetStep(origin, *anchor); // The rings before it have nothing left.
    }
    return anchors;
}

std::optional<Vec2PosInt> NearestEmptyShape(const IEntityData& entity, int startRange, bool selfEmpty, bool memoryPos,
                                            const List<Vec2PosInt>& filter) {
    SearchCells cells{.filter = filter};
    if (selfEmpty) {
        cells.fillNot = ShapeCells(RestingCell(entity), entity.ShapeGrids());
    }
    const Vector3 origin = memoryPos ? entity.MemoryPos() : entity.WorldPos();
    return NearestEmptyShape(TileMapGridRoot::Instance()->EntityCell(origin), entity.ShapeGrids(), startRange, cells);
}

std::optional<Vec2PosInt> NearestCanShovePutShape(Vec2PosInt origin, const Shape& shape, int startRange,
                                                  const SearchCells& cells) {
    const Ref<TileMapGridRoot> grid = TileMapGridRoot::Instance();
    return NearestInSight(origin, shape, startRange, cells, [&](Vec2PosInt cell) {
        return grid->GetPutable(cell) &&
               (cells.fillNot.Contains(cell) || (!cells.fill.Contains(cell) && CanBeCleared(*grid, cell)));
    });
}

std::optional<Vec2PosInt> NearestObstacle(const IEntityData& entity, int startRange) {
    return NearestFit(RestingCell(entity), OneCell(), startRange, {}, [&](Vec2PosInt cell) {
        const Ref<IEntityData> occupant = EntityAt(cell);
        return occupant && occupant != &entity && occupant->IsObstacle();
    });
}

} // namespace ostrel::TileMapEntityControllerEx
