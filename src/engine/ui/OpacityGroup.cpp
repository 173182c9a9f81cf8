/*
 * Applies a group's alpha and pointer setting as paint state passes through Affect, while
 * permission to use a control is worked out separately, by climbing the parents.
 */
#include "engine/ui/OpacityGroup.h"

#include "engine/core/Reflect.h"
#include "engine/ui/Canvas.h"

namespace ostrel {

OSTREL_REFLECT(OpacityGroup) {
    OSTREL_FIELDS(alpha, interactable, catchesPointer);
    OSTREL_READ_WRITE(Alpha, Interactable, CatchesPointer);
}

bool OpacityGroup::AllowUse(const SceneObject& node) {
    const Ref<OpacityGroup> group = node.Find<OpacityGroup>();
    const Ref<SceneObject> parent = node.Parent();
    // A group that is not running forbids nothing, and one refusal ends the climb.
    return (!group || !group->IsRunning() || group->interactable) && (!parent || AllowUse(*parent));
}

void OpacityGroup::SetAlpha(float value) {
    if (std::exchange(alpha, value) != value) {
        RepaintBelow();
    }
}

void OpacityGroup::OnDisable() {
    Canvas::RedrawWithin(Node());
}

void OpacityGroup::Affect(PaintState& state) const {
    // An incoming alpha of 0.5 and a group at 0.5 leave 0.25.
    state.tint.a *= Clamp01(alpha);
    state.catchesPointer &= catchesPointer;
}

} // namespace ostrel
