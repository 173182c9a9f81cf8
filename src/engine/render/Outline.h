#pragma once

#include "engine/core/List.h"
#include "engine/core/Rect.h"
#include "engine/render/Bitmap.h"

namespace ostrel {

/// The corners, anticlockwise, of a convex shape inside the picture's rectangle that holds every pixel of it that
/// shows, with a few to spare for the filtering of the atlas' smaller sizes, as shares of its width and height (0 to
/// 1). Empty when that shape would spare little of the rectangle, or take too many corners. A picture drawn as this
/// shape in place of its rectangle looks the same and paints fewer pixels, as a tile's diamond does half as many.
List<Vector2> TightOutline(const Bitmap& picture);

/// Rectangles, as shares of the picture's size, that hold every pixel of it that shows with a pixel to spare: one for
/// each of `bands` bands of its rows, from the bottom, or none for a band in which nothing shows. For a large picture
/// whose shape is far from convex, such as a cloud.
List<Rect> TightBands(const Bitmap& picture, int bands);

/// The area of a polygon, whichever way round its corners go.
float AreaOf(std::span<const Vector2> corners);

} // namespace ostrel
