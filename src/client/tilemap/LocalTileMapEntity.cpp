/*
 * Runs a client-only entity through drag and drop. Starting a drag frees its cell in the entity
 * layer; letting go turns the screen point into a cell, asks LocalTryInteractionEx for a verdict,
 * moves the node and then passes the verdict to OnInteractionEvent, which records the new resting
 * place. worldPos follows the node, while memoryPos keeps the last resting place, to which a
 * refused drop goes back. Moving must come before the event, because SetPosProperty reads the
 * position from the node.
 */
#include "client/tilemap/LocalTileMapEntity.h"

#include "client/tilemap/CustomProjectSettingConfig.h"
#include "client/tilemap/GridInformationSimplify.h"
#include "client/tilemap/TileMapEntityControllerEx.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "engine/input/PointerEvent.h"

namespace ostrel {

namespace {

using Result = TileMapEntityInteractionResult;

TileMapGridRoot& Map() {
    return *TileMapGridRoot::Instance();
}

Result ByPolicy(bool putNearestEmpty) {
    return putNearestEmpty ? Result::PutNearestEmpty : Result::Return;
}

} // namespace

Vec2PosInt LocalTileMapEntityData::WorldPosInt() const {
    return Map().EntityCell({worldPos.x, worldPos.y, 0});
}

Vec2PosInt LocalTileMapEntityData::MemoryPosInt() const {
    return Map().EntityCell({memoryPos.x, memoryPos.y, 0});
}

// The entity

OSTREL_REFLECT(TileMapEntity) {
    OSTREL_FIELDS(tileMapEntityData);
}

void TileMapEntity::OnStart() {
    // The initial event is applied first, so OnEntityStart already sees its outcome.
    OnInteractionEvent(tileMapEntityData.initInteractionEvent);
    OnEntityStart();
}

void TileMapEntity::OnUpdate() {
    tileMapEntityData.worldPos = Node().Position();
    OnEntityUpdate();
}

void TileMapEntity::OnInteractionEvent(TileMapEntityInteractionResult result) {
    switch (result) {
    case Result::Hang:
        RemovePosProperty();
        break;
    case Result::Return:
    case Result::PutNearestEmpty:
    case Result::Put:
    case Result::Exchange:
        SetPosProperty();
        break;
    case Result::TryMerge:
    case Result::Destroy:
        // OnDestroy sends Hang in turn, which takes the entity's cell out of the layer.
        Node().DestroyNow();
        break;
    default:
        break;
    }
}

void TileMapEntity::SetPosProperty() {
    // While the flag is up a second call changes nothing, so a move must go through
    // RemovePosProperty first, or memoryPos and the layer keep the old place.
    if (tileMapEntityData._setPosProperty) {
        return;
    }
    tileMapEntityData.worldPos = tileMapEntityData.memoryPos = Node().Position();
    tileMapEntityData._setPosProperty = true;
    if (const Ref<GridInformationSimplify> cells = GridInformationSimplify::Instance()) {
        cells->SetPositionProperty(tileMapEntityData.WorldPosInt(), InformationType::EntityPutNotOverrite,
                                   tileMapEntityData.instanceID, "", -1);
    }
}

void TileMapEntity::RemovePosProperty() {
    if (const Ref<GridInformationSimplify> cells = GridInformationSimplify::Instance()) {
        // The cell comes from memoryPos, since a drag may already have moved worldPos away from
        // the cell that was written.
        cells->ErasePositionProperty(tileMapEntityData.MemoryPosInt(), InformationType::EntityPutNotOverrite);
    }
    tileMapEntityData._setPosProperty = false;
}

void TileMapEntity::OnBeginDrag(PointerEvent&) {
    tileMapEntityData.beDrag = true;
    OnInteractionEvent(Result::Hang);
}

void TileMapEntity::OnDrag(PointerEvent& event) {
    Node().SetPosition(Map().ClampPos(event.position));
}

void TileMapEntity::OnEndDrag(PointerEvent& event) {
    tileMapEntityData.beDrag = false;
    TileMapEntityController::TryInteraction(*this, event.position);
}

void TileMapEntity::OnPointerClick(PointerEvent&) {
    if (!tileMapEntityData.beDrag) {
        OnClick();
    }
}

// The drop rule

namespace TileMapEntityControllerEx {

// Decides without moving anything. The order of the checks sets their priority: unusable ground,
// then an immovable occupant, then one that covers several cells, and merging comes last. As
// GetTileMapEntity returns null for whichever cell it gets, fillItems stays empty here and the
// verdict is Put or what onInteractionPutableNot chooses.
TileMapEntityInteractionResult LocalTryInteractionEx(const TileMapEntity& dragged, Vec2PosInt pos,
                                                     List<Ref<TileMapEntity>>& fillItems) {
    const CustomProjectSettingConfig& settings = CustomProjectSetting::Config();
    fillItems = {};
    List<Vec2PosInt> cells;
    for (const Vec2PosInt offset : dragged.Data().shapeGrids) {
        // A shape of (0, 0) and (1, 0) dropped at (4, 7) asks for (4, 7) and (5, 7).
        cells.Add(pos + offset);
    }
    if (!cells.All([](Vec2PosInt cell) { return Map().GetPutable(cell); })) {
        return ByPolicy(settings.onInteractionPutableNot == OnInteractionPutableNot::PutNearestEmpty);
    }
    for (const Vec2PosInt cell : cells) {
        const Ref<TileMapEntity> occupant = TileMapEntityController::GetTileMapEntity(cell);
        if (occupant && occupant.Get() != &dragged && !fillItems.Contains(occupant)) {
            fillItems.Add(occupant);
        }
    }
    for (const Ref<TileMapEntity>& occupant : fillItems) {
        const LocalTileMapEntityData& data = occupant->Data();
        if (data.isStatic || data.beFog || data.blocked) {
            return ByPolicy(settings.onInteractionStatic == OnInteractionStatic::PutNearestEmpty);
        }
        if (data.shapeGrids.Count() > 1) {
            return ByPolicy(settings.onInteractionMutiShape == OnInteractionMutiShape::PutNearestEmpty);
        }
    }
    if (fillItems.IsEmpty()) {
        return Result::Put;
    }
    if (dragged.Data().shapeGrids.Count() == 1 && dragged.CanMerge(*fillItems.First())) {
        return Result::TryMerge;
    }
    // Indexed by the number of the onInteractionMergeFail setting, so the entries must keep the
    // order of its values: 2 gives Exchange, and a number outside 0 to 3 falls back to Return.
    constexpr Result byMergeFail[] = {Result::Return, Result::PutNearestEmpty, Result::Exchange, Result::ShovePut};
    const int policy = static_cast<int>(settings.onInteractionMergeFail);
    return policy >= 0 && policy < 4 ? byMergeFail[policy] : Result::Return;
}

} // namespace TileMapEntityControllerEx

namespace TileMapEntityController {

void TryInteraction(TileMapEntity& entity, Vector2 screenPos) {
    TryInteraction(entity, Map().ClampPos(screenPos));
}

void TryInteraction(TileMapEntity& entity, Vector3 worldPos) {
    TryInteraction(entity, Map().EntityCell({worldPos.x, worldPos.y, 0}));
}

void TryInteraction(TileMapEntity& entity, Vec2PosInt pos) {
    List<Ref<TileMapEntity>> fillItems;
    const Result result = TileMapEntityControllerEx::LocalTryInteractionEx(entity, pos, fillItems);
    switch (result) {
    case Result::Return:
        // memoryPos still holds the place from before the drag, and the event below marks that
        // cell again.
        entity.Node().SetPosition(entity.Data().memoryPos);
        break;
    case Result::Put:
        Put(entity, pos);
        break;
    case Result::PutNearestEmpty:
        PutNearestEmpty(entity, pos);
        break;
    case Result::Destroy:
        break;
    default:
        return;
    }
    entity.OnInteractionEvent(result);
}

Ref<TileMapEntity> GetTileMapEntity(Vec2PosInt) {
    return nullptr;
}

void Put(TileMapEntity& entity, Vec2PosInt pos) {
    entity.Node().SetPosition(Map().EntityCellCenter(pos));
}

void PutNearestEmpty(TileMapEntity& entity, Vec2PosInt pos) {
    // With no cell found, the entity goes back to memoryPos, and TryInteraction still raises the
    // event that marks it there.
    const std::optional<Vec2PosInt> free =
        Map().NearestPutableTile(pos, {}, [](Vec2PosInt cell) { return !GetTileMapEntity(cell); });
    if (free) {
        Put(entity, *free);
    } else {
        entity.Node().SetPosition(entity.Data().memoryPos);
    }
}

} // namespace TileMapEntityController

} // namespace ostrel
