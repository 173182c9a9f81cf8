#pragma once

#include "gamedata/Coordinates.h"
#include "gamedata/rows/MapLayoutRows.h"
#include "server/link/Messages.h"
#include "server/rules/common/MapEntity.h"
#include "server/state/InventoryMessage.h"
#include "server/state/StateMessage.h"
#include "server/state/records/PlayerMessage.h"

#include <functional>

namespace ostrel {

/// What a client knows of the game: its copies of the three documents.
struct Documents {
    Ref<PlayerMessage> player;
    Ref<InventoryMessage> inventory;
    Ref<StateMessage> state;
};

/// The map as the client would show it at one moment: what can be touched, and where there is room.
class Grounds {
public:
    /// Cells that `canStand` refuses count as taken.
    explicit Grounds(const Documents& documents, const std::function<bool(Vec2PosInt)>& canStand = {});

    /// What is on open ground. Animals on show and keepers out walking are not.
    const List<MapEntity>& Items() const { return items; }
    /// Those of a kind that can be dragged.
    List<MapEntity> Loose(const std::string& itemID) const { return loose.Get(itemID); }
    List<std::string> LooseKinds() const { return loose.Keys(); }
    /// Null where nothing stands.
    const MapEntity* At(Vec2PosInt cell) const { return occupants.Find(cell); }

    bool IsFogged(Vec2PosInt cell) const { return fogged.Contains(cell); }
    bool IsFree(Vec2PosInt cell) const { return free.Contains(cell); }
    int FreeCount() const { return free.Count(); }
    /// Up to `count` cells, nearest first, from the free ones and `vacated`.
    CellSet FreeNear(Vec2PosInt center, int count, List<Vec2PosInt> vacated = {}) const;
    /// The loose items of its kind that are joined to this one side by side, itself first.
    List<MapEntity> GroupOf(const MapEntity& start) const;

private:
    OrderedSet<Vec2PosInt> StillClosed(const ZooMapItemData& map) const;

    OrderedSet<Vec2PosInt> fogged;
    OrderedSet<Vec2PosInt> free;
    List<MapEntity> items;
    Dictionary<std::string, List<MapEntity>> loose;
    Dictionary<Vec2PosInt, MapEntity> occupants;
};

} // namespace ostrel
