#pragma once

#include "engine/render/Bitmap.h"

// Where bitmaps come from and go to. `Bitmap::Decode` and `EncodePng` are defined with these.

struct SDL_Surface;

namespace ostrel {

/// Frees the surface. For null it throws `DataError` with the library's last complaint.
Bitmap TakeSurface(SDL_Surface* surface, bool premultiplied = false);

/// A whole SVG document, as large as fits the size; without a size, at its own.
Bitmap PaintSvg(std::string_view document, int width = 0, int height = 0);

} // namespace ostrel
