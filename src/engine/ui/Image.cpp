/*
 * Draws a sprite, or a plain colour, over the rectangle widened by the outset. BuildMesh chooses
 * by mode how the mesh is filled: Fitted narrows the area for a sprite without a border, and
 * BarPart cuts it to the fill amount before slicing.
 */
#include "engine/ui/Image.h"

#include "engine/core/Reflect.h"
#include "engine/render/SharedAtlas.h"

namespace ostrel {

OSTREL_REFLECT(Image) {
    OSTREL_FIELDS(sprite, mode, keepAspect, fillAmount, fillMethod, fillReversed, borderScale, outset);
    OSTREL_READ_WRITE(Sprite, FillAmount);
}

void Image::SetNativeSize() {
    if (sprite) {
        Rectangle().SetSize(sprite->Size());
    }
}

Texture* Image::MeshTexture() const {
    return sprite && mode != ImageMode::Solid ? &sprite->GetTexture() : nullptr;
}

void Image::BuildMesh(Mesh& mesh) {
    const Rect area = DrawnBounds();
    // Solid comes before the test for a sprite, since it draws without one.
    if (mode == ImageMode::Solid) {
        return mesh.AddQuad(area, SharedAtlas::Instance().White(), Color());
    }
    if (!sprite) {
        return;
    }
    switch (mode) {
    case ImageMode::Tiled:
        return mesh.AddTiled(*sprite, area, Color(), borderScale);
    case ImageMode::Filled:
        return mesh.AddFilled(*sprite, Fitted(area), Color(), {fillMethod, fillAmount, fillReversed});
    case ImageMode::Bar:
        return mesh.AddSliced(*sprite, BarPart(area), Color(), borderScale);
    default:
        return sprite->Border().IsEmpty() ? mesh.AddSprite(*sprite, Fitted(area), Color())
                                          : mesh.AddSliced(*sprite, area, Color(), borderScale);
    }
}

Rect Image::Fitted(const Rect& area) const {
    if (!keepAspect || !sprite->Border().IsEmpty()) {
        return area;
    }
    const Vector2 size = sprite->Size();
    // The smaller scale wins, so that the sprite fits both ways: 100 by 50 in an area of 200 by
    // 200 grows by min(2, 4) to 200 by 100.
    return Rect::Around(area.Center(), size * std::min(area.Width() / size.x, area.Height() / size.y));
}

Rect Image::BarPart(Rect area) const {
    const Axis axis = fillMethod == FillMethod::Vertical ? Axis::Vertical : Axis::Horizontal;
    const float whole = Along(area.Size(), axis);
    // Anything at all shows as a full dot.
    const float shortest = fillAmount > 0 ? std::min(area.Width(), area.Height()) : 0;
    // In a bar of 200 by 20 at 0.05 the share is 10 but the shortest is 20, so 180 are cut away;
    // at 0 the whole 200 are.
    const float empty = whole - std::max(whole * fillAmount, shortest);
    if (fillReversed) {
        Along(area.min, axis) += empty;
    } else {
        Along(area.max, axis) -= empty;
    }
    return area;
}

} // namespace ostrel
