/*
 * Keeps tiles in square chunks and turns them into sorted pictures only when drawing needs them. A
 * changed cell marks the chunks around it stale, and drawing rebuilds just the stale ones. It then
 * merges the pictures in view from back to front or, as one layer, shows a texture into which all
 * were laid beforehand. The map's own colour is a tint given at drawing, so it is no part of the
 * pictures or the layer.
 */
#include "engine/render/TileMap.h"

#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/core/Reflect.h"
#include "engine/render/DrawList.h"
#include "engine/render/Outline.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

#include <map>

namespace ostrel {

OSTREL_REFLECT(TileMap) {
    OSTREL_FIELDS(color, asOneLayer, layerResolution);
    type.Field(
        "layout", [](TileMap& map) { return map.layout; }, &TileMap::SetLayout);
    OSTREL_READ_WRITE(Color);
}

const Grid& TileMap::GetGrid() const {
    if (!grid) {
        grid = Node().FindInParents<Grid>();
    }
    if (!grid) {
        throw InvalidOperationError("A tile map needs a grid on or above its object");
    }
    return *grid;
}

Vector3 TileMap::CellToWorld(GridCell cell) const {
    return GetGrid().CellToWorld(cell, Node());
}

Vector3 TileMap::CellCenter(GridCell cell) const {
    // The midpoint of two opposite corners is the middle on a slanted grid too.
    return (CellToWorld(cell) + CellToWorld(cell + GridCell{1, 1})) / 2;
}

GridCell TileMap::WorldToCell(Vector3 world) const {
    return GetGrid().WorldToCell(world, Node());
}

GridCell TileMap::ChunkOf(GridCell cell) {
    // Rounds down, not towards zero: with a side of 16, cell -1 falls in chunk -1, where integer
    // division would put it in chunk 0.
    return {FloorToInt(cell.x / double{chunkSide}), FloorToInt(cell.y / double{chunkSide})};
}

int TileMap::IndexInChunk(GridCell cell) {
    const GridCell first = CellOf(ChunkOf(cell), 0);
    // Row by row, the reverse of `CellOf`: with a side of 16, cell (-1, 2) lies in the chunk that
    // starts at (-16, 0), so its index is 2 * 16 + 15 = 47.
    return (cell.y - first.y) * chunkSide + (cell.x - first.x);
}

GridCell TileMap::CellOf(GridCell chunk, int index) {
    return {chunk.x * chunkSide + index % chunkSide, chunk.y * chunkSide + index / chunkSide};
}

Ref<Tile> TileMap::TileAt(GridCell cell) const {
    const Chunk* chunk = chunks.Find(ChunkOf(cell));
    return chunk ? chunk->tiles[IndexInChunk(cell)] : nullptr;
}

void TileMap::SetTile(GridCell cell, Ref<Tile> tile) {
    // Also keeps the clearing of an empty cell from making a chunk.
    if (TileAt(cell) == tile) {
        return;
    }
    chunks[ChunkOf(cell)].tiles[IndexInChunk(cell)] = std::move(tile);
    layerStale = true;
    Redraw();
    // A sprite may depend on its eight neighbours, so the chunks that hold them go stale too. The
    // diagonal ones are enough: with chunks at least two cells wide, they reach every chunk that
    // the nine cells touch, the cell's own included.
    for (const GridCell corner : {GridCell{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}) {
        if (Chunk* touched = chunks.Find(ChunkOf(cell + corner))) {
            touched->stale = true;
        }
    }
}

void TileMap::ClearTiles() {
    chunks.Clear();
    layerStale = true;
    Redraw();
}

List<GridCell> TileMap::Cells() const {
    List<GridCell> cells;
    for (const auto& [place, chunk] : chunks) {
        for (int i = 0; i < std::ssize(chunk.tiles); ++i) {
            if (chunk.tiles[i]) {
                cells.Add(CellOf(place, i));
            }
        }
    }
    return cells;
}

// Replaces all tiles. With x = -2 and y = 0, the second letter of the third row goes to cell (-1,
// 2). When a letter is unknown, the cells before it stay laid.
void TileMap::SetLayout(Layout value) {
    layout = std::move(value);
    ClearTiles();
    for (int y = 0; y < layout.rows.Count(); ++y) {
        const std::string_view row = layout.rows[y];
        for (int x = 0; x < std::ssize(row); ++x) {
            const std::string_view letter = row.substr(x, 1);
            if (letter != " " && letter != "." && !layout.legend.Contains(letter)) {
                throw DataError(Format("the legend has no \"{0}\"", letter));
            }
            SetTile({layout.x + x, layout.y + y}, layout.legend.Get(letter));
        }
    }
}

bool TileMap::Picture::IsBehind(const Picture& other) const {
    // Of equal sums the greater x lies behind: (3, 2) is drawn before (2, 3), and both before (1,
    // 1). No two cells tie, so the order is fixed.
    return std::pair(cell.x + cell.y, cell.x) > std::pair(other.cell.x + other.cell.y, other.cell.x);
}

void TileMap::Rebuild(GridCell place, Chunk& chunk) const {
    const Affine toLocal = GetGrid().CellsToLocal();
    chunk.pictures.clear();
    for (int i = 0; i < std::ssize(chunk.tiles); ++i) {
        const GridCell cell = CellOf(place, i);
        if (const Ref<Sprite> sprite = chunk.tiles[i] ? chunk.tiles[i]->SpriteAt(*this, cell) : nullptr) {
            // The bounds are about the pivot, so this puts the pivot in the middle of the cell.
            // The area may reach beyond the cell, hence the chunk's bounds are gathered from
            // areas.
            const Vector2 center = toLocal.Direction({cell.x + 0.5f, cell.y + 0.5f});
            const Rect area{center + sprite->Bounds().min, center + sprite->Bounds().max};
            chunk.bounds = chunk.pictures.empty() ? area : chunk.bounds.Including(area.min).Including(area.max);
            chunk.pictures.push_back({cell, sprite, area, chunk.tiles[i]->color});
        }
    }
    std::ranges::sort(chunk.pictures, &Picture::IsBehind);
    chunk.stale = false;
}

namespace {

/// A premultiplied pixel multiplied by a colour.
Pixel Tinted(Pixel pixel, Color color) {
    // The pixel already carries its own alpha but the colour does not, so red, green and blue take
    // `color.a` as well: half-clear white halves all four channels.
    const auto times = [](uint8_t channel, float share) { return Pixel::ToByte(channel * share / 255); };
    return {times(pixel.r, color.r * color.a), times(pixel.g, color.g * color.a), times(pixel.b, color.b * color.a),
            times(pixel.a, color.a)};
}

/// Lays a premultiplied pixel over another.
void Over(Pixel& under, Pixel over) {
    // With an alpha of 128, 100 over 200 gives 100 + (200 * 127 + 127) / 255 = 200; the 127 added
    // rounds to nearest. The sum fits a byte as long as no channel on top exceeds its alpha.
    const int keep = 255 - over.a;
    const auto mix = [keep](uint8_t top, uint8_t bottom) {
        return static_cast<uint8_t>(top + (bottom * keep + 127) / 255);
    };
    under = {mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b), mix(over.a, under.a)};
}

struct Place {
    int left;
    int bottom;
    int width;
    int height;
};

/// Lays a picture, stretched to the place and multiplied by a colour, over another.
void LayOver(Bitmap& under, const Bitmap& over, Place place, Color color) {
    const bool tinted = color != Color::White();
    std::vector<int> columns(place.width);
    for (int x = 0; x < place.width; ++x) {
        // Worked out once for all rows: 100 columns squeezed into 50 are read at 0, 2, 4 and so
        // on.
        columns[x] = x * over.Width() / place.width;
    }
    // Place and size are rounded apart, which can carry a picture a texel past the edge, so only
    // what lies inside is walked.
    const int firstX = std::max(0, -place.left);
    const int endX = std::min(place.width, under.Width() - place.left);
    for (int y = std::max(0, -place.bottom); y < place.height && place.bottom + y < under.Height(); ++y) {
        const Pixel* from = over.Pixels().data() + static_cast<size_t>(y * over.Height() / place.height) * over.Width();
        Pixel* to = under.Pixels().data() + static_cast<size_t>(place.bottom + y) * under.Width() + place.left;
        for (int x = firstX; x < endX; ++x) {
            const Pixel pixel = from[columns[x]];
            if (pixel.a != 0) {
                Over(to[x], tinted ? Tinted(pixel, color) : pixel);
            }
        }
    }
}

} // namespace

namespace {

/// The sprites of tiles painted apart for layers, shared by all maps that compose in one frame, as every cloud does
/// in the first: each is painted once, and all are let go when the next frame begins.
struct PaintedApart {
    PaintedApart() { App().Phase(FramePhase::Input).Add(&PaintedApart::Forget); }

