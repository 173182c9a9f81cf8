#pragma once

#include "engine/core/Enum.h"
#include "engine/render/Sprite.h"

// How a sprite is painted, once names and variables are resolved. docs/drawing.md explains the members.

namespace ostrel {

OSTREL_ENUM(LayerBlend, Over, Inside, Erase);

struct LayerOutline {
    float width = 2;
    Color color = Color::White();

    OSTREL_STRUCT(width, color)
};

struct LayerShadow {
    Vector2 offset{0, -3};
    float blur = 3;
    Color color = Color::Black().WithAlpha(0.25f);

    OSTREL_STRUCT(offset, blur, color)
};

struct RecipeLayer {
    std::string svg;
    std::string file;
    std::string emoji;
    std::string text;
    List<RecipeLayer> layers;

    /// Without one, that of the layer which holds it.
    std::optional<Vector2> size;
    /// Scales it to fill the layer that holds it.
    bool stretch = false;
    Vector2 offset;
    Vector2 scale{1, 1};
    float rotation = 0;
    bool flipX = false;
    bool flipY = false;

    float hue = 0;
    float saturation = 1;
    float brightness = 1;
    Color tint = Color::White();
    std::optional<LayerOutline> outline;
    std::optional<LayerShadow> shadow;
    float opacity = 1;
    LayerBlend blend = LayerBlend::Over;

    OSTREL_STRUCT(svg, file, emoji, text, layers, size, stretch, offset, scale, rotation, flipX, flipY, hue, saturation,
                  brightness, tint, outline, shadow, opacity, blend)
};

struct SpriteRecipe {
    static constexpr Vector2 DefaultSize{96, 96};

    RecipeLayer picture;
    Vector2 pivot{0.5f, 0.5f};
    SpriteBorder border;
    float pixelsPerUnit = Sprite::DefaultPixelsPerUnit;
    /// Texels to a pixel, so that it stays sharp in a large window.
    float resolution = 2;

    Vector2 Size() const { return picture.size.value_or(DefaultSize); }

    OSTREL_STRUCT(pivot, border, pixelsPerUnit, resolution)
};

} // namespace ostrel
