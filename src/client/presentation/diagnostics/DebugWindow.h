#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/ui/Widget.h"

namespace ostrel {

/// A developer's window that can be dragged about its canvas.
class DebugWindow : public Widget, public IDragHandler {
    OSTREL_OBJECT(DebugWindow, Widget)
public:
    explicit DebugWindow(Vector2 size = {500, 500}) : windowRect(Rect::FromSize({10, 10}, size)) {}

    /// From the parent's top left corner, with y down.
    Rect WindowRect() const { return windowRect; }
    void SetWindowRect(Rect value);

    void OnDrag(PointerEvent& event) override;

protected:
    void OnStart() override { SetWindowRect(windowRect); }

private:
    int windowID = 0;
    Rect windowRect;
};

} // namespace ostrel
