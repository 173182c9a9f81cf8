#pragma once

#include "engine/render/Grid.h"
#include "engine/render/Sprite.h"

namespace ostrel {

class TileMap;

/// What a cell of a tile map holds. Its sprite stands with its pivot in the middle of the cell.
class Tile : public Asset {
    OSTREL_OBJECT(Tile, Asset)
public:
    /// May look at the eight neighbours, and is asked again when one of them changes. Null shows nothing.
    virtual Ref<Sprite> SpriteAt(const TileMap& map, GridCell cell) const;

    Ref<Sprite> sprite;
    /// With these, each cell shows one of them in place of `sprite`, always the same.
    List<Ref<Sprite>> variants;
    Color color = Color::White();
};

} // namespace ostrel
