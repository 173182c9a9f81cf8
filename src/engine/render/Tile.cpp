/*
 * Chooses a variant by a random number seeded from the cell's hash, so a cell keeps its choice
 * without storing it.
 */
#include "engine/render/Tile.h"

#include "engine/core/Random.h"
#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(Tile) {
    OSTREL_FIELDS(sprite, variants, color);
}

Ref<Sprite> Tile::SpriteAt(const TileMap&, GridCell cell) const {
    return variants.IsEmpty() ? sprite : variants[Random(cell.Hash()).NextBits() % variants.size()];
}

} // namespace ostrel
