/*
 * Builds the triangles that show a picture plain, sliced, tiled or partly filled. Each way of
 * adding appends vertices and then indices that count from the start of the whole vertex list, so
 * one mesh can gather many shapes until it is cleared. Positions and texture coordinates are
 * worked out from the same shares of their two rectangles, which keeps the picture in place when
 * only a part of it shows.
 */
#include "engine/render/Mesh.h"

#include "engine/render/Sprite.h"

namespace ostrel {

namespace {

/// Adds the part of a picture between two corners, given as shares of it.
void AddPart(Mesh& mesh, const Rect& area, const Rect& uv, Color color, const Rect& part) {
    mesh.AddQuad({area.PointAt(part.min), area.PointAt(part.max)}, {uv.PointAt(part.min), uv.PointAt(part.max)}, color);
}

/// Where a hand that has gone so far clockwise from the top meets the edge of the unit square.
Vector2 OnSquare(float turns) {
    // Sine gives x and cosine y, so 0 points up and growing turns go clockwise.
    const Vector2 direction(std::sin(turns * 2 * pi), std::cos(turns * 2 * pi));
    // Dividing by twice the longer component puts the point on the edge: an eighth of a turn gives
    // (0.71, 0.71), which becomes the corner (1, 1).
    return Vector2(0.5f, 0.5f) + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
}

void AddSector(Mesh& mesh, const Rect& area, const Rect& uv, Color color, float turns, bool anticlockwise) {
    constexpr float step = 1.0f / 8; // Reaches every corner.
    const auto addPoint = [&](Vector2 point) { mesh.vertices.Add({area.PointAt(point), uv.PointAt(point), color}); };

    const int center = mesh.vertices.Count();
    addPoint({0.5f, 0.5f});
    addPoint(OnSquare(0));
    // The last step is cut short: 0.3 turns end their triangles at 0.125, 0.25 and 0.3.
    for (float swept = 0; swept < turns; swept += step) {
        addPoint(OnSquare(std::min(swept + step, turns) * (anticlockwise ? -1 : 1)));
        // The previous edge point is reused, so nothing else may add vertices between the steps.
        mesh.indices.AddRange({center, mesh.vertices.Count() - 2, mesh.vertices.Count() - 1});
    }
}

} // namespace

void Mesh::Clear() {
    vertices.Clear();
    indices.Clear();
}

Rect Mesh::Bounds() const {
    // Starts at a real vertex, since an empty rectangle at the origin would stretch the bounds of
    // a distant mesh to there.
    Rect bounds = vertices.IsEmpty() ? Rect() : Rect::Around(vertices.First().position, {});
    for (const Vertex& vertex : vertices) {
        bounds = bounds.Including(vertex.position);
    }
    return bounds;
}

void Mesh::AddQuad(const Rect& area, const Rect& uv, Color color) {
    const int first = vertices.Count();
    vertices.Add({area.min, uv.min, color});
    vertices.Add({{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color});
    vertices.Add({area.max, uv.max, color});
    vertices.Add({{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color});
    // Both triangles share the diagonal from `min` to `max`, corners 0 and 2.
    for (const int corner : {0, 1, 2, 2, 3, 0}) {
        indices.Add(first + corner);
    }
}

void Mesh::AddSprite(const Sprite& sprite, const Rect& area, Color color) {
    const Rect& uv = sprite.Uv();
    const List<Vector2>& corners = sprite.Outline();
    if (corners.IsEmpty()) {
        return AddQuad(area, uv, color);
    }
    const int first = vertices.Count();
    for (const Vector2 corner : corners) {
        vertices.Add({area.PointAt(corner), uv.PointAt(corner), color});
    }
    // A fan round the first corner, which covers the outline exactly only because it is convex.
    // Four corners give (0, 1, 2) and (0, 2, 3).
    for (int i = 1; i + 1 < corners.Count(); ++i) {
        indices.Add(first);
        indices.Add(first + i);
        indices.Add(first + i + 1);
    }
}

void Mesh::AddSliced(const Sprite& sprite, const Rect& area, Color color, float unitsPerPixel) {
    const SpriteBorder& border = sprite.Border();
    const Vector2 low(border.left, border.bottom);
    const Vector2 high(border.right, border.top);

    // Both directions shrink alike, which keeps a round corner round.
    float scale = unitsPerPixel;
    // Without a border there is nothing to fit, and the division would be by zero. Borders of 10
    // and 10 pixels in a width of 10 give a scale of 0.5, so each measures 5 and the middle column
    // vanishes.
    if (low.x + high.x > 0) {
        scale = std::min(scale, area.Width() / (low.x + high.x));
    }
    if (low.y + high.y > 0) {
        scale = std::min(scale, area.Height() / (low.y + high.y));
    }

    const Rect& uv = sprite.Uv();
    const Vector2 uvPerPixel(uv.Width() / sprite.Size().x, uv.Height() / sprite.Size().y);
    const std::array lines{area.min, area.min + low * scale, area.max - high * scale, area.max};
    // The scale is left out here: a shrunken border still shows all its pixels, only smaller.
    const std::array uvLines{uv.min, uv.min + low * uvPerPixel, uv.max - high * uvPerPixel, uv.max};
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            const Rect slice{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
            if (slice.Width() > 0 && slice.Height() > 0) {
                AddQuad(slice, {{uvLines[x].x, uvLines[y].y}, {uvLines[x + 1].x, uvLines[y + 1].y}}, color);
            }
        }
    }
}

void Mesh::AddTiled(const Sprite& sprite, const Rect& area, Color color, float unitsPerPixel) {
    const Vector2 tile = sprite.Size() * unitsPerPixel;
    if (tile.x <= 0 || tile.y <= 0) {
        return;
    }
    const Vector2 count(area.Width() / tile.x, area.Height() / tile.y);
    // The count may be a fraction: at 2.5 the loop runs for 0, 1 and 2, and the last tile shows
    // only its first half.
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) {
            const Rect shown{{}, {Clamp01(count.x - x), Clamp01(count.y - y)}};
            AddPart(*this, Rect::FromSize(area.min + tile * Vector2(x, y), tile), sprite.Uv(), color, shown);
        }
    }
}

void Mesh::AddFilled(const Sprite& sprite, const Rect& area, Color color, SpriteFill fill) {
    const float amount = Clamp01(fill.amount);
    if (!(amount > 0)) {
        return;
    }
    // Reversed, a quarter runs from 0.75 to 1.
    const float from = fill.reversed ? 1 - amount : 0;
    switch (fill.method) {
    case FillMethod::Horizontal:
        return AddPart(*this, area, sprite.Uv(), color, {{from, 0}, {from + amount, 1}});
    case FillMethod::Vertical:
        return AddPart(*this, area, sprite.Uv(), color, {{0, from}, {1, from + amount}});
    case FillMethod::Radial:
        return AddSector(*this, area, sprite.Uv(), color, amount, fill.reversed);
    }
}

} // namespace ostrel
