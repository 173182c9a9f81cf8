/*
 * Bakes sprites below the listed roots into one mesh in this component's local space. An update
 * collects and sorts the eligible renderers, lets the first one's texture decide which can share
 * the mesh, appends those and switches each merged renderer off. Disabling turns the collected
 * renderers on again and hides the mesh, which also arms the next update. The list gathered by one
 * update is what the next disable works through.
 */
#include "client/presentation/rendering/SpriteRendererStaticBatch.h"

#include "engine/core/Reflect.h"
#include "engine/render/PaintAhead.h"
#include "engine/render/SharedAtlas.h"
#include "engine/scene/SceneObject.h"
#include "framework/binding/RelayCommand.h"

namespace ostrel {

namespace {

constexpr float pixelsPerUnit = Sprite::DefaultPixelsPerUnit;

/// The four lines that cut a rectangle into nine, as points.
using GridLines = std::array<Vector2, 4>;

// Borders are in pixels and `perPixel` turns them into the units of `area`. With x from 0 to 1,
// borders of 10 left and 20 right and 0.01 per pixel, the x lines are 0, 0.1, 0.8 and 1. The
// borders must fit inside the area together, or the inner lines cross.
GridLines Cut(const Rect& area, const SpriteBorder& border, Vector2 perPixel) {
    return {area.min, area.min + Vector2(border.left, border.bottom) * perPixel,
            area.max - Vector2(border.right, border.top) * perPixel, area.max};
}

Rect CellOf(const GridLines& lines, int column, int row) {
    return {{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
}

/// In pixels. A sprite that is painted from a recipe is a picture of its own.
Vector2 PlaceInTexture(const Sprite& sprite) {
    const Texture& texture = sprite.GetTexture();
    return dynamic_cast<const SharedAtlas*>(&texture) ? Vector2() : sprite.Uv().min * texture.Size();
}

/// Whole tiles side by side, centred on the renderer.
void AddTiles(const SpriteRenderer& renderer, Mesh& mesh) {
    const Sprite& sprite = *renderer.Sprite();
    const float width = sprite.Size().x / pixelsPerUnit;
    // Tiles keep their own width and the count is rounded: a renderer 1.6 wide with tiles of 0.5
    // gets three, and one narrower than half a tile gets none. The renderer's height is not used.
    const int count = RoundToInt(renderer.Size().x / width);
    const Rect bounds = sprite.Bounds();
    for (int i = 0; i < count; ++i) {
        // Three tiles sit at -width, 0 and +width; two sit half a width to either side of the
        // centre.
        const Vector2 offset(width * (i - (count - 1) / 2.0f), 0);
        mesh.AddSprite(sprite, {bounds.min + offset, bounds.max + offset}, renderer.Color());
    }
}

// Goes through world space, from the local space of `source` to that of `target`, and drops the
// depth.
Vector2 Carry(Vector2 point, const SceneObject& source, const SceneObject& target) {
    return (target.ToLocal() * source.ToWorld()).Point(point).XY();
}

} // namespace

OSTREL_REFLECT(SpriteRendererStaticBatch) {
    OSTREL_FIELDS(root, meshRenderer, sortOrder, orderMin, orderMax);
    OSTREL_COMMANDS(UpdateStaticBatch, DisableStaticBatch);
}

void SpriteRendererStaticBatch::DisableStaticBatch() {
    batchDisabled = true;
    for (const Weak<SpriteRenderer>& renderer : spriteRenderers) {
        // The references are weak, so a sprite destroyed while it was batched is passed over.
        if (renderer) {
            renderer->SetEnabled(true);
        }
    }
    meshRenderer->SetEnabled(false);
}

void SpriteRendererStaticBatch::UpdateStaticBatch() {
    // Reads and clears the flag in one step, so a second update in a row stops here.
    if (!std::exchange(batchDisabled, false)) {
        return;
    }
    meshRenderer->SetEnabled(true);
    Collect();
    if (spriteRenderers.IsEmpty()) {
        return;
    }
    // The mesh renderer is given a single texture, that of the first sprite after sorting. Sprites
    // with another texture stay in the list but keep drawing through their own renderers.
    Texture& texture = spriteRenderers.First()->Sprite()->GetTexture();
    // The mesh is built once, so it waits for none of its pictures.
    const PaintAhead::Unlimited whole;
    Mesh mesh;
    for (const Weak<SpriteRenderer>& renderer : spriteRenderers) {
        if (&renderer->Sprite()->GetTexture() == &texture) {
            Append(*renderer, mesh);
            renderer->SetEnabled(false);
        }
    }
    meshRenderer->SetMesh(std::move(mesh), &texture);
    meshRenderer->SetSortingOrder(sortOrder);
}

bool SpriteRendererStaticBatch::Selects(const SpriteRenderer& renderer) const {
    const int order = renderer.SortingOrder();
    const bool inRange = orderMin == orderMax || (order >= orderMin && order <= orderMax);
    // Full turns count as upright: 720 degrees passes, 90 does not. Sliced sprites depend on this,
    // as their quads are laid out along the axes from one carried corner.
    const bool upright = !renderer.FlipX() && !renderer.FlipY() && std::fmod(renderer.Node().Rotation(), 360.0f) == 0;
    return renderer.IsRunning() && renderer.Sprite() && inRange && upright;
}

void SpriteRendererStaticBatch::Collect() {
    spriteRenderers.Clear();
    // A sprite below two of the roots would be collected twice, so no root should lie below
    // another.
    for (const Weak<SceneObject>& top : root) {
        for (const Ref<SpriteRenderer>& renderer : top->FindAllInChildren<SpriteRenderer>()) {
            if (Selects(*renderer)) {
                spriteRenderers.Add(renderer);
            }
        }
    }
    // Sorting order comes first, then height, with higher sprites earlier. Quads enter the mesh in
    // this sequence, so at equal order a sprite lower on the map is added after the one behind it.
    spriteRenderers.SortBy([](const Weak<SpriteRenderer>& renderer) {
        return std::pair(renderer->SortingOrder(), -renderer->Node().Position().y);
    });
}

void SpriteRendererStaticBatch::Append(const SpriteRenderer& renderer, Mesh& mesh) const {
    if (renderer.DrawMode() == SpriteDrawMode::Sliced) {
        // This path writes positions in the batch's space already, so it must return before the
        // loop below carries them a second time.
        return GenerateSlicedSprite(renderer.Node(), Node(), mesh, *renderer.Sprite(), renderer.Color(),
                                    renderer.Size());
    }
    // Marks where this sprite's vertices begin. If the mesh already holds 8, the loop starts at
    // index 8 and leaves the earlier ones, which are already in the batch's space, alone.
    const int first = mesh.vertices.Count();
    if (renderer.DrawMode() == SpriteDrawMode::Tiled) {
        AddTiles(renderer, mesh);
    } else {
        renderer.AddTo(mesh);
    }
    for (int i = first; i < mesh.vertices.Count(); ++i) {
        mesh.vertices[i].position = Carry(mesh.vertices[i].position, renderer.Node(), Node());
    }
}

void SpriteRendererStaticBatch::GenerateSlicedSprite(const SceneObject& source, const SceneObject& target, Mesh& mesh,
                                                     const Sprite& sprite, Color color, Vector2 size) {
    const Vector2 origin = Carry(PlaceInTexture(sprite) / pixelsPerUnit - size / 2, source, target);
    const GridLines places = Cut(Rect::FromSize(origin, size), sprite.Border(), Vector2(1, 1) / pixelsPerUnit);
    // A sprite 64 pixels wide that spans 0.25 of its texture has 0.25 / 64 per pixel, so a border
    // of 16 pixels covers 0.0625.
    const Vector2 uvPerPixel(sprite.Uv().Width() / sprite.Size().x, sprite.Uv().Height() / sprite.Size().y);
    const GridLines uvs = Cut(sprite.Uv(), sprite.Border(), uvPerPixel);
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            mesh.AddQuad(CellOf(places, column, row), CellOf(uvs, column, row), color);
        }
    }
}

} // namespace ostrel
