#include "client/tilemap/CustomSortManager.h"

#include "client/tilemap/OstrelTileMapEntity.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "engine/core/Reflect.h"

namespace ostrel {

namespace {

constexpr float depthBehindKeepers = 0.2f;
constexpr float depthBetweenKeepers = 1.1f;
constexpr float depthInFrontOfKeeper = 0.4f;

bool HasDepthNode(const Weak<OstrelTileMapEntity>& entity) {
    return entity && entity->sortZTarget;
}

float HeightOf(const OstrelTileMapEntity& entity) {
    return entity.sortZTarget->Position().y;
}

void SetDepth(const OstrelTileMapEntity& entity, float depth) {
    entity.sortZTarget->SetLocalPosition({entity.sortZTarget->LocalPosition().XY(), depth});
}

/// The active entities below the object, in tree order. An entity holds no other, so its figure is not searched: on
/// a crowded map that is most of the objects.
void AddEntitiesBelow(const SceneObject& node, List<Ref<OstrelTileMapEntity>>& found) {
    for (const Ref<SceneObject>& child : node.Children()) {
        if (!child->Active()) {
            continue;
        }
        if (Ref<OstrelTileMapEntity> entity = child->Find<OstrelTileMapEntity>()) {
            found.Add(std::move(entity));
        } else {
            AddEntitiesBelow(*child, found);
        }
    }
}

} // namespace

OSTREL_REFLECT(CustomSortManager) {
    OSTREL_FIELDS(row, checkRange);
}

void CustomSortManager::OnStart() {
    entities = List<Weak<OstrelTileMapEntity>>::Filled(row * row);
    Collect();
    initialized = true;
}

void CustomSortManager::OnChildrenChanged() {
    collectPending = initialized;
}

Weak<OstrelTileMapEntity>* CustomSortManager::SlotOf(Vec2PosInt cell) {
    const int index = cell.x + row * (row / 2 + cell.y);
    return index >= 0 && index < entities.Count() ? &entities[index] : nullptr;
}

void CustomSortManager::Collect() {
    hummans.Clear();
    List<Ref<OstrelTileMapEntity>> found;
    AddEntitiesBelow(Node(), found);
    for (const Ref<OstrelTileMapEntity>& entity : found) {
        const OstrelTileMapEntityData& data = *entity->TileMapEntityData();
        for (const Vec2PosInt offset : data.ShapeGrids()) {
            if (Weak<OstrelTileMapEntity>* slot = SlotOf(data.WorldPosInt() + offset)) {
                *slot = entity;
            }
        }
        if (entity->humman) {
            hummans.Add(entity);
        }
    }
}

void CustomSortManager::OnUpdate() {
    if (collectPending) {
        collectPending = false;
        Collect();
    }
    // Only what is no longer pulled forward goes back, so that what stays in front is not moved twice a frame.
    const List<Weak<OstrelTileMapEntity>> pulledBefore = std::exchange(tempList, {});
    List<Weak<OstrelTileMapEntity>> keepers = hummans.Where(HasDepthNode);
    keepers.SortBy([](const Weak<OstrelTileMapEntity>& keeper) { return -HeightOf(*keeper); });
    float depth = depthBehindKeepers;
    for (const Weak<OstrelTileMapEntity>& keeper : keepers) {
        depth -= depthBetweenKeepers;
        // One on ground that a cloud hides, or under the puffs in front of it, walks behind the cloud as a visitor
        // does; what it pulls forward stays in front of the cloud all the same.
        const bool covered = TileMapGridRoot::Instance()->UnderACloud(keeper->sortZTarget->Position());
        SetDepth(*keeper, depth + (covered ? foggedDepth : 0));
        PullForwardAround(*keeper, depth);
    }
    for (const Weak<OstrelTileMapEntity>& entity : pulledBefore) {
        if (HasDepthNode(entity) && !tempList.Contains(entity)) {
            SetDepth(*entity, 0);
        }
    }
}

void CustomSortManager::PullForwardAround(const OstrelTileMapEntity& keeper, float keeperDepth) {
    const Vec2PosInt center = TileMapGridRoot::Instance()->EntityCell(keeper.sortZTarget->Position());
    for (int y = -checkRange; y < checkRange; ++y) {
        for (int x = -checkRange; x < checkRange; ++x) {
            const Weak<OstrelTileMapEntity>* slot = SlotOf(center + Vec2PosInt(x, y));
            if (!slot || !HasDepthNode(*slot)) {
                continue;
            }
            const OstrelTileMapEntity& item = **slot;
            if (!item.humman && HeightOf(keeper) > HeightOf(item) + item.sortYOffset) {
                tempList.Add(*slot);
                SetDepth(item, keeperDepth - depthInFrontOfKeeper);
            }
        }
    }
}

} // namespace ostrel
