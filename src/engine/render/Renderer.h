#pragma once

#include "engine/core/Rect.h"
#include "engine/render/Material.h"
#include "engine/render/Sorted.h"

namespace ostrel {

class DrawList;

/// A component that is drawn, by every camera that sees the layer of its object. While it is out of view it costs
/// next to nothing. A subclass that overrides `OnEnable`, `OnDisable` or `OnMoved` must call the one here.
class Renderer : public Sorted {
    OSTREL_OBJECT(Renderer, Sorted)
public:
    static constexpr Rect Everywhere{{-1e9f, -1e9f}, {1e9f, 1e9f}};

    /// Null for the standard one.
    const Ref<ostrel::Material>& Material() const { return material; }
    void SetMaterial(Ref<ostrel::Material> value) { material = std::move(value); }

    /// Holds all that it draws, in the space of its object. Call `Invalidate` when the answer changes.
    virtual Rect LocalBounds() const { return Everywhere; }
    /// The same in world space.
    Rect Bounds() const;
    /// Has its bounds and its place in the order worked out again before the next drawing.
    void Invalidate();

    /// Adds its triangles. The list is set to its object's transform and its material. It must not change the scene.
    virtual void Draw(DrawList& list) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { Invalidate(); }

private:
    friend class RenderQueue;

    void OnOrderChanged() final { Invalidate(); }

    Ref<ostrel::Material> material;
    /// The keys of its groups from the outermost inward, then its own.
    std::vector<SortKey> sortPath;
    int slot = -1;
    bool stale = false;
};

} // namespace ostrel
