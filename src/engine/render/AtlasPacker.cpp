/*
 * Packs by the method of maximal rectangles, with one list of free spaces shared by all pages.
 * Place asks FindSpot for the tightest space, opens a page as one whole free space when none fits,
 * and has Take cut the result out of the list. Between calls no free space holds another or
 * overlaps a placed rectangle.
 */
#include "engine/render/AtlasPacker.h"

namespace ostrel {

AtlasPacker::AtlasPacker(int pageSize, int mostPages) : pageSize(pageSize), mostPages(mostPages) {}

std::optional<AtlasPacker::Spot> AtlasPacker::Place(int width, int height) {
    if (width > pageSize || height > pageSize) {
        return {};
    }
    std::optional<Spot> spot = FindSpot(width, height);
    if (!spot) {
        if (pageCount == mostPages) {
            return {};
        }
        free.Add({pageCount, 0, 0, pageSize, pageSize});
        spot = Spot{pageCount++, 0, 0};
    }
    Take({spot->page, spot->x, spot->y, width, height});
    return spot;
}

std::optional<AtlasPacker::Spot> AtlasPacker::FindSpot(int width, int height) const {
    std::optional<Spot> best;
    std::pair<int, int> bestFit;
    for (const Space& space : free) {
        if (space.width < width || space.height < height) {
            continue;
        }
        const int across = space.width - width;
        const int down = space.height - height;
        // The smaller leftover side decides and the larger breaks ties. For 10 by 20, a space of
        // 12 by 100 leaves {2, 80} and one of 30 by 21 leaves {1, 20}, so the second wins. Of
        // equal fits the first stays.
        const std::pair<int, int> fit{std::min(across, down), std::max(across, down)};
        if (!best || fit < bestFit) {
            best = Spot{space.page, space.x, space.y};
            bestFit = fit;
        }
    }
    return best;
}

/// Cuts the taken rectangle out of every free one that it meets, keeping the largest pieces on each side.
void AtlasPacker::Take(const Space& taken) {
    List<Space> pieces;
    // The pieces may overlap each other: taking 30 by 20 at the origin of an empty page of 100
    // leaves 70 by 100 at (30, 0) and 100 by 80 at (0, 20). They are gathered aside because free
    // is being gone through here.
    free.RemoveWhere([&](const Space& space) {
        if (!space.Meets(taken)) {
            return false;
        }
        if (taken.x > space.x) {
            pieces.Add({space.page, space.x, space.y, taken.x - space.x, space.height});
        }
        if (taken.x + taken.width < space.x + space.width) {
            const int right = taken.x + taken.width;
            pieces.Add({space.page, right, space.y, space.x + space.width - right, space.height});
        }
        if (taken.y > space.y) {
            pieces.Add({space.page, space.x, space.y, space.width, taken.y - space.y});
        }
        if (taken.y + taken.height < space.y + space.height) {
            const int bottom = taken.y + taken.height;
            pieces.Add({space.page, space.x, bottom, space.width, space.y + space.height - bottom});
        }
        return true;
    });

    // Free rectangles that were already there hold none of each other, so only the new pieces can be redundant.
    for (int i = 0; i < pieces.Count(); ++i) {
        const Space& piece = pieces[i];
        const bool heldBefore = free.Any([&](const Space& space) { return space.Holds(piece); });
        bool heldByPiece = false;
        for (int j = 0; j < pieces.Count() && !heldByPiece; ++j) {
            // Of two equal pieces the first stays.
            heldByPiece = j != i && pieces[j].Holds(piece) && (j < i || !piece.Holds(pieces[j]));
        }
        // A piece held by one that is itself dropped is still covered, since holding passes on
        // from one to the next.
        if (!heldBefore && !heldByPiece) {
            free.Add(piece);
        }
    }
}

bool AtlasPacker::Space::Holds(const Space& other) const {
    return page == other.page && x <= other.x && y <= other.y && x + width >= other.x + other.width &&
           y + height >= other.y + other.height;
}

bool AtlasPacker::Space::Meets(const Space& other) const {
    // The comparisons are strict, so a space that only shares an edge with the taken one does not
    // meet it and stays whole.
    return page == other.page && x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
           other.y < y + height;
}

} // namespace ostrel
