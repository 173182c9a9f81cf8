/*
 * Sets the chosen sides of its rectangle to the content's preferred length, held between `min` and
 * `max`.
 */
#include "engine/ui/FitToContent.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(FitToContent) {
    OSTREL_FIELDS(width, height, min, max);
}

void FitToContent::Rebuild() {
    const Ref<ILayoutContent> content = Node().Find<ILayoutContent>();
    if (content && width) {
        Fit(*content, Axis::Horizontal);
    }
    // Height comes second, because a text's height can depend on the width just set, through
    // wrapping.
    if (content && height) {
        Fit(*content, Axis::Vertical);
    }
}

void FitToContent::Fit(ILayoutContent& content, Axis axis) {
    const float limit = Along(max, axis) > 0 ? Along(max, axis) : INFINITY;
    Vector2 size = Rectangle().Size();
    Along(size, axis) = Clamp(content.PreferredLength(axis), Along(min, axis), limit);
    Rectangle().SetSize(size);
}

} // namespace ostrel
