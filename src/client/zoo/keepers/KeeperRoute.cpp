#include "client/zoo/keepers/KeeperRoute.h"

#include "client/tilemap/CustomProjectSettingConfig.h"
#include "client/tilemap/Pathfinding.h"
#include "client/tilemap/TileMapEntityControllerEx.h"
#include "client/tilemap/TileMapGridRoot.h"

#include <limits>

namespace ostrel::KeeperRoute {

namespace {

using Leg = std::optional<Points>;

TileMapGridRoot& Map() {
    return *TileMapGridRoot::Instance();
}

/// The gate counts as part of the area that it leads into.
int MaskOf(const std::string& touristArea) {
    const int gate = touristArea == Map().gateBaseAreaName ? Map().NavAreaMask(Map().gateAreaName) : 0;
    return Map().NavAreaMask(touristArea) | gate;
}

/// Where a walker steps between a merge area and a tourist area: a cell of the one, and a point of the other.
struct Crossing {
    Vec2PosInt cell;
    Vector3 point;
};

std::optional<Crossing> NearestCrossing(const std::string& mergeArea, const std::string& touristArea, Vector3 from) {
    const std::optional<Vec2PosInt> cell = Map().NearestCanSampLinkPathableTile(mergeArea, touristArea, from);
    if (!cell) {
        return std::nullopt;
    }
    const auto hit =
        Map().NavMesh().Nearest(Map().PathCellCenter(*cell), Map().samplePositionMaxDis, MaskOf(touristArea));
    return hit ? std::optional(Crossing{*cell, hit->position}) : std::nullopt;
}

Leg OverCells(Vec2PosInt from, Vec2PosInt to) {
    const std::optional<List<Vec2PosInt>> cells = Pathfinding::FindPath(from, to);
    if (!cells) {
        return std::nullopt;
    }
    Points points;
    for (const Vec2PosInt cell : *cells) {
        points.Add(Map().PathCellCenter(cell));
    }
    return points;
}

/// The walkable cell nearest to a point that lies on none, within a step or two.
std::optional<Vec2PosInt> NearestWalkableCell(Vector3 point) {
    constexpr int reach = 2;
    const Vec2PosInt middle = Map().PathCell(point);
    std::optional<Vec2PosInt> nearest;
    float leastDistance = std::numeric_limits<float>::infinity();
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            const Vec2PosInt cell = middle + Vec2PosInt(x, y);
            const float distance = Distance(Map().PathCellCenter(cell), point);
            if (distance < leastDistance && Map().GetOverritePathble(cell)) {
                nearest = cell;
                leastDistance = distance;
            }
        }
    }
    return nearest;
}

/// A walk over the cells from where a keeper stands. Between a merge area's last cell and the paths lies ground with
/// no cell to walk, crossed on the way out; a keeper stopped there beside an item on the crossing has no open cell
/// next to it, and first steps back onto the nearest one, or it could never leave.
Leg OverCellsFrom(Vector3 from, Vec2PosInt to) {
    const Vec2PosInt start = Map().PathCell(from);
    Leg leg = OverCells(start, to);
    if (leg || Map().GetPathble(start)) {
        return leg;
    }
    const std::optional<Vec2PosInt> stepBack = NearestWalkableCell(from);
    leg = stepBack ? OverCells(*stepBack, to) : std::nullopt;
    if (leg) {
        leg->Insert(0, Map().PathCellCenter(*stepBack));
    }
    return leg;
}

Leg OverPaths(Vector3 from, Vector3 to, int areaMask) {
    Points corners = Map().NavMesh().FindPath(from, to, areaMask);
    return corners.IsEmpty() ? Leg() : std::move(corners);
}

Leg Joined(Leg first, const Leg& second) {
    if (!first || !second) {
        return std::nullopt;
    }
    first->AddRange(*second);
    return first;
}

Leg GenerateSameMergeAreaNewPath(Vector3 start, Vec2PosInt target, bool judgeFill) {
    const std::optional<Vec2PosInt> end = judgeFill ? TileMapEntityControllerEx::NearestEmpty(target, 0) : target;
    if (!end) {
        return std::nullopt;
    }
    return OverCellsFrom(start, Map().EntityPosIntToPathPosInt(*end)).value_or(Points());
}

