/*
 * Carries pictures between SDL surfaces and `Bitmap`, in both directions. Loaded images and SVG
 * documents meet in `TakeSurface`, which brings them to RGBA, turns them bottom row first and
 * makes sure that colour is multiplied by opacity; `EncodePng` goes the opposite way. Each surface
 * is held by an owner that frees it, also when something throws.
 */
#include "engine/render/paint/ImageFormats.h"

#include "engine/core/Errors.h"

#include <SDL_image.h>

namespace ostrel {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Library calls that return null on failure can be passed straight in, since the check is made
// here.
Surface Own(SDL_Surface* surface) {
    if (!surface) {
        throw DataError(std::string("the picture cannot be read: ") + SDL_GetError());
    }
    return {surface, SDL_FreeSurface};
}

/// Surfaces run from the top down.
Pixel* RowOf(const SDL_Surface& surface, int y) {
    // In a surface 10 rows high, y = 0 is row 9. The step is in bytes, as a row may be padded
    // beyond its pixels.
    return reinterpret_cast<Pixel*>(static_cast<char*>(surface.pixels) + (surface.h - 1 - y) * surface.pitch);
}

Pixel Premultiplied(Pixel plain) {
    // Adding 127 rounds to the nearest: 201 at opacity 128 gives 101, not 100. The result is never
    // above the opacity.
    const auto scale = [&](int channel) { return static_cast<uint8_t>((channel * plain.a + 127) / 255); };
    return {scale(plain.r), scale(plain.g), scale(plain.b), plain.a};
}

/// The filters rely on no channel being above the opacity.
Pixel WithinOpacity(Pixel pixel) {
    return {std::min(pixel.r, pixel.a), std::min(pixel.g, pixel.a), std::min(pixel.b, pixel.a), pixel.a};
}

Pixel Unmultiplied(Pixel pixel) {
    const Color color = pixel.ToColor();
    return {Pixel::ToByte(color.r), Pixel::ToByte(color.g), Pixel::ToByte(color.b), pixel.a};
}

} // namespace

Bitmap TakeSurface(SDL_Surface* surface, bool premultiplied) {
    Surface owned = Own(surface);
    // Pictures drawn from SVG come in this order already.
    const Surface plain = owned->format->format == SDL_PIXELFORMAT_RGBA32
                              ? std::move(owned)
                              : Own(SDL_ConvertSurfaceFormat(owned.get(), SDL_PIXELFORMAT_RGBA32, 0));
    Bitmap bitmap(plain->w, plain->h);
    // A picture without pixels has no `At(0, y)` to write to.
    for (int y = 0; y < plain->h && !bitmap.IsEmpty(); ++y) {
        const Pixel* row = RowOf(*plain, y);
        if (premultiplied) {
            std::transform(row, row + plain->w, &bitmap.At(0, y), WithinOpacity);
        } else {
            std::transform(row, row + plain->w, &bitmap.At(0, y), Premultiplied);
        }
    }
    return bitmap;
}

Bitmap PaintSvg(std::string_view document, int width, int height) {
    SDL_RWops* stream = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
    if (!stream) {
        throw DataError("the SVG is empty");
    }
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, width, height);
    // Closed before `TakeSurface`, which may throw.
    SDL_RWclose(stream);
    return TakeSurface(surface);
}

Bitmap Bitmap::Decode(ByteView file) {
    // `SDL_TRUE` has the library close the stream, whether or not loading succeeds.
    return TakeSurface(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE));
}

Bytes Bitmap::EncodePng() const {
    const Surface plain = Own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < height && !IsEmpty(); ++y) {
        std::transform(&At(0, y), &At(0, y) + width, RowOf(*plain, y), Unmultiplied);
    }

    // Even noise grows by less than this.
    constexpr size_t headroom = 4096;
    // The stream writes into this fixed block and cannot enlarge it, so the room is set aside
    // beforehand: 64096 bytes for 100 by 100 pixels.
    Bytes file(pixels.size() * (sizeof(Pixel) + 2) + headroom);
    SDL_RWops* stream = SDL_RWFromMem(file.data(), static_cast<int>(file.size()));
    const bool written = IMG_SavePNG_RW(plain.get(), stream, SDL_FALSE) == 0;
    // The position after writing is the file's length, so it is read while the stream is still
    // open.
    file.resize(SDL_RWtell(stream));
    SDL_RWclose(stream);
    if (!written) {
        throw IoError(std::string("The picture cannot be written: ") + SDL_GetError());
    }
    return file;
}

} // namespace ostrel
