#pragma once

#include "engine/core/Affine.h"
#include "engine/render/Bitmap.h"

// Work on whole bitmaps. Lengths are in pixels.

namespace ostrel {

/// The area may reach outside the picture, where it is clear.
Bitmap Cropped(const Bitmap& picture, int x, int y, int width, int height);
/// Without its clear margins.
Bitmap Trimmed(const Bitmap& picture);
/// An odd side is rounded up.
Bitmap Halved(const Bitmap& picture);
/// The picture on a clear canvas, with its middle at the origin of `placement`.
Bitmap Placed(const Bitmap& picture, const Affine& placement, int width, int height);

/// For each pixel, the distance to the edge of the opaque shape: negative inside it.
std::vector<float> DistancesFromEdge(const Bitmap& picture);
/// The picture's shape in one colour, grown by `width`.
Bitmap Outline(const Bitmap& picture, float width, Color color);
/// The picture's shape in one colour, moved and softened.
Bitmap Shadow(const Bitmap& picture, Vector2 offset, float blur, Color color);

/// `hue` is a turn of the colour wheel in degrees; the other two are 1 for no change. A brightness of 2 is white.
void ShiftColors(Bitmap& picture, float hue, float saturation, float brightness);
void Tint(Bitmap& picture, Color color);

/// `top` goes with its bottom left at (x, y).
void DrawOver(Bitmap& canvas, const Bitmap& top, int x = 0, int y = 0);
/// These two take bitmaps of one size. The first paints only where there is paint already; the second rubs out.
void DrawInside(Bitmap& canvas, const Bitmap& top);
void Erase(Bitmap& canvas, const Bitmap& top);

} // namespace ostrel
