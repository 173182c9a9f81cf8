/*
 * Keeps an item's marks on the grid, its resting position and its object in step with its cell or
 * display zone. OnCellChanged and OnDisplayDataChanged respond to changes in the message: they
 * renew the marks and position as needed, refresh the neighbours and recount the free cells.
 * MoveAnim slides the object, and while moveAnimLock is on no put marks are added and no second
 * slide starts. A cell change arriving meanwhile is noted in move.overtaken and run again by
 * OnMoveEnded.
 */
#include "client/world/items/TileMapItemModel.h"

#include "client/tilemap/GridInformationSimplify.h"
#include "client/tilemap/OstrelTileMapEntity.h"
#include "client/tilemap/TileMapEntityControllerEx.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/world/GameStateManager.h"
#include "client/world/TileMapItemViewModel.h"
#include "client/zoo/DisplayZoneItemModel.h"
#include "client/zoo/HumanTileMapItemModel.h"
#include "framework/dispatch/UpdateMono.h"

namespace ostrel {

namespace {

constexpr float settleSeconds = 0.2f;

void RefreshNeighboursOf(const OstrelTileMapEntityData& data) {
    // Neighbours are held weakly; those that are gone, or are of another type, are skipped.
    for (const Weak<IEntityData>& neighbour : data.AroundIEntityData()) {
        if (const Ref<OstrelTileMapEntityData> live = Cast<OstrelTileMapEntityData>(neighbour)) {
            live->RefreshAroundIEntityData();
        }
    }
}

void RecountFreeCells() {
    if (const Ref<TileMapItemViewModel> registry = TileMapItemViewModel::Instance()) {
        registry->RefreshOverritePutableSum();
    }
}

} // namespace

Vector3 TileMapItemModel::GetInstantiatePos() const {
    return RestingPos();
}

Vector3 TileMapItemModel::RestingPos() const {
    return Display() ? DisplayPos() : TileMapGridRoot::Instance()->EntityCellCenter(TilePos());
}

List<Vec2PosInt> TileMapItemModel::CellsAt(Vec2PosInt anchor) const {
    return TileMapEntityControllerEx::ShapeCells(anchor, nestData->Shapes);
}

// Applies to humans walking a path; anything else counts as on the grid.
bool TileMapItemModel::IsOffGrid() const {
    const auto keeper = Cast<HumanTileMapItemModel>(this);
    return keeper && keeper->LocalOnPath();
}

void TileMapItemModel::AddPutablePathableValues() {
    AddPutValues();
    AddPathNotValues();
}

void TileMapItemModel::ReleasePutablePathableValues() {
    ReleasePutValues();
    ReleasePathNotValues();
}

void TileMapItemModel::AddPutValues() {
    AddPutValues(TilePos());
}

void TileMapItemModel::AddPutValues(Vec2PosInt anchor) {
    // During a slide the marks are left off, and OnMoveEnded adds them by way of OnCellChanged if
    // the cell changed in the meantime.
    if (!moveAnimLock && !IsOffGrid()) {
        putMarks.Add(InformationType::EntityPutNotOverrite, InstanceID(), CellsAt(anchor));
    }
}

void TileMapItemModel::AddPathNotValues() {
    // Humans do not block paths. For the rest the cell is converted first, since path marks use
    // the path grid's own coordinates.
    if (Catgory() != TileMapItemCatgory::Human) {
        const Vec2PosInt pathCell = TileMapGridRoot::Instance()->EntityPosIntToPathPosInt(TilePos());
        pathMarks.Add(InformationType::EntityPathNotOverrite, InstanceID(),
                      TileMapEntityControllerEx::ShapeCells(pathCell, nestData->PathNots));
    }
}

void TileMapItemModel::ReleasePutValues() {
    putMarks.Erase(InformationType::EntityPutNotOverrite, InstanceID());
}

void TileMapItemModel::ReleasePathNotValues() {
    pathMarks.Erase(InformationType::EntityPathNotOverrite, InstanceID());
}

void TileMapItemModel::CellMarks::Add(InformationType layer, int64_t instanceID, const List<Vec2PosInt>& more) {
    const Ref<GridInformationSimplify> layers = GridInformationSimplify::Instance();
    for (const Vec2PosInt cell : more) {
        layers->SetPositionProperty(cell, layer, instanceID);
    }
    // The cells are remembered because Erase runs after TilePos() has changed, when the old ones
    // could no longer be worked out from it.
    cells.AddRange(more);
}

void TileMapItemModel::CellMarks::Erase(InformationType layer, int64_t instanceID) {
    const Ref<GridInformationSimplify> layers = GridInformationSimplify::Instance();
    for (const Vec2PosInt cell : std::exchange(cells, {})) {
        // In a swap the other item has moved in already.
        if (const auto* mark = layers->GetPositionProperty(cell, layer); mark && mark->instanceID == instanceID) {
            layers->ErasePositionProperty(cell, layer);
        }
    }
}

// The old marks go before new ones are added. An item on display ends up with none, so its former
// cells are free to others.
void TileMapItemModel::RefreshMemoryPos() {
    entityData->SetMemoryPos(RestingPos());
    ReleasePutablePathableValues();
    if (!Display()) {
        AddPutablePathableValues();
    }
}

// On display the object jumps into place; on the map it slides.
void TileMapItemModel::RefreshPos() {
    if (Display()) {
        entity->Root()->SetPosition(DisplayPos());
    } else {
        MoveAnim(RestingPos(), settleSeconds);
    }
}

// Returns to the position last stored by RefreshMemoryPos. During a slide the call has no effect.
void TileMapItemModel::MoveBack() {
    MoveAnim(entityData->MemoryPos(), settleSeconds);
}

// Neighbours are refreshed on both sides of the item's own update. If it moves from beside B to
// beside C, the first call still reaches B, which must forget it, and the second reaches C.
void TileMapItemModel::RefreshAround() {
    RefreshNeighbours();
    entityData->RefreshAroundIEntityData();
    RefreshNeighbours();
}

void TileMapItemModel::RefreshNeighbours() const {
    if (entityData) {
        RefreshNeighboursOf(*entityData);
    }
}

void TileMapItemModel::OnCellChanged() {
    // Must be read before RefreshPos, which may itself start a slide and turn the lock on.
    move.overtaken = moveAnimLock;
    RefreshMemoryPos();
    if (!Display()) {
        RefreshPos();
    }
    RefreshAround();
    RecountFreeCells();
}

void TileMapItemModel::MoveAnim(Vector3 target, float duration) {
    // An object already in place takes no lock, so its put marks are not held up by a slide that
    // goes nowhere.
    if (moveAnimLock || Vec3Pos(entity->Root()->Position()) == Vec3Pos(target)) {
        return;
    }
    moveAnimLock = true;
    // Replacing the whole struct also returns elapsed and overtaken to their defaults, so nothing
    // carries over from the last slide.
    move = {.from = entityData->WorldPos(), .to = target, .duration = duration};
    const Callback<bool()> arrived(this, [this] { return !entity || move.elapsed >= move.duration; });
    UpdateMono::RegisterAutoRemoveUpdate(DispatchKey(moveKey), {this, &Self::StepMove}, {}, arrived,
                                         {this, &Self::OnMoveEnded});
}

void TileMapItemModel::StepMove() {
    move.elapsed += App().Time().Delta();
    if (entity) {
        // The last step uses the target itself. At 0.05 of 0.2 seconds the object is a quarter of
        // the way; at 0.21 the ratio would be 1.05, past the end. A duration of zero arrives at
        // once and is not divided by.
        const bool arrived = move.elapsed >= move.duration;
        entity->Root()->SetPosition(arrived ? move.to : Lerp(move.from, move.to, move.elapsed / move.duration));
    }
}

void TileMapItemModel::OnMoveEnded() {
    // The lock is lifted first, as both AddPutValues and MoveAnim would otherwise refuse the
    // repeated change.
    moveAnimLock = false;
    if (move.overtaken && entity && !released) {
        // MoveAnim starts from the stored world position, so it is brought up to where the object
        // now stands; otherwise the next slide would begin with a jump.
        entityData->SetWorldPos(entity->Root()->Position());
        OnCellChanged();
        // OnCellChanged leaves displayed items where they are, so their position is set here.
        if (Display()) {
            RefreshPos();
        }
    }
}

// The zone is looked up before the position is refreshed, and listeners are told last, when the
// zone, marks and neighbours are up to date.
void TileMapItemModel::OnDisplayDataChanged() {
    RefreshDisplay();
    RefreshCurDisplayItemModel();
    if (Display()) {
        RefreshMemoryPos();
    }
    RefreshAround();
    if (Display()) {
        RefreshPos();
    }
    RecountFreeCells();
    NotifyPropertiesChanged({"Display", "DisplayZoneBlock"});
}

void TileMapItemModel::RefreshCurDisplayItemModel() {
    if (curDisplayZoneItemModel) {
        // Taken off the old zone before the reference is replaced, or that zone would go on
        // calling this item.
        curDisplayZoneItemModel->PropertyChanged.Remove(this, &Self::CurDisplayZoneItemModel_PropertyChanged);
    }
    const Ref<DisplayZoneItemModel> zone = GameStateManager::Instance().GetDisplayZoneItemModel(DisplayZone());
    SetProperty(curDisplayZoneItemModel, zone, "CurDisplayZoneItemModel");
    if (!zone) {
        SetProperty(curDisplayZoneBlockItemModel, nullptr, "CurDisplayZoneBlockItemModel");
        return;
    }

    if (zone->Init()) {
        RefreshCurDisplayZoneBlockItemModel();
    } else {
        // A zone that is not initialized yet cannot be asked for its block, so the lookup is
        // repeated by update until Init() holds. Release cancels it through the same key.
        UpdateMono::RegisterAutoRemoveUpdate(DispatchKey(awaitZoneKey),
                                             {this, &Self::RefreshCurDisplayZoneBlockItemModel}, {},
                                             {zone, &DisplayZoneItemModel::Init});
    }
    zone->PropertyChanged.Add(this, &Self::CurDisplayZoneItemModel_PropertyChanged);
}

void TileMapItemModel::RefreshCurDisplayZoneBlockItemModel() {
    // While the zone was awaited, the item may have left the display or lost its zone.
    if (Display() && curDisplayZoneItemModel) {
        SetProperty(curDisplayZoneBlockItemModel, curDisplayZoneItemModel->Block(DisplayZoneBlock()),
                    "CurDisplayZoneBlockItemModel");
    }
}

void TileMapItemModel::CurDisplayZoneItemModel_PropertyChanged(Object&, PropertyName name) {
    // Both changes can shift where the item rests, so the stored position is renewed first and the
    // object then follows.
    if (name == "ExpandLevel" || name == "Init") {
        RefreshMemoryPos();
        RefreshPos();
    }
}

} // namespace ostrel
