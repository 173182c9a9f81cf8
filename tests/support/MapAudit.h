/*
 * Walks the server's inventory record by record and holds the client's copy of each item against
 * it, then compares totals. The walk finds what the client lacks or has wrong; the totals find
 * what it has too much of, which no server record would lead to. Both passes collect findings
 * rather than stop at the first, and an empty list means agreement. The map must be loaded and its
 * drags and animations over before a run.
 */
#pragma once

#include "client/tilemap/GridInformationSimplify.h"
#include "client/tilemap/OstrelTileMapEntity.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/world/BagManager.h"
#include "client/world/TileMapItemViewModel.h"
#include "client/zoo/HumanTileMapItemModel.h"
#include "server/state/save/DatabaseService.h"

namespace ostrel {

/// Compares the server's inventory with the models, the cell layers and the figures of a map that has come to rest.
class MapAudit {
public:
    /// A line for each disagreement.
    static List<std::string> Run() {
        // A new audit for each run, so that the findings and the cell count start from nothing.
        MapAudit audit;
        audit.CheckMap();
        return audit.findings;
    }

private:
    void Require(bool holds, std::string_view subject, std::string_view otherwise) {
        if (!holds) {
            findings.Add(Format("{0} {1}", subject, otherwise));
        }
    }

    // The items come first because CheckItem adds up coveredCells, which the count of marked cells
    // below needs complete.
    void CheckMap() {
        const Ref<Inventory> server = DatabaseService::Instance().FindInventory();
        for (const auto& [id, record] : server->TileMapItems()) {
            CheckItem(*record);
        }
        const auto requireCount = [&](int found, int wanted, std::string_view what) {
            Require(found == wanted, what, Format("number {0}, not {1}", found, wanted));
        };
        const int items = server->TileMapItems().Count();
        requireCount(bag.TileMapItemModels()->Count(), items, "the item models");
        requireCount(grid.entityObjRoot->FindAllInChildren<OstrelTileMapEntity>().Count(), items, "the figures");
        requireCount(bag.TileMapBubbleItemModels()->Count(), server->TileMapBubbleItems().Count(), "the bubbles");
        requireCount(layers.GetAllEntityPutableOverrite().Count(), coveredCells, "the marked cells");
        requireCount(TileMapItemViewModel::PendingInstiateEntitys().Count(), 0, "the reserved cells");
        const auto isFree = [&](Vec2PosInt cell) { return grid.GetOverritePutable(cell); };
        // Sets the sum that the view model gives against a fresh count of the map's cells that the
        // grid calls free.
        requireCount(TileMapItemViewModel::Instance()->OverritePutableSum(),
                     layers.GetAllMapPutable().Where(isFree).Count(), "the free cells");
        Require(!grid.DragEntity(), "something", "is still in the hand");
    }

    void CheckItem(const TileMapItem& record) {
        const std::string name = Format("{0} on {1}", record.ItemID(), record.TilePos().ToString());
        const Ref<TileMapItemModel> model = bag.GetTileMapItemModel(record.InstanceID());
        if (!model || !model->OstrelTileMapEntity()) {
            // Ends here, since the checks below read through the model and its figure.
            return Require(false, name, "has no figure");
        }
        const OstrelTileMapEntityData& data = *model->EntityData();
        Require(model->TilePos() == record.TilePos(), name, "is elsewhere in the mirror");
        Require(!data.BeDrag() && data.MergeState() == MergeState::None && !data.SuperEntityShine(), name,
                "still shows a drag");
        const auto keeper = Cast<HumanTileMapItemModel>(model);
        // Items on display and keepers on a path skip the checks of place, fog and cells. They add
        // nothing to coveredCells, so a cell marked for one of them would show up in the total.
        if (model->Display() || (keeper && keeper->LocalOnPath())) {
            return;
        }

        const Vector3 center = grid.EntityCellCenter(record.TilePos());
        Require(Distance(model->RootTransform()->Position(), center) < 0.001f, name, "is drawn elsewhere");
        Require(data.BeFog() == grid.GetBeFog(record.TilePos()), name, "is wrong about the fog");
        for (const Vec2PosInt cell : model->CellsAt(record.TilePos())) {
            Require(layers.InstanceAt(cell) == record.InstanceID(), name, "does not hold its cell");
            ++coveredCells;
        }
        if (data.CanMerge()) {
            Require(KnowsItsLikeNeighbours(*model), name, "has the wrong neighbours");
        }
    }

    // Adds one for each cell around that holds a like item and takes one off for each like item
    // listed. With two around and two listed it ends at 0; with only one listed it ends at 1 and
    // the check fails.
    bool KnowsItsLikeNeighbours(const TileMapItemModel& model) const {
        int unaccounted = 0;
        for (const Vec2PosInt offset : model.NestData()->Arounds) {
            const Ref<TileMapItemModel> other = bag.GetTileMapItemModel(model.TilePos() + offset);
            unaccounted += other && other->ItemID() == model.ItemID();
        }
        for (const Weak<IEntityData>& listed : model.EntityData()->AroundIEntityData()) {
            unaccounted -= listed && listed->ItemID() == model.ItemID();
        }
        return unaccounted == 0;
    }

    const BagManager& bag = BagManager::Instance();
    // This and the next line dereference their instance as the audit is made, so both must exist
    // by then.
    const TileMapGridRoot& grid = *TileMapGridRoot::Instance();
    const GridInformationSimplify& layers = *GridInformationSimplify::Instance();
    int coveredCells = 0;
    List<std::string> findings;
};

} // namespace ostrel
