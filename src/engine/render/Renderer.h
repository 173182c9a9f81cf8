#pragma once

#include "engine/core/Rect.h"
#include "engine/render/Material.h"
#include "engine/render/Sorted.h"

namespace ostrel {

class DrawList;
class SortingGroup;

/// A component that is drawn, by every camera that sees the layer of its object. While it is out of view it costs
/// next to nothing, and so does one that keeps its triangles while nothing changes (see `redraws`). A subclass that
/// overrides `OnEnable`, `OnDisable`, `OnMoved` or `OnLayerChanged` must call the one here.
class Renderer : public Sorted {
    OSTREL_OBJECT(Renderer, Sorted)
public:
    static constexpr Rect Everywhere{{-1e9f, -1e9f}, {1e9f, 1e9f}};

    /// Null for the standard one.
    const Ref<ostrel::Material>& Material() const { return material; }
    void SetMaterial(Ref<ostrel::Material> value);

    /// Holds all that it draws, in the space of its object. Call `Invalidate` when the answer changes.
    virtual Rect LocalBounds() const { return Everywhere; }
    /// The same in world space.
    Rect Bounds() const;
    /// Has its bounds and its place in the order worked out again before the next drawing, and draws it again.
    void Invalidate();
    /// Has it drawn again, when what it shows has changed but not its bounds.
    void Redraw();
    /// Has it drawn again in the next drawing too, whatever changes: for a renderer to call while it draws, when what
    /// it shows moves by itself. One that drew a picture as nothing, since it was still to be painted, is drawn again
    /// without asking.
    void DrawAgain() { drawAgain = true; }

    /// Adds its triangles. The list is set to its object's transform and its material. It must not change the scene.
    virtual void Draw(DrawList& list) = 0;

protected:
    /// When its triangles are made again; otherwise those of the last drawing are shown.
    enum class Redraws : uint8_t {
        EveryFrame,
        /// After a move or a call of `Redraw`: what it draws depends on nothing but its own fields.
        WhenChanged,
        /// The same, and when the camera's view changes: it draws only what lies in view.
        WhenChangedOrViewMoves,
    };
    Redraws redraws = Redraws::EveryFrame;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { Invalidate(); }
    void OnLayerChanged() override { Invalidate(); }

private:
    friend class RenderQueue;

    void OnOrderChanged() final { Invalidate(); }

    Ref<ostrel::Material> material;
    /// The keys of its groups from the outermost inward, then its own.
    std::vector<SortKey> sortPath;
    /// The running groups on its object and above, from the outermost inward, as they were when the queue's count
    /// of changes to groups and parents stood at `groupsFoundAt`.
    std::vector<Weak<SortingGroup>> groups;
    uint64_t groupsFoundAt = 0;
    int slot = -1;
    bool stale = false;
    /// The queue's watches that wait for it to come into view.
    std::vector<int> watches;
    /// Where it last stands in the queue's log of changes.
    int64_t loggedAt = -1;
    /// The drawing in which it was last found changed.
    uint32_t changedIn = 0;
    bool drawAgain = false;
};

} // namespace ostrel
