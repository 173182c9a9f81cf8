/*
 * Turns the client's documents into a picture of the map: which cells are fogged, what stands
 * where, which cells are free and which items can be reached. The constructor works in a fixed
 * order, because StillClosed reads the fog and the occupants, and the filters for free cells and
 * items also need its result. FreeNear and GroupOf then answer from what was gathered there.
 */
#include "Grounds.h"

#include "engine/core/Log.h"
#include "gamedata/Config.h"
#include "gamedata/GameDataSet.h"

namespace ostrel {

Grounds::Grounds(const Documents& documents, const std::function<bool(Vec2PosInt)>& canStand) {
    const GameDataSet& tables = GameDataSet::Instance();
    const ZooMapItemData& map = *tables.GetZooMapItemData(Config::MapDefault);
    for (const Row<ZooMapFogItemData>& fog : map.MapFogs) {
        if (!documents.state->LockFogStates().At(fog->ItemID)->Unlock()) {
            fogged.AddRange(fog->Blocks);
        }
    }
    List<MapEntity> standing;
    for (const auto& [id, item] : documents.inventory->TileMapItems()) {
        const Ref<HumanTileMapItem> human = documents.inventory->HumanTileMapItems().Get(id);
        if (item->DisplayData().stringValue.empty() && !(human && human->OnPath())) {
            standing.Add({item, tables.GetTileMapItemData(item->ItemID())});
            for (const Vec2PosInt offset : standing.Last().row->Shapes) {
                // TryAdd keeps the first item on a contested cell and the clash is logged, so At
                // reports one occupant per cell.
                if (!occupants.TryAdd(item->TilePos() + offset, standing.Last())) {
                    Log::Error("Two items share the cell {0}", (item->TilePos() + offset).ToString());
                }
            }
        }
    }

    const OrderedSet<Vec2PosInt> closed = StillClosed(map);
    const auto isOpen = [&](Vec2PosInt cell) { return !IsFogged(cell) && !closed.Contains(cell); };
    const auto isFree = [&](Vec2PosInt cell) { return isOpen(cell) && !At(cell) && (!canStand || canStand(cell)); };
    for (const PutableArea& area : map.PutableAreas) {
        free.AddRange(area.PutableTiles.Where(isFree));
    }
    // An item is judged by its TilePos alone, even when its shape covers further cells.
    items = standing.Where([&](const MapEntity& entity) { return isOpen(entity.item->TilePos()); });
    for (const MapEntity& entity : items) {
        if (!entity.item->IsStatic()) {
            loose[entity.ItemID()].Add(entity);
        }
    }
}

/// Closed ground opens from wherever an obstacle of the first day has been cleared.
OrderedSet<Vec2PosInt> Grounds::StillClosed(const ZooMapItemData& map) const {
    List<Vec2PosInt> opening;
    for (const ZooInitEntity& first : map.ZooInitEntitys) {
        const MapEntity* now = At(first.Pos);
        // An obstacle counts as cleared when its cell is empty or holds something that is no
        // obstacle.
        if (GameDataSet::Instance().GetTileMapItemData(first.ItemID)->Obstacle && (!now || !now->row->Obstacle)) {
            opening.AddRange(Vec2PosIntEx::Around4PosInt(first.Pos));
        }
    }
    OrderedSet closed(map.BlockedArea);
    while (!opening.IsEmpty()) {
        // Remove succeeds once per cell, which ends the spread although neighbours list each other
        // again. Fogged cells stop it and stay closed.
        if (const Vec2PosInt cell = opening.TakeLast(); !IsFogged(cell) && closed.Remove(cell)) {
            opening.AddRange(Vec2PosIntEx::Around4PosInt(cell));
        }
    }
    return closed;
}

CellSet Grounds::FreeNear(Vec2PosInt center, int count, List<Vec2PosInt> vacated) const {
    vacated.AddRange(free);
    vacated.SortBy([=](Vec2PosInt cell) { return std::abs(cell.x - center.x) + std::abs(cell.y - center.y); });
    // Fewer than `count` cells come back when there are not enough, so callers check for room
    // first.
    return OrderedSet(vacated.GetRange(0, std::min(count, vacated.Count())));
}

List<MapEntity> Grounds::GroupOf(const MapEntity& start) const {
    List<MapEntity> group{start};
    List<MapEntity> others = Loose(start.ItemID()).Where([&](const MapEntity& it) { return it.item != start.item; });
    // The group grows while it is walked, and TakeAt moves each item out of `others`, so none
    // joins twice.
    for (int i = 0; i < group.Count(); ++i) {
        for (const Vec2PosInt cell : Vec2PosIntEx::Around4PosInt(group[i].item->TilePos())) {
            const int found = others.IndexWhere([&](const MapEntity& it) { return it.item->TilePos() == cell; });
            if (found >= 0) {
                group.Add(others.TakeAt(found));
            }
        }
    }
    return group;
}

} // namespace ostrel
