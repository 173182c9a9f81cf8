/*
 * Fills atlas pages with cells of mixed sizes and checks that they lie apart, inside their page
 * and densely enough. Fill feeds the packer until a share of one page's area has been asked for or
 * the packer refuses, and the tests then examine the spots it gave. The second argument of the
 * packer limits its pages.
 */
#include "engine/render/AtlasPacker.h"

#include <gmock/gmock.h>
#include <random>

namespace ostrel {
namespace {

constexpr int page = 2048;

struct Cell {
    AtlasPacker::Spot spot;
    int width;
    int height;
};

// Cells that only share an edge do not overlap, as the far edge is not part of a cell.
bool Overlap(const Cell& a, const Cell& b) {
    return a.spot.page == b.spot.page && a.spot.x < b.spot.x + b.width && b.spot.x < a.spot.x + a.width &&
           a.spot.y < b.spot.y + b.height && b.spot.y < a.spot.y + a.height;
}

void ExpectApartAndInside(const List<Cell>& cells) {
    for (int i = 0; i < cells.Count(); ++i) {
        const Cell& cell = cells[i];
        EXPECT_TRUE(cell.spot.x >= 0 && cell.spot.y >= 0 && cell.spot.x + cell.width <= page &&
                    cell.spot.y + cell.height <= page)
            << "cell " << i << " leaves its page";
        for (int j = 0; j < i; ++j) {
            EXPECT_FALSE(Overlap(cell, cells[j])) << "cells " << j << " and " << i << " overlap";
        }
    }
}

/// Cells of every height from 16 to 248 in a random order, a multiple of 8 on each side as the atlas makes them.
List<Cell> Fill(AtlasPacker& packer, double share) {
    // Starts from the default seed, so each run packs the same sizes in the same order.
    std::minstd_rand random;
    List<Cell> cells;
    double area = 0;
    for (;;) {
        const int width = 8 * (2 + random() % 30);
        const int height = 8 * (2 + random() % 30);
        area += width * height;
        // Counts the cell that is about to be placed, so the cells returned never go over the
        // share.
        if (area > share * page * page) {
            return cells;
        }
        const std::optional<AtlasPacker::Spot> spot = packer.Place(width, height);
        if (!spot) {
            return cells;
        }
        cells.Add({*spot, width, height});
    }
}

TEST(AtlasPackerTest, MixedHeightsInAnyOrderFillAPage) {
    // Rows of one height each needed a second page for these.
    AtlasPacker packer(page, 8);
    const List<Cell> cells = Fill(packer, 0.85);
    EXPECT_EQ(packer.PageCount(), 1);
    EXPECT_GT(cells.Count(), 150);
    ExpectApartAndInside(cells);
    for (const Cell& cell : cells) {
        EXPECT_TRUE(cell.spot.x % 8 == 0 && cell.spot.y % 8 == 0) << "a cell off the grid of the smallest size";
    }
}

TEST(AtlasPackerTest, FullPagesRefuseWithoutOpeningMore) {
    AtlasPacker packer(page, 3);
    // Wider than a page, so it can fit nowhere and must not cost an empty page.
    EXPECT_FALSE(packer.Place(page + 8, 8));
    EXPECT_EQ(packer.PageCount(), 0);

    // Asks for four pages' worth where three are allowed, so it ends with a refusal and leaves the
    // pages as full as they get.
    const List<Cell> cells = Fill(packer, 4);
    EXPECT_EQ(packer.PageCount(), 3);
    EXPECT_GT(cells.Count(), 3 * 150);
    ExpectApartAndInside(cells);

    EXPECT_FALSE(packer.Place(page, page));
    EXPECT_TRUE(packer.Place(8, 8)) << "a small cell still finds a gap";
}

} // namespace
} // namespace ostrel
