/*
 * Keeps a rectangle with y down as the window's true place, and writes it to the layout on each
 * change, drags included.
 */
#include "client/presentation/diagnostics/DebugWindow.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(DebugWindow) {
    OSTREL_FIELDS(windowID, windowRect);
    OSTREL_READ_WRITE(WindowRect);
}

void DebugWindow::SetWindowRect(Rect value) {
    windowRect = value;
    // The layout's y points up, so a top left corner at (10, 10) is anchored at (10, -10).
    Rectangle().SetAnchoredPosition({value.min.x, -value.min.y});
    Rectangle().SetSize(value.Size());
}

void DebugWindow::OnDrag(PointerEvent& event) {
    const LayoutRect& rect = Rectangle();
    // Converting both ends of the movement turns screen pixels into the layout's own units.
    const Vector2 moved = rect.ScreenToLocal(event.position) - rect.ScreenToLocal(event.position - event.delta);
    SetWindowRect(Rect::FromSize(windowRect.min + Vector2(moved.x, -moved.y), windowRect.Size()));
}

} // namespace ostrel
