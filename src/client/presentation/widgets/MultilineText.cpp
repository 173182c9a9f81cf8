/*
 * Bounds the preferred width and leaves the height alone.
 */
#include "client/presentation/widgets/MultilineText.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(MultilineText) {
    OSTREL_FIELDS(maxWidth, minWidth);
}

float MultilineText::PreferredLength(Axis axis) {
    const float length = Text::PreferredLength(axis);
    if (axis != Axis::Horizontal) {
        return length;
    }
    // With bounds of 100 and 300, lengths of 40, 200 and 500 give 100, 200 and 300.
    return maxWidth > 0 && length > maxWidth ? maxWidth : std::max(length, minWidth);
}

} // namespace ostrel
