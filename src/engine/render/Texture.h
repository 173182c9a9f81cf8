#pragma once

#include "engine/core/List.h"
#include "engine/core/Rect.h"
#include "engine/io/Asset.h"
#include "engine/render/Bitmap.h"

namespace ostrel {

/// A picture for the graphics device, which gets the pixels when it first draws with it. Texture coordinates run
/// from 0 to 1, bottom left to top right. As a resource it is a PNG file.
class Texture : public Asset {
    OSTREL_OBJECT(Texture, Asset)
public:
    static constexpr Rect Whole{{0, 0}, {1, 1}};

    /// Pixels that the device has yet to be given.
    struct Patch {
        Bitmap pixels;
        int x = 0;
        int y = 0;
        int page = 0;
        int level = 0;
    };

    explicit Texture(Bitmap pixels);

    int Width() const { return width; }
    int Height() const { return height; }
    Vector2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    int PageCount() const { return pageCount; }
    /// How many sizes of it are kept, each half the last.
    int LevelCount() const { return levelCount; }

    /// Throws `ArgumentError` for a picture of another size.
    void SetPixels(Bitmap pixels);
    List<Patch> TakePatches() { return std::exchange(patches, {}); }

protected:
    Texture(int width, int height, int levelCount = 1) : width(width), height(height), levelCount(levelCount) {}

    int width;
    int height;
    int levelCount;
    int pageCount = 1;
    List<Patch> patches;
};

/// A texture that a camera or a full-screen pass draws into.
class RenderTarget final : public Texture {
    OSTREL_OBJECT(RenderTarget, Texture)
public:
    explicit RenderTarget(int width = 256, int height = 256) : Texture(std::max(width, 1), std::max(height, 1)) {}
};

} // namespace ostrel
