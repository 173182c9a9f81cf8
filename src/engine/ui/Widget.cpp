#include "engine/ui/Widget.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(Widget) {}

LayoutRect& Widget::Rectangle() const {
    if (!rectangle) {
        rectangle = &LayoutRect::Of(Node());
    }
    return *rectangle;
}

} // namespace ostrel
