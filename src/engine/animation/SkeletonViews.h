#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

namespace ostrel {

/// A figure on the map, standing on its object's origin.
class SkeletonRenderer final : public Renderer, public Skeleton {
    OSTREL_OBJECT(SkeletonRenderer, Renderer)
public:
    Rect LocalBounds() const override;
    void Draw(DrawList& list) override;

private:
    void OnCreate() override { StartAsAuthored(); }
    void OnRigChanged() override { Invalidate(); }
};

/// A figure in the interface, standing on the pivot of its rectangle. The pointer passes through it by default.
class SkeletonImage final : public Graphic, public Skeleton {
    OSTREL_OBJECT(SkeletonImage, Graphic)
public:
    using Skeleton::Alpha;
    using Skeleton::SetAlpha;

    SkeletonImage() { SetCatchesPointer(false); }

    Rect DrawnBounds() override { return GetRig() ? GetRig()->Bounds() : Rect(); }
    void Draw(DrawList& list) override;
    /// Its animations are worked out as it is drawn.
    bool Animates() const override { return GetRig() != nullptr; }

private:
    void OnCreate() override;
    void OnRigChanged() override { Repaint(); }
};

} // namespace ostrel
