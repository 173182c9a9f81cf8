#pragma once

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Rect.h"

namespace ostrel {

class Sprite;

struct Vertex {
    Vector2 position;
    Vector2 uv;
    Color color = Color::White();
};

OSTREL_ENUM(FillMethod, Horizontal, Vertical, Radial);

/// How much of a sprite shows: from the left, from the bottom, or clockwise from the top.
struct SpriteFill {
    FillMethod method = FillMethod::Horizontal;
    float amount = 1;
    /// From the right, from the top, or anticlockwise.
    bool reversed = false;
};

/// Triangles, and the ways to lay a sprite over a rectangle. Adding a sprite paints it, so build while drawing.
struct Mesh {
    List<Vertex> vertices;
    /// Three to a triangle.
    List<int> indices;

    void Clear();
    Rect Bounds() const;

    void AddQuad(const Rect& area, const Rect& uv, Color color);
    /// As its outline where it has one.
    void AddSprite(const Sprite& sprite, const Rect& area, Color color);
    /// A pixel of the border measures `unitsPerPixel`. Where the borders do not fit they shrink.
    void AddSliced(const Sprite& sprite, const Rect& area, Color color, float unitsPerPixel = 1);
    /// Repeats it from the bottom left, and cuts off the last column and row.
    void AddTiled(const Sprite& sprite, const Rect& area, Color color, float unitsPerPixel = 1);
    void AddFilled(const Sprite& sprite, const Rect& area, Color color, SpriteFill fill);
};

} // namespace ostrel