Leg GetNextNodes(Vector3 start, Vector3 end, bool judgeFill) {
    using enum PosAreaType;
    const TileMapGridRoot::PosArea from = Map().GetPosAreaType(start);
    const TileMapGridRoot::PosArea to = Map().GetPosAreaType(end);

    if (from.type == MergeArea && to.type == MergeArea) {
        return GenerateSameMergeAreaNewPath(start, Map().EntityCell(end), judgeFill);
    }
    if (from.type == TouristArea && to.type == TouristArea) {
        return OverPaths(start, end,
                         MaskOf(from.areaItemID) | MaskOf(to.areaItemID) | Map().NavAreaMask(Map().gateAreaName));
    }
    if (from.type == MergeArea && to.type == TouristArea) {
        if (const std::optional<Crossing> exit = NearestCrossing(from.areaItemID, to.areaItemID, start)) {
            Leg toExit = OverCellsFrom(start, exit->cell);
            if (toExit && !toExit->IsEmpty()) {
                toExit->RemoveAt(toExit->Count() - 1);
            }
            return Joined(std::move(toExit), OverPaths(exit->point, end, MaskOf(to.areaItemID)));
        }
    }
    if (from.type == TouristArea && to.type == MergeArea) {
        if (const std::optional<Crossing> entry = NearestCrossing(to.areaItemID, from.areaItemID, start)) {
            Leg overCells = OverCells(entry->cell, Map().PathCell(end));
            // The crossing may be the target's own cell: the way still ends on it, not on the paths beside it.
            if (overCells && overCells->IsEmpty()) {
                overCells->Add(Map().PathCellCenter(entry->cell));
            }
            return Joined(OverPaths(start, entry->point, MaskOf(from.areaItemID)), overCells);
        }
    }
    return std::nullopt;
}

/// The first point of an area that is only passed through.
std::optional<Vector3> EntryInto(const std::string& area, Vector3 start) {
    const TileMapGridRoot::PosArea from = Map().GetPosAreaType(start);
    if (from.type == PosAreaType::MergeArea) {
        const std::optional<Crossing> exit = NearestCrossing(from.areaItemID, area, start);
        return exit ? std::optional(exit->point) : std::nullopt;
    }
    const std::optional<Vec2PosInt> cell = Map().NearestCanSampLinkPathableTile(area, from.areaItemID, start);
    return cell ? std::optional(Map().PathCellCenter(*cell)) : std::nullopt;
}

} // namespace

std::optional<Points> Plan(Vector3 start, Vector3 target, bool judgeFill) {
    const std::string targetArea = Map().GetPosAreaType(target).areaItemID;
    std::optional<List<std::string>> areas =
        AreaPathfinding::FindPath(Map().GetPosAreaType(start).areaItemID, targetArea);
    if (!areas) {
        return std::nullopt;
    }
    if (areas->IsEmpty()) {
        areas->Add(targetArea);
    }

    Points path;
    for (const std::string& area : *areas) {
        const Vector3 from = path.IsEmpty() ? start : path.Last();
        const std::optional<Vector3> to = area == targetArea ? target : EntryInto(area, from);
        const Leg leg = to ? GetNextNodes(from, *to, judgeFill) : std::nullopt;
        if (!leg) {
            return std::nullopt;
        }
        path.AddRange(*leg);
    }
    return path;
}

std::optional<Vector3> TransmitPoint(const Points& path, const TansmitData& settings) {
    float length = 0;
    for (int i = 1; i < path.Count(); ++i) {
        length += Distance(path[i - 1], path[i]);
    }
    if (!settings.openTransmit || length < settings.transmitDistance) {
        return std::nullopt;
    }

    float fromEnd = 0;
    for (int i = path.Count() - 1; i > 0; --i) {
        fromEnd += Distance(path[i - 1], path[i]);
        if (fromEnd >= settings.transmitTargertDistance) {
            return path[i] + Normalized(path[i - 1] - path[i]) * (fromEnd - settings.transmitTargertDistance);
        }
    }
    return std::nullopt;
}

} // namespace ostrel::KeeperRoute
