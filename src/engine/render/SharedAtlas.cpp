/*
 * Packs pictures into the pages of one texture, each in a padded cell with a chain of halved
 * copies for the smaller levels. Cells builds that chain without touching the atlas; Place finds
 * it a spot, queues one patch for each level and returns coordinates that also carry the page and
 * the kind of content, which ReadsOf takes apart again.
 */
#include "engine/render/SharedAtlas.h"

#include "engine/render/paint/BitmapFilters.h"

#include <cmath>

namespace ostrel {

namespace {

constexpr int levels = 4;
/// Cells start and end on whole texels of the smallest level, so that no level mixes two pictures.
constexpr int cellGrid = 1 << (levels - 1);
// Three halvings leave 1 of these 8 texels, so even the smallest level keeps a border.
constexpr int padding = cellGrid;

// Rounds up to a multiple of 8: a side of 10 gives (10 + 16 + 7) / 8 = 4, hence 32, with 8 texels
// before the picture and 14 after it.
int CellSide(int pictureSide) {
    return (pictureSide + 2 * padding + cellGrid - 1) / cellGrid * cellGrid;
}

/// The padding repeats the picture's edge, so that tiles and slices meet without a seam.
Bitmap MakeCell(const Bitmap& picture) {
    Bitmap cell(CellSide(picture.Width()), CellSide(picture.Height()));
    for (int y = 0; y < cell.Height(); ++y) {
        const int row = Clamp(y - padding, 0, picture.Height() - 1);
        for (int x = 0; x < cell.Width(); ++x) {
            cell.At(x, y) = picture.At(Clamp(x - padding, 0, picture.Width() - 1), row);
        }
    }
    return cell;
}

} // namespace

SharedAtlas::SharedAtlas() : Texture(PageSize, PageSize, levels), packer(PageSize, MostPages) {
    white = Rect::Around(Add(Bitmap(cellGrid, cellGrid, Pixel::Of(Color::White()))).Center(), {});
    clear = Rect::Around(Add(Bitmap(cellGrid, cellGrid)).Center(), {});
}

uint32_t SharedAtlas::ReadsOf(Vector2 uv) {
    // As Shaders/Vertex.glsl takes them apart: the half leaves room for coordinates that stray a little.
    const int page = Clamp(static_cast<int>(std::floor((uv.x + 0.5f) / CoordinateStep)), 0, MostPages - 1);
    const bool field = std::floor((uv.y + 0.5f) / CoordinateStep) > 0;
    // Page 2 sets bit 2, so the reads of several coordinates can be joined with a bitwise or.
    return (1u << page) | (field ? FieldRead : 0);
}

Rect SharedAtlas::Add(const Bitmap& picture, Content content) {
    return Place(Cells(picture), picture.Size(), content);
}

List<Bitmap> SharedAtlas::Cells(const Bitmap& picture) {
    if (picture.IsEmpty() || std::max(picture.Width(), picture.Height()) > LargestPicture) {
        throw ArgumentError(
            Format("A picture of {0} by {1} does not fit the atlas", picture.Width(), picture.Height()));
    }
    List<Bitmap> cells{MakeCell(picture)};
    while (cells.Count() < levels) {
        cells.Add(Halved(cells.Last()));
    }
    return cells;
}

Rect SharedAtlas::Place(List<Bitmap> cells, Vector2 pictureSize, Content content) {
    const std::optional<AtlasPacker::Spot> spot = packer.Place(cells.First().Width(), cells.First().Height());
    if (!spot) {
        // Thrown before any patch is queued.
        throw ArgumentError(Format("The atlas has no room for a picture {0} by {1}", RoundToInt(pictureSize.x),
                                   RoundToInt(pictureSize.y)));
    }
    pageCount = packer.PageCount();
    for (int level = 0; level < cells.Count(); ++level) {
        // Each level halves the spot: x 24 becomes 12, 6 and 3.
        patches.Add({std::move(cells[level]), spot->x >> level, spot->y >> level, spot->page, level});
    }

    const Vector2 marks = Vector2(spot->page, content == Content::DistanceField ? 1 : 0) * CoordinateStep;
    // Starts past the padding and spans the picture alone, so the cell's border stays outside the
    // rectangle.
    return Rect::FromSize(marks + Vector2(spot->x + padding, spot->y + padding) / PageSize, pictureSize / PageSize);
}

} // namespace ostrel
