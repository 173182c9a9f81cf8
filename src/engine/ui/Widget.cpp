/*
 * Looks up a widget's rectangle once and keeps it, and passes redraw requests to Canvas, dropping
 * those of widgets that do not run.
 */
#include "engine/ui/Widget.h"

#include "engine/core/Reflect.h"
#include "engine/ui/Canvas.h"

namespace ostrel {

OSTREL_REFLECT(Widget) {}

LayoutRect& Widget::Rectangle() const {
    if (!rectangle) {
        rectangle = &LayoutRect::Of(Node());
    }
    return *rectangle;
}

void Widget::Repaint() const {
    if (IsRunning()) {
        Canvas::RedrawFor(Node());
    }
}

void Widget::RepaintBelow() const {
    if (IsRunning()) {
        Canvas::RedrawWithin(Node());
    }
}

void Widget::OnDisable() {
    // Repaint would drop this request, as IsRunning no longer holds.
    Canvas::RedrawFor(Node());
}

} // namespace ostrel
