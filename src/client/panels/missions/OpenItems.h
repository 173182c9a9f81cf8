#pragma once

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

} // namespace ostrel::OpenItems
