/*
 * Fits layouts to the device: panels follow the safe area whenever it changes, and a canvas gets
 * its match once at the start.
 */
#include "client/presentation/widgets/ScreenFitting.h"

#include "engine/core/Reflect.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRect.h"

namespace ostrel {

OSTREL_REFLECT(SetCanvasBounds) {
    OSTREL_FIELDS(panels);
}

void SetCanvasBounds::OnUpdate() {
    if (const Rect area = Screen::Instance().SafeArea(); area != lastSafeArea) {
        ApplySafeArea(area);
    }
}

void SetCanvasBounds::ApplySafeArea(const Rect& area) {
    const Vector2 screen = Screen::Instance().Size();
    // Turns pixels into anchor fractions: on a screen 1000 wide, an area from 50 to 950 gives 0.05
    // and 0.95.
    const Vector2 perPixel(1 / screen.x, 1 / screen.y);
    for (const Weak<LayoutRect>& panel : panels) {
        panel->SetAnchorMin(area.min * perPixel);
        panel->SetAnchorMax(area.max * perPixel);
    }
    lastSafeArea = area;
}

OSTREL_REFLECT(CanvasResolutionSolver) {
    OSTREL_FIELDS(canvas);
}

void CanvasResolutionSolver::OnStart() {
    canvas->SetMatch(0);
}

} // namespace ostrel
