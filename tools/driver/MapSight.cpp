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

Vector3 TakeCellCenter(Words& words) {
    const int x = words.TakeInt();
    return Map()->EntityCellCenter({x, words.TakeInt()});
}

std::optional<Rect> AreaOfCells(Words& words) {
    std::optional<Rect> area;
    while (!words.IsEmpty()) {
        if (words.Take() == "cell") {
            const Vector2 center = TakeCellCenter(words).XY();
            area = area.value_or(Rect{center, center}).Including(center);
        }
    }
    return area;
}

} // namespace

Vector2 TakeCellPoint(Words& words) {
    const Vector3 center = TakeCellCenter(words);
    return Map()->mapCamera->WorldToScreen(center);
}

void BringCellsIntoView(Words words) {
    const std::optional<Rect> area = AreaOfCells(words);
    if (!area) {
        return;
    }
    Camera& camera = *Map()->mapCamera;
    const Rect clear = Rect::Around(camera.View().Center(), camera.View().Size() * clearShare);
    if (clear.Contains(area->min) && clear.Contains(area->max)) {
        return;
    }
    camera.SetSize(camera.Size() * std::max({1.0f, area->Width() / clear.Width(), area->Height() / clear.Height()}));
    camera.Node().SetPosition(area->Center());
    Map()->UpdateCameraBounds();
}

} // namespace ostrel::driver
