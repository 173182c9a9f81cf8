#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Tile.h"

namespace ostrel {

/// Tiles on the cells of the `Grid` that is on or above its object, drawn from the back to the front.
/// Cells are kept in square chunks; only those in view are looked at, and their sprites are chosen once.
class TileMap : public Renderer {
    OSTREL_OBJECT(TileMap, Renderer)
public:
    TileMap() { redraws = Redraws::WhenChangedOrViewMoves; }

    /// Throws when there is none.
    const Grid& GetGrid() const;

    /// As the grid's, but from this object, which may be moved against it.
    Vector3 CellToWorld(GridCell cell) const;
    Vector3 CellCenter(GridCell cell) const;
    GridCell WorldToCell(Vector3 world) const;

    /// Null for an empty cell.
    Ref<Tile> TileAt(GridCell cell) const;
    /// Null empties the cell.
    void SetTile(GridCell cell, Ref<Tile> tile);
    void ClearTiles();
    /// Those that hold a tile.
    List<GridCell> Cells() const;

    ostrel::Color Color() const { return color; }
    void SetColor(ostrel::Color value) {
        if (std::exchange(color, value) != value) {
            Redraw();
        }
    }

    void Draw(DrawList& list) override;

    /// Drawn as one picture, put together when the tiles change, so that where tiles overlap a colour with some
    /// opacity lets what is behind through no less than elsewhere.
    bool asOneLayer = false;
    /// Of that picture, in texels to a pixel of the tiles' sprites.
    float layerResolution = 1;

private:
    static constexpr int chunkSide = 16;

    struct Picture {
        GridCell cell;
        Ref<Sprite> sprite;
        Rect area;
        ostrel::Color color;

        bool IsBehind(const Picture& other) const;
    };

    struct Chunk {
        std::array<Ref<Tile>, chunkSide * chunkSide> tiles;
        /// From the back to the front.
        std::vector<Picture> pictures;
        Rect bounds;
        bool stale = true;
    };

    /// Tiles as a file gives them: a letter a cell, the first letter of the first row being at (x, y).
    struct Layout {
        Dictionary<std::string, Ref<Tile>> legend;
        List<std::string> rows;
        int x = 0;
        int y = 0;

        OSTREL_STRUCT(legend, rows, x, y)
    };

    static GridCell ChunkOf(GridCell cell);
    static int IndexInChunk(GridCell cell);
    static GridCell CellOf(GridCell chunk, int index);

    void SetLayout(Layout value);
    void Rebuild(GridCell place, Chunk& chunk) const;
    void ComposeLayer();

    Layout layout;
    Dictionary<GridCell, Chunk> chunks;
    mutable Weak<Grid> grid;
    ostrel::Color color = Color::White();
    std::vector<const Picture*> seen;
    /// The tiles as one picture, and where it lies.
    Ref<Texture> layer;
    Rect layerArea;
    /// The parts of the layer in which something shows.
    List<Rect> layerBands;
    bool layerStale = true;
};

} // namespace ostrel
