/*
 * Shows a sprite about its pivot, at a set size or its own. `Area` gives the rectangle before
 * flipping, and bounds, mesh and quad each mirror it in their own way. A simple sprite goes to the
 * draw list as a quad, while the other modes build a mesh through `AddTo` first.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Reflect.h"
#include "engine/render/DrawList.h"

namespace ostrel {

OSTREL_REFLECT(SpriteRenderer) {
    OSTREL_FIELDS(sprite, color, flipX, flipY, drawMode, size, fillMethod, fillAmount, fillReversed);
    OSTREL_READ_WRITE(Sprite, Color, Alpha, FlipX, FlipY, Size, FillAmount);
}

Vector2 SpriteRenderer::Size() const {
    // A sprite of 200 by 100 pixels at 100 to the unit is 2 by 1.
    return size.value_or(sprite ? sprite->Size() / sprite->PixelsPerUnit() : Vector2());
}

Rect SpriteRenderer::Area() const {
    const Vector2 shown = Size();
    return sprite ? Rect::FromSize(-sprite->Pivot() * shown, shown) : Rect();
}

Rect SpriteRenderer::LocalBounds() const {
    const Rect area = Area();
    // Mirrors the centre and not the corners, so that min stays below max: 0 to 2 flipped becomes
    // -2 to 0.
    return Rect::Around(area.Center() * Flips(), area.Size());
}

void SpriteRenderer::AddTo(Mesh& mesh) const {
    if (!sprite) {
        return;
    }
    const int first = mesh.vertices.Count();
    switch (drawMode) {
    case SpriteDrawMode::Simple:
        mesh.AddSprite(*sprite, Area(), color);
        break;
    case SpriteDrawMode::Sliced:
        mesh.AddSliced(*sprite, Area(), color, 1 / sprite->PixelsPerUnit());
        break;
    case SpriteDrawMode::Tiled:
        mesh.AddTiled(*sprite, Area(), color, 1 / sprite->PixelsPerUnit());
        break;
    case SpriteDrawMode::Filled:
        mesh.AddFilled(*sprite, Area(), color, {fillMethod, fillAmount, fillReversed});
        break;
    }
    // Starts at `first`, since the mesh may already hold vertices of others, which must not be
    // flipped.
    for (int i = first; i < mesh.vertices.Count(); ++i) {
        mesh.vertices[i].position = mesh.vertices[i].position * Flips();
    }
}

void SpriteRenderer::DrawSimple(DrawList& list) const {
    const Rect area = Area();
    // Here min may exceed max: the corners change sides while the texture coordinates stay, which
    // mirrors the picture.
    const Rect quad{area.min * Flips(), area.max * Flips()};
    if (!Material() || !Material()->addsColor) {
        return list.AddSprite(*sprite, quad, color);
    }
    list.AddSprite(*sprite, quad);
    // The picture went in without the colour, which now comes on top as a glowing silhouette.
    // Black would add nothing, so it saves the second sprite.
    if (color.r + color.g + color.b > 0) {
        list.SetLook({.silhouette = 1, .glow = 1});
        list.AddSprite(*sprite, quad, color);
    }
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite || color.a <= 0) {
        return;
    }
    if (drawMode == SpriteDrawMode::Simple) {
        return DrawSimple(list);
    }
    Mesh mesh;
    AddTo(mesh);
    list.SetTexture(&sprite->GetTexture());
    list.Add(mesh);
}

} // namespace ostrel
