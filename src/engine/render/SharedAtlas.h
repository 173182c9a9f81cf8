#pragma once

#include "engine/core/Application.h"
#include "engine/render/AtlasPacker.h"
#include "engine/render/Texture.h"

namespace ostrel {

/// The one texture, of many pages, that holds every sprite and glyph drawn so far, so that they all batch together.
///
/// Its texture coordinates say more than where: each page lies `CoordinateStep` further right, and a distance
/// field that much further up. The vertex shader takes them apart again, and the fragment shader reads the page
/// from a texture unit of its own.
class SharedAtlas final : public Texture, public Service<SharedAtlas> {
public:
    static constexpr int PageSize = 2048;
    static constexpr float CoordinateStep = 2;
    /// The longest side that a picture may have.
    static constexpr int LargestPicture = 2000;
    /// As many as Shaders/Fragment.glsl reads.
    static constexpr int MostPages = 8;
    /// Of what texture coordinates read, with a bit for each page below it: a distance field.
    static constexpr uint32_t FieldRead = 1u << MostPages;
    /// Of what a batch reads: a look on some of its vertices, which the shader works out only where there is one.
    static constexpr uint32_t LookRead = FieldRead << 1;

    enum class Content { Picture, DistanceField };

    SharedAtlas();

    /// Gives the texture coordinates of the picture, which stays for the rest of the run. Throws `ArgumentError`
    /// when it is too large, or the pages are full.
    Rect Add(const Bitmap& picture, Content content = Content::Picture);
    /// The picture as the atlas keeps it, with a margin and at each of its sizes, as `Place` takes it. It touches
    /// nothing of the atlas, so any thread may make it. Throws `ArgumentError` when it is too large.
    static List<Bitmap> Cells(const Bitmap& picture);
    /// Adds a picture of this size, given as its `Cells`. Throws `ArgumentError` when the pages are full.
    Rect Place(List<Bitmap> cells, Vector2 pictureSize, Content content = Content::Picture);
    /// What texture coordinates read: the bit of their page, and `FieldRead` for a distance field.
    static uint32_t ReadsOf(Vector2 uv);
    /// Coordinates for a shape in one plain colour.
    Rect White() const { return white; }
    /// Coordinates of a clear spot, which shows nothing.
    const Rect& Clear() const { return clear; }

private:
    AtlasPacker packer;
    Rect white;
    Rect clear;
};

} // namespace ostrel
