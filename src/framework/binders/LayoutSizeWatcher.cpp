/*
 * Passes a change of this rectangle's size on to a layout group above by marking that group's
 * rectangle for rebuild, at once or one frame later.
 */
#include "framework/binders/LayoutSizeWatcher.h"

#include "engine/core/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRect.h"

namespace ostrel {

OSTREL_REFLECT(LayoutSizeWatcher) {}

void LayoutSizeWatcher::OnSizeChanged() {
    // The lookup runs once, so a later change of parent keeps the group.
    if (!std::exchange(initialized, true) && Node().Parent()) {
        layout = Node().Parent()->FindInParents<LayoutGroup>();
    }
    if (layout && LayoutController::IsRebuilding() && Node().IsActiveInHierarchy()) {
        // A mark made now would fall into the running rebuild.
        StartRoutine(MarkLayoutNextFrame());
    } else {
        MarkLayout();
    }
}

void LayoutSizeWatcher::MarkLayout() {
    if (layout) {
        layout->Rectangle().MarkForRebuild();
    }
}

Routine LayoutSizeWatcher::MarkLayoutNextFrame() {
    co_await NextFrame();
    MarkLayout();
}

} // namespace ostrel
