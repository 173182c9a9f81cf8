/*
 * Narrows the inherited clip to the world bounds of its outset rectangle, so nested clips can only
 * shrink it.
 */
#include "engine/ui/ClipRect.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(ClipRect) {
    OSTREL_FIELDS(outset);
}

void ClipRect::Affect(PaintState& state) const {
    const Rect area = (state.warp * Node().ToWorld()).Bounds(outset.Grow(Rectangle().LocalRect()));
    state.clip = state.clip ? area.Intersection(*state.clip) : area;
}

} // namespace ostrel
