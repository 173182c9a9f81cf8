#include "client/tilemap/OstrelTileMapEntityData.h"
#include "client/tilemap/TileMapEntityControllerEx.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/world/BagManager.h"
#include "client/world/items/TileMapItemModel.h"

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

bool CanBeCleared(const TileMapGridRoot& grid, Vec2PosInt cell) {
    if (grid.GetBeFog(cell) || grid.GetBlocked(cell)) {
        return false;
    }
    const Ref<IEntityData> occupant = EntityAt(cell);
    return !occupant || (occupant->ShapeGrids().Count() == 1 && occupant->IsMovable());
}

} // namespace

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
    return NearestFit(origin, shape, startRange, cells, [&](Vec2PosInt cell) {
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
    return NearestFit(origin, shape, startRange, cells, [&](Vec2PosInt cell) {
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
