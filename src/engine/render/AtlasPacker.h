#pragma once

#include "engine/core/List.h"

namespace ostrel {

/// Finds room for rectangles on pages of one size, in whatever order they come, and never moves one placed.
///
/// It keeps every largest free rectangle of each page (they may overlap) and puts a new one where it leaves the
/// least of its shorter side, so that the gaps beside tall cells and under wide ones fill up with smaller cells.
class AtlasPacker {
public:
    struct Spot {
        int page;
        int x;
        int y;
    };

    AtlasPacker(int pageSize, int mostPages);

    /// Where a rectangle of that size goes, opening a page when none has room; nothing when all pages are full.
    std::optional<Spot> Place(int width, int height);
    int PageCount() const { return pageCount; }

private:
    struct Space {
        int page;
        int x;
        int y;
        int width;
        int height;

        bool Holds(const Space& other) const;
        bool Meets(const Space& other) const;
    };

    std::optional<Spot> FindSpot(int width, int height) const;
    void Take(const Space& taken);

    int pageSize;
    int mostPages;
    int pageCount = 0;
    List<Space> free;
};

} // namespace ostrel