    static void Forget() { App().Get<PaintedApart>().pictures.clear(); }

    const Bitmap& Of(const Sprite& sprite, float resolution) {
        // References into a `std::map` outlast later insertions, so a bitmap handed out holds
        // until `Forget`. An empty result is kept too, and not tried again in that frame.
        auto [place, added] = pictures.try_emplace({&sprite, resolution});
        if (added) {
            place->second = sprite.PaintApart(resolution);
        }
        return place->second;
    }

    std::map<std::pair<const Sprite*, float>, Bitmap> pictures;
};

} // namespace

/// A layer is drawn in so many bands, each only as wide as what shows in it: a cloud leaves most of its rectangle
/// clear.
constexpr int layerBandCount = 24;

void TileMap::ComposeLayer() {
    layerStale = false;
    // A map without pictures leaves it null, and `Draw` then shows nothing.
    layer = nullptr;
    std::vector<const Picture*> all;
    for (auto& [place, chunk] : chunks) {
        // The pointers taken below reach into the chunk's own list, so its rebuild must come
        // first.
        if (chunk.stale) {
            Rebuild(place, chunk);
        }
        for (const Picture& picture : chunk.pictures) {
            all.push_back(&picture);
        }
    }
    if (all.empty()) {
        return;
    }
    std::ranges::stable_sort(all, [](const Picture* a, const Picture* b) { return a->IsBehind(*b); });
    Rect area = all.front()->area;
    float density = 0;
    for (const Picture* picture : all) {
        area = area.Including(picture->area.min).Including(picture->area.max);
        // The finest sprite sets the texels to a unit. At a resolution of 0.5, sprites of 100 and
        // 50 pixels per unit give 50, and the coarser are stretched to twice their painted size.
        density = std::max(density, picture->sprite->PixelsPerUnit() * layerResolution);
    }
    Bitmap pixels(CeilToInt(area.Width() * density), CeilToInt(area.Height() * density));
    PaintedApart& painted = App().Get<PaintedApart>();
    for (const Picture* picture : all) {
        const Bitmap& source = painted.Of(*picture->sprite, layerResolution);
        // A sprite cut from a texture has no recipe to paint, so it is left out of the layer.
        if (source.IsEmpty()) {
            continue;
        }
        const int left = RoundToInt((picture->area.min.x - area.min.x) * density);
        const int bottom = RoundToInt((picture->area.min.y - area.min.y) * density);
        const int width = std::max(RoundToInt(picture->area.Width() * density), 1);
        const int height = std::max(RoundToInt(picture->area.Height() * density), 1);
        LayOver(pixels, source, {left, bottom, width, height}, picture->color);
    }
    // Rounding up made the picture a little larger than the area: 1.01 units at 50 texels take 51,
    // so the layer is 1.02 wide and its texels keep their scale.
    layerArea = Rect::FromSize(area.min, pixels.Size() / density);
    // Must come before the texture takes the pixels.
    layerBands = TightBands(pixels, layerBandCount);
    layer = New<Texture>(std::move(pixels));
}

void TileMap::Draw(DrawList& list) {
    if (asOneLayer) {
        if (layerStale) {
            ComposeLayer();
        }
        if (layer) {
            list.SetTint(color);
            list.SetTexture(layer.Get());
            for (const Rect& band : layerBands) {
                // A band is in shares of the layer, so it serves both for the corners and as
                // texture coordinates.
                list.AddQuad({layerArea.PointAt(band.min), layerArea.PointAt(band.max)}, band);
            }
        }
        return;
    }
    const Rect view = Node().ToLocal().Bounds(list.View());
    seen.clear();
    for (auto& [place, chunk] : chunks) {
        if (chunk.stale) {
            Rebuild(place, chunk);
        }
        if (!chunk.bounds.Overlaps(view)) {
            continue;
        }
        // What earlier chunks gave is in order, and so is what this one adds, since `Rebuild`
        // sorts it. The merge relies on both.
        const size_t merged = seen.size();
        for (const Picture& picture : chunk.pictures) {
            if (picture.area.Overlaps(view)) {
                seen.push_back(&picture);
            }
        }
        // Tall tiles overlap their neighbours, also those of another chunk.
        std::inplace_merge(seen.begin(), seen.begin() + merged, seen.end(),
                           [](const Picture* a, const Picture* b) { return a->IsBehind(*b); });
    }

    list.SetTint(color);
    for (const Picture* picture : seen) {
        list.AddSprite(*picture->sprite, picture->area, picture->color);
    }
}

} // namespace ostrel
