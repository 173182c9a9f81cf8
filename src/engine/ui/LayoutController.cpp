/*
 * Collects the controllers that ask for work and rebuilds them in rounds during the layout phase,
 * or at once when RebuildMarked is called. Rebuilding may mark more controllers, which wait for
 * the next round.
 */
#include "engine/ui/LayoutController.h"

#include "engine/core/Application.h"
#include "engine/core/Reflect.h"

namespace ostrel {

namespace {

/// Controllers that keep undoing each other's work are left to the next frame.
constexpr int mostRounds = 16;

struct LayoutQueue {
    LayoutQueue() { App().Phase(FramePhase::Layout).Add(&LayoutController::RebuildMarked); }

    List<Weak<LayoutController>> marked;
    bool rebuilding = false;
};

int DepthOf(const SceneObject& node) {
    const Ref<SceneObject> parent = node.Parent();
    return parent ? DepthOf(*parent) + 1 : 0;
}

} // namespace

OSTREL_REFLECT(LayoutController) {}

void LayoutController::MarkAllOn(const SceneObject& node) {
    for (const Ref<LayoutController>& controller : node.FindAll<LayoutController>()) {
        controller->MarkForRebuild();
    }
}

void LayoutController::MarkForRebuild() {
    if (IsRunning() && !std::exchange(marked, true)) {
        App().Get<LayoutQueue>().marked.Add(this);
    }
}

bool LayoutController::IsRebuilding() {
    return App().Get<LayoutQueue>().rebuilding;
}

void LayoutController::RebuildMarked() {
    LayoutQueue& queue = App().Get<LayoutQueue>();
    // A call from within a rebuild returns at once; the outer loop takes up what it has marked.
    if (std::exchange(queue.rebuilding, true)) {
        return;
    }
    for (int round = 0; round < mostRounds && !queue.marked.IsEmpty(); ++round) {
        List<Weak<LayoutController>> due = std::exchange(queue.marked, {});
        // Deepest first, so that children have their sizes before a parent measures them.
        due.SortBy([](const Weak<LayoutController>& one) { return one ? -DepthOf(one->Node()) : 0; });
        for (const Weak<LayoutController>& controller : due) {
            // The flag is cleared before the rebuild, so that a mark made during it queues the
            // controller anew. An earlier rebuild may have destroyed or stopped this one.
            if (controller && std::exchange(controller->marked, false) && controller->IsRunning()) {
                Guarded(controller.Get(), [&] { controller->Rebuild(); });
            }
        }
    }
    queue.rebuilding = false;
}

} // namespace ostrel
