/*
 * Shows during a drag which items would merge, and carries the merge out on the drop. PreviewMerge
 * marks the group and remembers it in pendingList, from which RestorePendingMergeState clears the
 * marks. Merge lets MergeResult decide what is consumed and what remains, finds cells for the
 * results and leftovers, and sends IDs and cells to the server; it creates and removes no item
 * itself. A drop that yields nothing becomes a swap, and one without room for a new pan slides
 * back.
 */
#include "client/world/items/base/Drop.h"

#include "client/presentation/boxes/ToastController.h"
#include "client/tilemap/OstrelTileMapEntity.h"
#include "client/world/BagManager.h"
#include "client/world/MapFeedback.h"
#include "client/world/items/PanTileMapItemModel.h"
#include "server/link/ClientService.h"
#include "startup/services/OstrelAnalyticsManager.h"

namespace ostrel {

namespace {

using namespace TileMapEntityControllerEx;
using ItemModels = List<Ref<TileMapItemModel>>;

/// Three make one and five make two; any other group leaves something to be gained.
constexpr int smallMerge = 3;
constexpr int bigMerge = 5;

// Callers use the models without a null check, so the IDs must be ones the bag knows.
ItemModels ModelsOf(const OrderedSet<int64_t>& instanceIDs) {
    ItemModels models;
    for (const int64_t id : instanceIDs) {
        models.Add(BagManager::Instance().GetTileMapItemModel(id));
    }
    return models;
}

/// Where a merge puts what it makes and what it leaves over.
struct Placement {
    // Holds one cell for each result and each leftover. When a pan is made, the first is the
    // anchor of its shape.
    List<Vec2PosInt> cells;
    /// Other items that must first step aside.
    List<std::pair<Ref<TileMapItemModel>, Vec2PosInt>> displaced{};
};

// Items of the merge itself do not count: they are either consumed or given a new cell anyway.
ItemModels BystandersOn(const List<Vec2PosInt>& cells, const MergeOutcome& outcome) {
    ItemModels bystanders;
    for (const Vec2PosInt cell : cells) {
        const Ref<TileMapItemModel> model = BagManager::Instance().GetTileMapItemModel(cell);
        if (model && !outcome.consume.Contains(model->InstanceID()) && !outcome.remain.Contains(model->InstanceID())) {
            bystanders.Add(model);
        }
    }
    return bystanders;
}

/// The first result covers several cells, and may push other items away. None when there is no room.
std::optional<Placement> PlaceWithPan(const Shape& pan, Vec2PosInt dropCell, const IEntityData& target,
                                      const MergeOutcome& outcome, List<Vec2PosInt> freed) {
    const std::optional<Vec2PosInt> anchor = NearestCanShovePutShape(dropCell, pan, 0);
    if (!anchor) {
        return std::nullopt;
    }
    const List<Vec2PosInt> panCells = ShapeCells(*anchor, pan);
    const ItemModels bystanders = BystandersOn(panCells, outcome);
    // The pan has its anchor already, hence the minus one. With 1 result, 2 leftovers and 1
    // bystander this is 2 + 1 - 1 + 1 = 3 cells: the bystander takes the first, and the anchor
    // with the other two makes the 3 cells the merge needs.
    const int needed = outcome.remain.Count() + outcome.results - 1 + bystanders.Count();
    // Cells the merge vacates may be reused, but not those the pan is about to cover. The pan's
    // cells are therefore taken out of freed and passed as fill.
    freed.RemoveWhere([&](Vec2PosInt cell) { return panCells.Contains(cell); });
    List<Vec2PosInt> found = NearestEmpty(target, 0, needed, {.fillNot = freed, .fill = panCells});
    // Giving up here costs nothing, since no item has been moved yet.
    if (found.Count() < needed) {
        return std::nullopt;
    }

    Placement placement{.cells = {*anchor}};
    for (const Ref<TileMapItemModel>& bystander : bystanders) {
        placement.displaced.Add({bystander, found.TakeFirst()});
    }
    placement.cells.AddRange(found);
    return placement;
}

void ShowMergeHint(const TileMapItemModel& target, int groupSize) {
    const Ref<ToastController> toasts = ToastController::Instance();
    // Groups of 4, 6 or 7 are wasteful; 3 is exempt by the first test, and 5 or 10 by the second,
    // as they leave no remainder.
    const bool wasteful = groupSize != smallMerge && groupSize % bigMerge != 0;
    // The text is built when the hint is about to appear, not again while it is showing.
    if (wasteful && !toasts->EnableMergeHint()) {
        const Row<TileMapItemData> result = GameDataSet::Instance().GetTileMapItemData(target.NestData()->MergeItemID);
        toasts->SetMergeHintText(
            Localized(TranslationID::Merge_Hint, target.IconName(), result ? result->IconName : ""));
    }
    toasts->SetEnableMergeHint(wasteful);
}

/// A merge takes only items whose cells share a side. When it failed for want of a third that only touches a corner,
/// the player is told why, since on the map that one looks as close as the others.
void ExplainCornerOnly(const IEntityData& dropped, const IEntityData& target, Vec2PosInt cell) {
    const Vec2PosInt corners[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    // The dropped item is left out, as it may itself stand at a corner of the cell. One fitting
    // neighbour is enough for the toast.
    const bool cornerOnly = std::ranges::any_of(corners, [&](Vec2PosInt offset) {
        const Ref<IEntityData> other = EntityAt(cell + offset);
        return other && other != &dropped && other->IsMovable() &&
               BagManager::Instance().CanMerge(other->ItemID(), target.ItemID());
    });
    if (cornerOnly) {
        const Row<TileMapItemData> row = GameDataSet::Instance().GetTileMapItemData(target.ItemID());
        ShowToast(Localized(TranslationID::Hint_MergeSideBySide, row ? row->IconName : ""));
    }
}

} // namespace

// Marks nothing when the merge would yield nothing. Otherwise the group starts with the two items,
// and the search around the target adds the rest. Every member marked goes into pendingList, or
// its state would outlast the drag.
void TileMapItemModel::PreviewMerge(const TileMapItemModel& target) {
    const MergeOutcome outcome = MergeResult(*entityData, *target.entityData, MergeFilter, false);
    if (outcome.results <= 0) {
        return;
    }
    EntitySet group{target.entityData, entityData};
    FindAllAroundCanMergeEx(*target.entityData, target.ItemID(), group);
    for (const Ref<IEntityData>& member : group) {
        // No filter means that every member is accepted.
        if (MergeFilter && !MergeFilter(member->InstanceID())) {
            continue;
        }
        pendingList.Add(member);
        if (member == target.entityData) {
            member->SetMergeState(MergeState::TargetMerge);
        } else if (member == entityData) {
            member->SetMergeState(MergeState::CenterMerge);
        } else {
            // The target position is set before the state, so that a member in NormalMerge already
            // knows where to head.
            member->SetMergeTarget(target.entityData->WorldPos());
            member->SetMergeState(MergeState::NormalMerge);
        }
    }
    ShowMergeHint(target, outcome.totalCount);
}

void TileMapItemModel::RestorePendingMergeState() {
    // The list is emptied before the loop, so a second call finds nothing to do. State is cleared
    // before target, the reverse of PreviewMerge, so no member is left in NormalMerge with a blank
    // target.
    for (const Ref<IEntityData>& member : std::exchange(pendingList, {})) {
        member->SetMergeState(MergeState::None);
        member->SetMergeTarget({});
    }
}

// Needs a drop with a target. The checks that can fail all come before the first change to an
// item, so a refused merge leaves every DeadType as it was.
TileMapItemModel::InteractionResult TileMapItemModel::Merge(const Drop& drop) {
    TileMapItemModel& target = *drop.target;
    const MergeOutcome outcome = MergeResult(*entityData, *target.entityData, MergeFilter, true);
    if (outcome.results <= 0) {
        ExplainCornerOnly(*entityData, *target.entityData, drop.cell);
        Swap(drop);
        return InteractionResult::None;
    }

    const ItemModels consumed = ModelsOf(outcome.consume);
    List<Vec2PosInt> freed;
    // Leftovers are placed afresh as well, so their cells count as free along with those of the
    // consumed items.
    for (const ItemModels& models : {consumed, ModelsOf(outcome.remain)}) {
        for (const Ref<TileMapItemModel>& model : models) {
            freed.AddRange(model->CellsVacatedFor({}));
        }
    }
    const Row<TileMapItemData> pan = FirstPanMade();
    const std::optional<Placement> placement =
        pan ? PlaceWithPan(pan->Shapes, drop.cell, *target.entityData, outcome, freed)
            : Placement{
                  NearestEmpty(*target.entityData, 0, outcome.remain.Count() + outcome.results, {.fillNot = freed})};
    if (!placement) {
        ShowToast(Localized(TranslationID::Hint_NotEnoughEmptyPos));
        MoveBack();
        return InteractionResult::None;
    }

    // LeaveMap reads DeadType when the items are released, so it has to be set before the server
    // is asked. The target gets its own value after this loop, which would overwrite it if the
    // target is among the consumed.
    for (const Ref<TileMapItemModel>& model : consumed) {
        model->DeadType = DestoryType::Merge;
    }
    // Exactly five consumed with none left over. Ten at once, or five with one remaining, gives
    // the normal effect.
    const bool perfect = consumed.Count() == bigMerge && outcome.remain.IsEmpty();
    target.DeadType = perfect ? DestoryType::SpecialMergeTarget : DestoryType::NormalMergeTarget;
    // Bystanders are sent off before the merge request, which hands their cells to the pan.
    for (const auto& [model, cell] : placement->displaced) {
        model->ClientServiceSetEntityPos(cell);
    }
    VibrateSelection();
    Server().MergeEntity(outcome.consume, outcome.remain, OrderedSet(placement->cells));
    CheckMergeResultHumanCatgory(HumanCatgory::Feeder, ItemID(), target.ItemID());
    return InteractionResult::TryMerge;
}

// An item that holds no cells has none to offer the target in exchange, so it shoves instead.
void TileMapItemModel::Swap(const Drop& drop) {
    if (!HoldsCells()) {
        Shove(drop);
        return;
    }
    // The target goes first, while TilePos() still gives the cell this item is leaving.
    drop.target->ClientServiceSetEntityPos(TilePos());
    ClientServiceSetEntityPos(drop.cell);
}

// Gives a row just when the merge would make a pan the player does not own yet. Null sends Merge
// down the ordinary path, where each result gets a single cell.
Row<TileMapItemData> TileMapItemModel::FirstPanMade() const {
    if (Catgory() != TileMapItemCatgory::PanPre) {
        return nullptr;
    }
    const Row<TileMapItemData> result = GameDataSet::Instance().GetTileMapItemData(nestData->MergeItemID);
    if (!result || result->Catgory != TileMapItemCatgory::Pan) {
        return nullptr;
    }
    const bool owned = BagManager::Instance().PanTileMapItemModels()->Items().Any(
        [&](const Ref<PanTileMapItemModel>& pan) { return pan->ItemID() == result->ItemID; });
    return owned ? nullptr : result;
}

// Tries the dropped item's merge result, then the target's, and reports the first that is a human
// of the given category. Stopping there keeps two items of the same kind from being reported
// twice.
bool TileMapItemModel::CheckMergeResultHumanCatgory(HumanCatgory catgory, std::string_view itemID,
                                                    std::string_view otherID) {
    const GameDataSet& data = GameDataSet::Instance();
    for (const std::string_view id : {itemID, otherID}) {
        const Row<TileMapItemData> row = data.normalTileMapItemDataDictionary.Get(id);
        const Row<HumanTileMapItemData> keeper =
            row ? data.humanTileMapItemDataDictionary.Get(row->MergeItemID) : nullptr;
        if (keeper && keeper->HumanCatgory == catgory) {
            OstrelAnalyticsManager::Instance()->RoleData(row->MergeItemID);
            return true;
        }
    }
    return false;
}

} // namespace ostrel
