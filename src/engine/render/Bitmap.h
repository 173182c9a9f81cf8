#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/io/Files.h"

namespace ostrel {

/// A colour in four bytes, premultiplied by its opacity.
struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    static constexpr uint8_t ToByte(float share) { return static_cast<uint8_t>(Clamp01(share) * 255 + 0.5f); }

    static constexpr Pixel Of(Color color) {
        const float alpha = Clamp01(color.a);
        return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(alpha)};
    }

    constexpr Color ToColor() const {
        const float alpha = a;
        return a == 0 ? Color::Clear() : Color(r / alpha, g / alpha, b / alpha, alpha / 255);
    }

    constexpr bool operator==(const Pixel&) const = default;
};

/// A picture in memory. As everywhere, (0, 0) is the bottom left.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

    /// From the contents of a PNG or JPEG file; throws `DataError`.
    static Bitmap Decode(ByteView file);
    Bytes EncodePng() const;
    /// Throws `IoError`.
    void SavePng(const Path& path) const { WriteFileAtomically(path, AsText(EncodePng())); }

    int Width() const { return width; }
    int Height() const { return height; }
    Vector2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    bool IsEmpty() const { return pixels.empty(); }

    /// Unchecked.
    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * width + x]; }
    std::span<Pixel> Pixels() { return pixels; }
    std::span<const Pixel> Pixels() const { return pixels; }

private:
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

} // namespace ostrel
