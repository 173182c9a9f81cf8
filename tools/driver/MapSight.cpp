/*
 * Turns cells into screen points and moves the map's camera to show them. A point holds only while
 * the camera stays as it is, so cells are brought into view before their points are taken.
 */
#include "MapSight.h"

#include "client/tilemap/TileMapGridRoot.h"

namespace ostrel::driver {

namespace {

/// The share of the view that the main menu and the scrolling at the edges leave alone.
constexpr float clearShare = 0.6f;

Ref<TileMapGridRoot> Map() {
    const Ref<TileMapGridRoot> map = TileMapGridRoot::Instance();
    if (!map) {
        throw Failure("there is no map in this scene");
    }
    return map;
}

Vec2PosInt TakeCell(Words& words) {
    const int x = words.TakeInt();
    return {x, words.TakeInt()};
}

} // namespace

Vector2 PointOfCell(Vec2PosInt cell) {
    return Map()->mapCamera->WorldToScreen(Map()->EntityCellCenter(cell));
}

Vector2 TakeCellPoint(Words& words) {
    return PointOfCell(TakeCell(words));
}

// Taken by value, so looking for cells reads through a copy and not the caller's own words.
void BringCellsIntoView(Words words) {
    List<Vec2PosInt> cells;
    while (!words.IsEmpty()) {
        if (words.Take() == "cell") {
            cells.Add(TakeCell(words));
        }
    }
    BringCellsIntoView(cells);
}

void BringCellsIntoView(const List<Vec2PosInt>& cells) {
    std::optional<Rect> area;
    for (const Vec2PosInt cell : cells) {
        const Vector2 center = Map()->EntityCellCenter(cell).XY();
        // The first cell starts a rectangle of no size; centres are measured, not whole cells.
        area = area.value_or(Rect{center, center}).Including(center);
    }
    if (!area) {
        return;
    }
    Camera& camera = *Map()->mapCamera;
    const Rect clear = Rect::Around(camera.View().Center(), camera.View().Size() * clearShare);
    if (clear.Contains(area->min) && clear.Contains(area->max)) {
        return;
    }
    // The larger ratio decides, and 1 keeps the view from shrinking: if 12 by 6 is clear, centres
    // spread over 18 by 3 give 1.5 and 0.5, so the size grows by 1.5.
    camera.SetSize(camera.Size() * std::max({1.0f, area->Width() / clear.Width(), area->Height() / clear.Height()}));
    camera.Node().SetPosition(area->Center());
    Map()->UpdateCameraBounds();
}

} // namespace ostrel::driver
