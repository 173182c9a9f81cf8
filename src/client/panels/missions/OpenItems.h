#pragma once

#include "client/tilemap/OstrelTileMapEntityData.h"
#include "client/tilemap/TileMapEntityControllerEx.h"
#include "client/world/BagManager.h"
#include "client/world/items/TileMapItemModel.h"

/// Searches among the map items that the player can reach, in the mirror's order. They give null for none.
namespace ostrel::OpenItems {

inline bool IsOpen(const TileMapItemModel& item) {
    return !item.BeFog() && !item.Blocked();
}

template <class Model, class Test>
Ref<TileMapItemModel> First(const Ref<BagManager::Models<Model>>& kind, Test test) {
    return kind->Items().FirstWhere([&](const Ref<Model>& item) { return IsOpen(*item) && test(*item); });
}

template <class Model>
Ref<TileMapItemModel> First(const Ref<BagManager::Models<Model>>& kind) {
    return First(kind, [](const Model&) { return true; });
}

/// Of any kind.
template <class Test>
Ref<TileMapItemModel> FirstWhere(Test test) {
    for (const auto& [id, item] : *BagManager::Instance().TileMapItemModels()) {
        if (IsOpen(*item) && test(*item)) {
            return item;
        }
    }
    return nullptr;
}

/// Not behind the picture of an item in front of it, so that a hand that points at it points at what the player sees.
inline bool IsInSight(const TileMapItemModel& item) {
    const Ref<OstrelTileMapEntityData>& entity = item.EntityData();
    return !entity || entity->ShapeGrids().Count() > 1 || !TileMapEntityControllerEx::IsHiddenByItems(item.TilePos());
}

/// The first in sight, or else the first: what a lead points at.
template <class Test>
Ref<TileMapItemModel> FirstInSightWhere(Test test) {
    const Ref<TileMapItemModel> seen =
        FirstWhere([&](const TileMapItemModel& item) { return test(item) && IsInSight(item); });
    return seen ? seen : FirstWhere(test);
}

template <class Model, class Test>
Ref<TileMapItemModel> FirstInSight(const Ref<BagManager::Models<Model>>& kind, Test test) {
    const Ref<TileMapItemModel> seen = First(kind, [&](const Model& item) { return test(item) && IsInSight(item); });
    return seen ? seen : First(kind, test);
}

} // namespace ostrel::OpenItems
