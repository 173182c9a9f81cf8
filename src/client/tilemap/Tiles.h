#pragma once

#include "client/tilemap/TileMapAround.h"
#include "engine/render/Tile.h"

// The game's own kinds of tile.

namespace ostrel {

/// Says whether its cell takes items, or walkers. Its name is the ID of the area.
class BoolValueTile final : public Tile {
    OSTREL_OBJECT(BoolValueTile, Tile)
public:
    bool boolValue = false;
};

/// Says from which sides its cell may be entered.
class PassableTile final : public Tile {
    OSTREL_OBJECT(PassableTile, Tile)
public:
    bool Passable(TileMapAroundBlock tileMapAroundDir) const { return HasFlag(passable, tileMapAroundDir); }

    TileMapAroundBlock passable{};
};

/// Picks its look from its neighbours. It and its variants join up as one kind of ground.
class ChildRuleTile final : public Tile {
    OSTREL_OBJECT(ChildRuleTile, Tile)
public:
    OSTREL_NESTED_ENUM(Neighbor, This = 1, NotThis = 2);

    struct Condition {
        TileMapAroundBlock side = TileMapAroundBlock::Up;
        Neighbor neighbor = Neighbor::This;
        OSTREL_STRUCT(side, neighbor)
    };

    struct Rule {
        List<Condition> conditions;
        Ref<Sprite> sprite;
        OSTREL_STRUCT(conditions, sprite)
    };

    /// That of the first rule that holds, or else its own.
    Ref<Sprite> SpriteAt(const TileMap& map, GridCell cell) const override;
    bool RuleMatch(Neighbor neighbor, const Tile* tile) const;

    List<Rule> rules;
    /// What it is a variant of, if anything.
    Ref<ChildRuleTile> baseTile;
};

} // namespace ostrel
