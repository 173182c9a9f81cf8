/*
 * Registers the fields of the game's tiles and picks a ChildRuleTile's sprite by testing its rules
 * against the tiles around it.
 */
#include "client/tilemap/Tiles.h"

#include "engine/core/Reflect.h"
#include "engine/render/TileMap.h"

namespace ostrel {

OSTREL_REFLECT(BoolValueTile) {
    OSTREL_FIELDS(boolValue);
}

OSTREL_REFLECT(PassableTile) {
    OSTREL_FIELDS(passable);
}

OSTREL_REFLECT(ChildRuleTile) {
    OSTREL_FIELDS(rules, baseTile);
}

Ref<Sprite> ChildRuleTile::SpriteAt(const TileMap& map, GridCell cell) const {
    const auto holds = [&](const Condition& condition) {
        const Vec2PosInt offset = TileMapExtension::OffsetOf(condition.side).value_or(Vec2PosInt::Zero);
        return RuleMatch(condition.neighbor, map.TileAt(cell + GridCell{offset.x, offset.y}).Get());
    };
    // The first rule that holds wins, so narrow rules must stand before broad ones.
    for (const Rule& rule : rules) {
        if (rule.conditions.All(holds)) {
            return rule.sprite;
        }
    }
    return Base::SpriteAt(map, cell);
}

bool ChildRuleTile::RuleMatch(Neighbor neighbor, const Tile* tile) const {
    if (neighbor == Neighbor::NotThis) {
        return tile != this;
    }
    if (!tile || tile == this) {
        return tile == this;
    }
    // A variant V of B matches from both sides: B finds itself as V's base, and V, seeing that B
    // has no base, compares its own.
    const Ref<const ChildRuleTile> other = Cast<ChildRuleTile>(tile);
    return other && other->baseTile ? other->baseTile == this : baseTile == tile;
}

} // namespace ostrel
