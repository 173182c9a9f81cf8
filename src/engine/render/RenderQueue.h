#pragma once

#include "engine/core/Application.h"
#include "engine/render/Renderer.h"

namespace ostrel {

class Camera;

/// Knows every running renderer, and which of them a camera sees in what order. Bounds lie side by side and are
/// worked out only after a change, so a renderer out of view costs one comparison and is not touched.
class RenderQueue : public Service<RenderQueue> {
public:
    /// Fills the list with what the camera sees.
    void Collect(const Camera& camera, DrawList& list);

private:
    friend class Renderer;
    friend class Sorted;

    struct Seen {
        SortKey outermost;
        int slot;
    };

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void NoteStale(Renderer& renderer);
    void Refresh(Renderer& renderer);
    void FindSeen(const Camera& camera);

    /// These three run in step.
    std::vector<Ref<Renderer>> renderers;
    std::vector<Rect> bounds;
    /// The first key of each renderer's sort path.
    std::vector<SortKey> outermost;
    std::vector<Weak<Renderer>> stale;
    std::vector<Seen> seen;
    /// The slots that a camera saw the last time, in drawing order.
    struct LastOrder {
        Weak<const Camera> camera;
        std::vector<int> slots;
    };
    std::vector<int>& LastOrderOf(const Camera& camera);

    std::vector<LastOrder> lastOrders;
    /// What the camera sees now, by slot.
    std::vector<bool> visible;
    uint32_t nextSerial = 0;
};

} // namespace ostrel
