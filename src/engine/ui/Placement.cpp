/*
 * Turns named anchors into parts of the unit square, aligns sizes by them, and reads and writes
 * edge distances.
 */
#include "engine/ui/Placement.h"

#include "engine/core/Reflect.h"

namespace ostrel {

Rect AnchorArea(Anchor anchor) {
    const auto index = [](Anchor of, Anchor first) { return static_cast<int>(of) - static_cast<int>(first); };
    if (anchor <= Anchor::BottomRight) {
        const int place = index(anchor, Anchor::TopLeft);
        // Relies on the enum's order, row by row from the top: Right has index 5, so x is 5 % 3 =
        // 2 and y is 2 - 1 = 1, halved to (1, 0.5).
        return Rect::FromSize(Vector2(place % 3, 2 - place / 3) / 2, {});
    }
    if (anchor <= Anchor::FillBottom) {
        return Rect::FromSize({0, 1 - index(anchor, Anchor::FillTop) / 2.0f}, {1, 0});
    }
    if (anchor <= Anchor::FillRight) {
        return Rect::FromSize({index(anchor, Anchor::FillLeft) / 2.0f, 0}, {0, 1});
    }
    return {{0, 0}, {1, 1}};
}

Rect Align(Vector2 size, const Rect& area, Anchor anchor) {
    // A size larger than the area makes the difference negative, so the overhang is shared out by
    // the same anchor.
    return Rect::FromSize(area.min + (area.Size() - size) * AnchorArea(anchor).Center(), size);
}

void Insets::ReadFrom(const Json& json, ReadContext& context) {
    if (json.IsArray() && json.AsArray().Count() == 4) {
        List<float> edges;
        ReadData(edges, json, context);
        lowerLeft = {edges[0], edges[1]};
        upperRight = {edges[2], edges[3]};
    } else {
        ReadPlain(lowerLeft, json);
        upperRight = lowerLeft;
    }
}

void Insets::WriteTo(DataWriter& writer) const {
    WriteData(List<float>{lowerLeft.x, lowerLeft.y, upperRight.x, upperRight.y}, writer);
}

} // namespace ostrel
