#pragma once

#include "client/tilemap/IEntityData.h"
#include "client/tilemap/TileMapEntityInteractionResult.h"
#include "engine/core/Callback.h"

namespace ostrel {

class TileMapEntity;

/// The drop rule's answer.
struct DropInteraction {
    TileMapEntityInteractionResult result = TileMapEntityInteractionResult::None;
    /// The other items under the dragged one's shape; empty when the ground itself decides.
    EntitySet fillItems{};
    /// These two are set for `Display` alone.
    std::string displayZone{};
    int block = -1;
};

/// What a merge would make and use up. Both sets hold instance IDs.
struct MergeOutcome {
    int results = 0;
    /// The two sets together.
    int totalCount = 0;
    OrderedSet<int64_t> consume;
    OrderedSet<int64_t> remain;
};

/// How a search for room departs from what the map holds now: `NearestEmpty(cell, 0, {.fill = promised})`.
struct SearchCells {
    /// Count as free, even if they are also in `fill`: those that a moving item is about to leave.
    List<Vec2PosInt> fillNot{};
    /// Count as taken: those already promised to another item.
    List<Vec2PosInt> fill{};
    /// Are never the answer, though a shape may cover them.
    List<Vec2PosInt> filter{};
};

/// The rules of the board: what a drop means, what merges with what, and where there is room. They change nothing.
namespace TileMapEntityControllerEx {

using Shape = List<Vec2PosInt>;

// The drop rule: DropRule.cpp

/// For the item's anchor on this cell.
DropInteraction TryInteractionEx(const IEntityData& entity, Vec2PosInt pos);
DropInteraction TryInteractionEx(const IEntityData& entity, Vector3 worldPos);
DropInteraction TryInteractionEx(const IEntityData& entity, Vector2 screenPos);
/// The same for an entity that lives on the client alone: LocalTileMapEntity.cpp.
TileMapEntityInteractionResult LocalTryInteractionEx(const TileMapEntity& dragged, Vec2PosInt pos,
                                                     List<Ref<TileMapEntity>>& fillItems);

// Groups of equal items: MergeGroups.cpp

/// Of the group that the drop would join, less the instances that `filter` (if any) refuses. Wildcards are the first
/// to be left over. With `isDragEnd` a merge is reported to the analytics.
MergeOutcome MergeResult(IEntityData& dragEntity, IEntityData& targetEntity, const Callback<bool(int64_t)>& filter,
                         bool isDragEnd);
/// Adds the movable items of this ID that are joined to the target. Those in `findFilter` are added but not passed.
void FindAllAroundCanMergeEx(const IEntityData& targetEntity, std::string_view canMergeID, EntitySet& found,
                             const EntitySet& findFilter = {});
/// The same for every item like the target, movable and mergeable or not.
void FindAllAroundSame(const IEntityData& targetEntity, EntitySet& found, const EntitySet& findFilter = {});
/// The largest group of two or more.
EntitySet FindMaxAroundSame(std::string_view targetItemID, bool skipBefog, bool skipBlocked);
/// The middle of the largest such group on open ground.
std::optional<Vec2PosInt> MaxAroundSameCenter(std::string_view targetItemID);

// Searches for room: FreeCells.cpp. They begin `startRange` steps from the origin, which for an item is the cell where
// it rests. Those with a count give fewer cells when the map is full.

std::optional<Vec2PosInt> NearestEmpty(Vec2PosInt origin, int startRange, const SearchCells& cells = {});
std::optional<Vec2PosInt> NearestEmpty(const IEntityData& entity, int startRange, const SearchCells& cells = {});
List<Vec2PosInt> NearestEmpty(Vec2PosInt origin, int startRange, int count, SearchCells cells = {});
List<Vec2PosInt> NearestEmpty(const IEntityData& entity, int startRange, int count, SearchCells cells = {});

/// These give anchors.
std::optional<Vec2PosInt> NearestEmptyShape(Vec2PosInt origin, const Shape& shape, int startRange,
                                            const SearchCells& cells = {});
/// No anchor lies on an earlier placement, but the rest of the shape may.
List<Vec2PosInt> NearestEmptyShape(Vec2PosInt origin, const Shape& shape, int startRange, int count,
                                   SearchCells cells = {});
/// With `selfEmpty` the item's own cells count as free. Without `memoryPos` the origin is where it is drawn.
std::optional<Vec2PosInt> NearestEmptyShape(const IEntityData& entity, int startRange, bool selfEmpty, bool memoryPos,
                                            const List<Vec2PosInt>& filter = {});
/// A place that is free but for items that can be pushed aside.
std::optional<Vec2PosInt> NearestCanShovePutShape(Vec2PosInt origin, const Shape& shape, int startRange,
                                                  const SearchCells& cells = {});
std::optional<Vec2PosInt> NearestObstacle(const IEntityData& entity, int startRange);

/// An item of one cell put here would stand behind a building's picture, out of sight and out of reach of the
/// pointer. The searches for room pass over such cells, and a drop there is refused like one on closed ground.
bool IsHiddenByBuilding(Vec2PosInt cell);
/// An item of one cell here stands behind the picture of another item, a tall one or a building, in front of it.
bool IsHiddenByItems(Vec2PosInt cell);

/// The cells that a shape covers from this anchor.
List<Vec2PosInt> ShapeCells(Vec2PosInt anchor, const Shape& shape);
/// Null for an empty cell.
Ref<IEntityData> EntityAt(Vec2PosInt cell);

} // namespace TileMapEntityControllerEx

} // namespace ostrel
