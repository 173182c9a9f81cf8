/*
 * Finds the cells an item is on and what stands around it. A refresh rebuilds the neighbour list
 * from the remembered position, then derives from it whether a neighbour is the same item, and
 * counts the joined group. Direct neighbours are recounted in the same pass, but items further out
 * in the group are not.
 */
#include "client/tilemap/OstrelTileMapEntityData.h"

#include "client/tilemap/TileMapEntityControllerEx.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/world/BagManager.h"
#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(OstrelTileMapEntityData) {
    OSTREL_READ_ONLY(ItemID, InstanceID, WorldPos, MemoryPos, IsStatic, IsObstacle, CanMerge, BeDrag, Display, BeFog,
                     Blocked, MergeState, SuperEntityShine, LinkSame, LinkSameCount);
}

Vec2PosInt OstrelTileMapEntityData::WorldPosInt() const {
    return TileMapGridRoot::Instance()->EntityCell(worldPos);
}

Vec2PosInt OstrelTileMapEntityData::MemoryPosInt() const {
    return TileMapGridRoot::Instance()->EntityCell(memoryPos);
}

void OstrelTileMapEntityData::RefreshAroundIEntityData() {
    aroundIEntityData.Clear();
    if (display) {
        return;
    }
    const Vec2PosInt anchor = MemoryPosInt();
    const OrderedSet cells(TileMapEntityControllerEx::ShapeCells(anchor, aroundGrids));
    for (const Vec2PosInt cell : TileMapGridRoot::Instance()->SortPos(anchor, cells.ToList())) {
        const Ref<IEntityData> neighbour = TileMapEntityControllerEx::EntityAt(cell);
        if (neighbour && BagManager::Instance().GetTileMapItem(neighbour->InstanceID())) {
            aroundIEntityData.Add(neighbour);
        }
    }
    SetLinkSame(aroundIEntityData.Any([&](const Weak<IEntityData>& other) { return other->ItemID() == itemID; }));

    RefreshLinkSameCount();
    // Loops over a copy, because a recount can notify listeners, and a refresh set off by one of
    // them would change the list in mid-loop.
    for (const Weak<IEntityData>& neighbour : List(aroundIEntityData)) {
        if (const auto other = Cast<OstrelTileMapEntityData>(neighbour.GetObject())) {
            other->RefreshLinkSameCount();
        }
    }
}

void OstrelTileMapEntityData::RefreshLinkSameCount() {
    // The set starts with the item itself, so an item with no equals beside it counts 1.
    EntitySet group{this};
    TileMapEntityControllerEx::FindAllAroundSame(*this, group);
    SetLinkSameCount(group.Count());
}

} // namespace ostrel
