#pragma once

#include "engine/core/Enum.h"
#include "engine/core/OrderedSet.h"
#include "engine/core/Ref.h"
#include "gamedata/Coordinates.h"

namespace ostrel {

/// An item's part in the merge that a drag is previewing.
OSTREL_ENUM(MergeState, None,
            CenterMerge,  // It is the one being dragged.
            TargetMerge,  // It is the one under that.
            NormalMerge); // It leans towards its `MergeTarget`.

/// What the drop rule, the merge rules and the searches know of an item on the map.
class IEntityData {
public:
    virtual ~IEntityData() = default;

    virtual const std::string& ItemID() const = 0;
    virtual int64_t InstanceID() const = 0;
    /// The cells that it covers, from its anchor.
    virtual const List<Vec2PosInt>& ShapeGrids() const = 0;
    /// The path cells, from the one in the middle of its anchor, that no keeper may be on when it is put down.
    virtual const List<Vec2PosInt>& PathNotGrids() const = 0;

    /// Where it is drawn now.
    virtual Vector3 WorldPos() const = 0;
    virtual void SetWorldPos(Vector3 value) = 0;
    /// Where it rests.
    virtual Vector3 MemoryPos() const = 0;

    virtual bool BeDrag() const = 0;
    virtual bool IsStatic() const = 0;
    /// It is on show in an enclosure.
    virtual bool Display() const = 0;
    virtual bool IsObstacle() const = 0;
    virtual bool BeFog() const = 0;
    virtual bool Blocked() const = 0;

    /// Its neighbours, as of their last refresh. One that has gone since reads null.
    virtual const List<Weak<IEntityData>>& AroundIEntityData() const = 0;

    virtual Vector3 MergeTarget() const = 0;
    virtual void SetMergeTarget(Vector3 value) = 0;
    virtual ostrel::MergeState MergeState() const = 0;
    virtual void SetMergeState(ostrel::MergeState value) = 0;

    /// Whether the player may pick it up or merge it.
    bool IsMovable() const { return !IsStatic() && !BeFog() && !Blocked(); }
};

using EntitySet = OrderedSet<Ref<IEntityData>>;

} // namespace ostrel
