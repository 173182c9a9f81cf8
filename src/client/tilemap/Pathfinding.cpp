/*
 * Plans routes over cells and over areas with one shared search, which is given a neighbour
 * function and a distance for each kind of place. The distance serves as step cost and as
 * estimate, so changing it alters both. The only state kept between calls is the set of areas
 * already reported as having no cost.
 */
#include "client/tilemap/Pathfinding.h"

#include "client/tilemap/CustomProjectSettingConfig.h"
#include "client/tilemap/RouteSearch.h"
#include "client/tilemap/TileMapGridRoot.h"

namespace ostrel {

namespace {

constexpr int straightCost = 10;
constexpr int diagonalCost = 14;
// The order matters: among equally promising cells the one found first is tried first, so it helps
// to choose between routes of equal length.
constexpr Vec2PosInt sides[] = {Vec2PosInt::Left, Vec2PosInt::Down, Vec2PosInt::Up, Vec2PosInt::Right};

/// Keepers plan again in every frame, and must not flood the log.
struct AreasWithoutCost : Service<AreasWithoutCost> {
    OrderedSet<std::string> reported;
};

int CostOf(const std::string& area) {
    for (const SwitchAreaCost& entry : CustomProjectSetting::Config().switchAreaCosts) {
        if (entry.areaItemID == area) {
            return entry.cost;
        }
    }
    if (AreasWithoutCost::Instance().reported.Add(area)) {
        Log::Error("The area {0} has no entry in switchAreaCosts", area);
    }
    // The search goes on with a cost of 0 for the unlisted area.
    return 0;
}

} // namespace

std::optional<List<Vec2PosInt>> Pathfinding::FindPath(Vec2PosInt start, Vec2PosInt target) {
    const Ref<TileMapGridRoot> grid = TileMapGridRoot::Instance();
    const auto neighbours = [&](Vec2PosInt cell) {
        List<Vec2PosInt> open;
        for (const Vec2PosInt side : sides) {
            if (cell + side == target || grid->GetOverritePathble(cell + side)) {
                open.Add(cell + side);
            }
        }
        return open;
    };
    return SearchRoute(start, target, neighbours, GetDistance);
}

// From (0, 0) to (3, 1) this gives 14 * 1 + 10 * 2 = 34. The route itself takes four side steps at
// 10 each, 40 in all, so the estimate never exceeds the real cost.
int Pathfinding::GetDistance(Vec2PosInt from, Vec2PosInt to) {
    const int across = std::abs(from.x - to.x);
    const int along = std::abs(from.y - to.y);
    return diagonalCost * std::min(across, along) + straightCost * std::abs(across - along);
}

bool Pathfinding::EligibleClick(Vec2PosInt cell) {
    return TileMapGridRoot::Instance()->GetOverritePutable(cell);
}

std::optional<List<std::string>> AreaPathfinding::FindPath(const std::string& start, const std::string& target) {
    const auto neighbours = [](const std::string& area) {
        List<std::string> linked;
        TileMapGridRoot::Instance()->ZooMapItemData().GetLinkAreas(area, linked);
        return linked;
    };
    return SearchRoute(start, target, neighbours, GetDistance);
}

int AreaPathfinding::GetDistance(const std::string& from, const std::string& to) {
    // Costs of 5 and 8 are 3 apart. Steps between areas of equal cost are free.
    return std::abs(CostOf(from) - CostOf(to));
}

} // namespace ostrel
