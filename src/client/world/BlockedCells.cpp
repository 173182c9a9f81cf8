#include "client/world/GameStateManager.h"

#include "client/tilemap/GridInformationSimplify.h"
#include "client/tilemap/TileMapEntityControllerEx.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/world/BagManager.h"
#include "client/world/LockFogItemModel.h"
#include "client/world/items/TileMapItemModel.h"

namespace ostrel {

namespace {

using Cells = OrderedSet<Vec2PosInt>;

/// The obstacles that the map began with, by whether they still stand where they were put.
struct InitialObstacles {
    Cells standing;
    /// The cells on and around those that do not.
    List<Vec2PosInt> cleared;
};

InitialObstacles SurveyObstacles(const ZooMapItemData& map) {
    Dictionary<Vec2PosInt, Row<TileMapItemData>> initial;
    for (const ZooInitEntity& placed : map.ZooInitEntitys) {
        const Row<TileMapItemData> row = GameDataSet::Instance().GetTileMapItemData(placed.ItemID);
        if (row && row->Obstacle) {
            initial.Set(placed.Pos, row);
        }
    }

    InitialObstacles obstacles;
    for (const auto& [id, record] : BagManager::Instance().InventoryMsg()->TileMapEntityItems()) {
        const Row<TileMapItemData> row = initial.Get(record->TilePos());
        if (row && row->ItemID == record->ItemID()) {
            obstacles.standing.Add(record->TilePos());
        }
    }
    for (const auto& [cell, row] : initial) {
        if (!obstacles.standing.Contains(cell)) {
            obstacles.cleared.AddRange(TileMapEntityControllerEx::ShapeCells(cell, row->Shapes));
            obstacles.cleared.AddRange(TileMapEntityControllerEx::ShapeCells(cell, row->Arounds));
        }
    }
    return obstacles;
}

List<Vec2PosInt> CellsBordering(const List<Vec2PosInt>& area) {
    const Cells inside(area);
    List<Vec2PosInt> border;
    for (const Vec2PosInt cell : area) {
        border.AddRange(
            Vec2PosIntEx::Around4PosInt(cell).Where([&](Vec2PosInt side) { return !inside.Contains(side); }));
    }
    return border;
}

/// Floods outward over the blocked cells, as far as an obstacle or the fog. A seed under a cloud that is still there
/// waits for it: every run seeds it again, and the run that its own cloud's lifting starts opens it.
void ReleaseBlockeds(List<Vec2PosInt> waiting) {
    const Ref<GridInformationSimplify> layers = GridInformationSimplify::Instance();
    while (!waiting.IsEmpty()) {
        const Vec2PosInt cell = waiting.TakeLast();
        if (layers->Has(cell, InformationType::FogPutNotOverrite) ||
            !layers->ErasePositionProperty(cell, InformationType::BlockedPutNotOverrite)) {
            continue;
        }
        const Ref<TileMapItemModel> item = BagManager::Instance().GetTileMapItemModel(cell);
        if (!item || !item->Obstacle()) {
            waiting.AddRange(Vec2PosIntEx::Around4PosInt(cell).Where(
                [&](Vec2PosInt side) { return !layers->Has(side, InformationType::FogPutNotOverrite); }));
        }
    }
}

} // namespace

void GameStateManager::CheckBlocked(const ZooMapItemData& map) const {
    auto [closing, seeds] = SurveyObstacles(map);
    for (const auto& [id, area] : GameDataSet::Instance().zooMapFogItemDataDictionary) {
        const bool locked = lockFogItemModels->Items().Any(
            [&](const Ref<LockFogItemModel>& fog) { return fog->ItemID() == area->ItemID && !fog->Unlock(); });
        if (locked) {
            closing.AddRange(area->Blocks);
        } else {
            seeds.AddRange(CellsBordering(area->Blocks));
        }
    }
    ReleaseBlockeds(seeds);

    const Ref<GridInformationSimplify> layers = GridInformationSimplify::Instance();
    closing.AddRange(layers->GetAllBlockedPutNotOverrite());
    for (const Vec2PosInt pathCell : layers->GetAllBlockedPathNotOverrite()) {
        if (!TileMapGridRoot::Instance()->PathInBlocked(pathCell, closing)) {
            layers->ErasePositionProperty(pathCell, InformationType::BlockedPathNotOverrite);
        }
    }
}

} // namespace ostrel
