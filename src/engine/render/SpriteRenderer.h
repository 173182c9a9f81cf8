#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace ostrel {

OSTREL_ENUM(SpriteDrawMode, Simple, Sliced, Tiled, Filled);

/// Shows a sprite in the world, with its pivot on the object.
class SpriteRenderer : public Renderer {
    OSTREL_OBJECT(SpriteRenderer, Renderer)
public:
    SpriteRenderer() { redraws = Redraws::WhenChanged; }

    const Ref<ostrel::Sprite>& Sprite() const { return sprite; }
    void SetSprite(Ref<ostrel::Sprite> value) { Change(sprite, value); }

    ostrel::Color Color() const { return color; }
    void SetColor(ostrel::Color value) { Show(color, value); }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { Show(color.a, value); }

    /// About the pivot.
    bool FlipX() const { return flipX; }
    void SetFlipX(bool value) { Change(flipX, value); }
    bool FlipY() const { return flipY; }
    void SetFlipY(bool value) { Change(flipY, value); }

    SpriteDrawMode DrawMode() const { return drawMode; }
    void SetDrawMode(SpriteDrawMode value) { Show(drawMode, value); }
    /// In scene units: the sprite's own, until another is set.
    Vector2 Size() const;
    void SetSize(Vector2 value) { Change(size, std::optional(value)); }
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { Show(fillAmount, value); }

    /// Adds what it shows, in the space of its object.
    void AddTo(Mesh& mesh) const;

    Rect LocalBounds() const override;
    void Draw(DrawList& list) override;

private:
    /// For what changes its bounds.
    template <class T>
    void Change(T& field, const T& value) {
        if (std::exchange(field, value) != value) {
            Invalidate();
        }
    }
    /// For what changes only its look.
    template <class T>
    void Show(T& field, const T& value) {
        if (std::exchange(field, value) != value) {
            Redraw();
        }
    }

    void DrawSimple(DrawList& list) const;
    Rect Area() const;
    Vector2 Flips() const { return {flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f}; }

    Ref<ostrel::Sprite> sprite;
    ostrel::Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    std::optional<Vector2> size;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    bool fillReversed = false;
};

} // namespace ostrel
