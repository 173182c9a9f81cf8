#pragma once

#include "client/tilemap/IEntityData.h"
#include "client/tilemap/TileMapEntityInteractionResult.h"
#include "client/tilemap/TileMapItemReceiver.h"
#include "engine/core/Reflect.h"

namespace ostrel {

/// What an entity that lives on the client alone knows of itself. Nothing notifies.
struct LocalTileMapEntityData final : IEntityData {
    std::string itemID;
    int64_t instanceID = 0;
    List<Vec2PosInt> shapeGrids{Vec2PosInt(0, 0)};
    List<Vec2PosInt> pathNotGrids{Vec2PosInt(0, 0)};
    Vector3 worldPos;
    Vector3 memoryPos;
    bool beDrag = false;
    bool isStatic = false;
    bool isObstacle = false;
    bool beFog = false;
    bool blocked = false;
    Vector3 mergeTarget;
    ostrel::MergeState mergeState = ostrel::MergeState::None;
    /// Applied when the entity starts.
    TileMapEntityInteractionResult initInteractionEvent = TileMapEntityInteractionResult::None;
    /// Its cell is in the entity layer.
    bool _setPosProperty = false;
    OSTREL_STRUCT(itemID, instanceID, shapeGrids, pathNotGrids, isStatic, isObstacle, beFog, blocked,
                  initInteractionEvent)

    Vec2PosInt WorldPosInt() const;
    Vec2PosInt MemoryPosInt() const;

    const std::string& ItemID() const override { return itemID; }
    int64_t InstanceID() const override { return instanceID; }
    const List<Vec2PosInt>& ShapeGrids() const override { return shapeGrids; }
    const List<Vec2PosInt>& PathNotGrids() const override { return pathNotGrids; }
    Vector3 WorldPos() const override { return worldPos; }
    void SetWorldPos(Vector3 value) override { worldPos = value; }
    Vector3 MemoryPos() const override { return memoryPos; }
    bool BeDrag() const override { return beDrag; }
    bool IsStatic() const override { return isStatic; }
    bool Display() const override { return false; }
    bool IsObstacle() const override { return isObstacle; }
    bool BeFog() const override { return beFog; }
    bool Blocked() const override { return blocked; }
    /// Local entities are never found on a cell, so they have no neighbours.
    const List<Weak<IEntityData>>& AroundIEntityData() const override { return around; }
    Vector3 MergeTarget() const override { return mergeTarget; }
    void SetMergeTarget(Vector3 value) override { mergeTarget = value; }
    ostrel::MergeState MergeState() const override { return mergeState; }
    void SetMergeState(ostrel::MergeState value) override { mergeState = value; }

private:
    List<Weak<IEntityData>> around;
};

/// Base of the entities that a scene places on the map without the server: they can be dragged, dropped by the
/// board's rules and tapped, and take a cell of the entity layer while they rest.
class TileMapEntity : public TileMapItemReceiver {
    OSTREL_OBJECT(TileMapEntity, TileMapItemReceiver)
public:
    LocalTileMapEntityData& Data() { return tileMapEntityData; }
    const LocalTileMapEntityData& Data() const { return tileMapEntityData; }

    virtual bool CanMerge(const TileMapEntity& other) const = 0;
    virtual void OnClick() = 0;

    void OnInteractionEvent(TileMapEntityInteractionResult result);
    void SetPosProperty();
    void RemovePosProperty();

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;

protected:
    virtual void OnEntityStart() {}
    virtual void OnEntityUpdate() {}

    LocalTileMapEntityData tileMapEntityData;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override { OnInteractionEvent(TileMapEntityInteractionResult::Hang); }
};

/// Drops local entities by the board's rules.
namespace TileMapEntityController {

void TryInteraction(TileMapEntity& entity, Vector2 screenPos);
void TryInteraction(TileMapEntity& entity, Vector3 worldPos);
void TryInteraction(TileMapEntity& entity, Vec2PosInt pos);
/// The local entity on a cell. None is ever found: local entities do not meet.
Ref<TileMapEntity> GetTileMapEntity(Vec2PosInt pos);
void Put(TileMapEntity& entity, Vec2PosInt pos);
/// The nearest cell from this one that has no local entity; back to where it rested when there is none.
void PutNearestEmpty(TileMapEntity& entity, Vec2PosInt pos);

} // namespace TileMapEntityController

} // namespace ostrel
