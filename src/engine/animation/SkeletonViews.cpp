/*
 * Draws the same figure on the map and in the interface: both hand DrawFigure a transform that
 * starts from the rig's pixels, but only the map's converts these to units first.
 */
#include "engine/animation/SkeletonViews.h"

#include "engine/core/Reflect.h"
#include "engine/render/DrawList.h"

namespace ostrel {

OSTREL_REFLECT(SkeletonRenderer) {
    DescribeSkeleton(type);
}

Rect SkeletonRenderer::LocalBounds() const {
    return GetRig() ? Sprite::PixelsToUnits.Bounds(GetRig()->Bounds()) : Rect();
}

void SkeletonRenderer::Draw(DrawList& list) {
    DrawFigure(list, list.Transform() * Sprite::PixelsToUnits);
}

OSTREL_REFLECT(SkeletonImage) {
    DescribeSkeleton(type);
}

void SkeletonImage::OnCreate() {
    Graphic::OnCreate();
    StartAsAuthored();
}

void SkeletonImage::Draw(DrawList& list) {
    DrawFigure(list, list.Transform(), Color());
}

} // namespace ostrel
