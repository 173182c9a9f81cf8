#pragma once

#include "client/tilemap/IEntityData.h"
#include "framework/binding/BindableObject.h"

namespace ostrel {

class DataContext;
class SceneObject;

/// What the map knows of one item. Its view holds it, and its model fills it before the view starts.
/// Only the flags notify: the positions change in every frame of a drag.
class OstrelTileMapEntityData final : public BindableObject, public IEntityData {
    OSTREL_OBJECT(OstrelTileMapEntityData, BindableObject)
public:
    const std::string& ItemID() const override { return itemID; }
    void SetItemID(std::string value) { itemID = std::move(value); }
    int64_t InstanceID() const override { return instanceID; }
    void SetInstanceID(int64_t value) { instanceID = value; }

    const List<Vec2PosInt>& ShapeGrids() const override { return shapeGrids; }
    void SetShapeGrids(List<Vec2PosInt> value) { shapeGrids = std::move(value); }
    /// Where its neighbours are, from its anchor.
    const List<Vec2PosInt>& AroundGrids() const { return aroundGrids; }
    void SetAroundGrids(List<Vec2PosInt> value) { aroundGrids = std::move(value); }
    const List<Vec2PosInt>& PathNotGrids() const override { return pathNotGrids; }
    void SetPathNotGrids(List<Vec2PosInt> value) { pathNotGrids = std::move(value); }

    Vector3 WorldPos() const override { return worldPos; }
    void SetWorldPos(Vector3 value) override { worldPos = value; }
    Vec2PosInt WorldPosInt() const;
    Vector3 MemoryPos() const override { return memoryPos; }
    void SetMemoryPos(Vector3 value) { memoryPos = value; }
    Vec2PosInt MemoryPosInt() const;

    bool IsStatic() const override { return isStatic; }
    void SetIsStatic(bool value) { isStatic = value; }
    bool IsObstacle() const override { return isObstacle; }
    void SetIsObstacle(bool value) { isObstacle = value; }
    /// It has a next level.
    bool CanMerge() const { return canMerge; }
    void SetCanMerge(bool value) { canMerge = value; }

    bool BeDrag() const override { return beDrag; }
    void SetBeDrag(bool value) { SetProperty(beDrag, value, "BeDrag"); }
    bool Display() const override { return display; }
    void SetDisplay(bool value) { SetProperty(display, value, "Display"); }
    bool BeFog() const override { return beFog; }
    void SetBeFog(bool value) { SetProperty(beFog, value, "BeFog"); }
    bool Blocked() const override { return blocked; }
    void SetBlocked(bool value) { SetProperty(blocked, value, "Blocked"); }

    Vector3 MergeTarget() const override { return mergeTarget; }
    void SetMergeTarget(Vector3 value) override { mergeTarget = value; }
    ostrel::MergeState MergeState() const override { return mergeState; }
    void SetMergeState(ostrel::MergeState value) override { SetProperty(mergeState, value, "MergeState"); }
    /// It is pointed out while the wildcard is dragged.
    bool SuperEntityShine() const { return superEntityShine; }
    void SetSuperEntityShine(bool value) { SetProperty(superEntityShine, value, "SuperEntityShine"); }

    /// A neighbour is the same item.
    bool LinkSame() const { return linkSame; }
    void SetLinkSame(bool value) { SetProperty(linkSame, value, "LinkSame"); }
    /// The size of its group of equal items, itself included.
    int LinkSameCount() const { return linkSameCount; }
    void SetLinkSameCount(int value) { SetProperty(linkSameCount, value, "LinkSameCount"); }

    const List<Weak<IEntityData>>& AroundIEntityData() const override { return aroundIEntityData; }
    /// Finds its neighbours anew, and recounts its group and theirs.
    void RefreshAroundIEntityData();
    void RefreshLinkSameCount();

    /// What is moved.
    Weak<SceneObject> root;
    Weak<DataContext> dataContext;
    /// The cell of its shape by which it is held.
    Vec2PosInt beDragGrid;

private:
    std::string itemID;
    int64_t instanceID = 0;
    List<Vec2PosInt> shapeGrids{Vec2PosInt::Zero};
    List<Vec2PosInt> aroundGrids = Vec2PosIntEx::Around4PosInt(Vec2PosInt::Zero);
    List<Vec2PosInt> pathNotGrids{Vec2PosInt::Zero};
    List<Weak<IEntityData>> aroundIEntityData;

    Vector3 worldPos;
    Vector3 memoryPos;
    Vector3 mergeTarget;
    ostrel::MergeState mergeState = ostrel::MergeState::None;
    int linkSameCount = 0;

    bool isStatic = false;
    bool isObstacle = false;
    bool canMerge = false;
    bool beDrag = false;
    bool display = false;
    bool beFog = false;
    bool blocked = false;
    bool superEntityShine = false;
    bool linkSame = false;
};

} // namespace ostrel
