/*
 * Paints characters and lines of text into bitmaps, choosing the typeface by which of them has the
 * characters. Painting goes through `Open`, which checks the font file and makes the typeface on
 * first use, then keeps it. For the atlas, `FaceOf` picks the face; an emoji then keeps its
 * colours, while a letter becomes a distance field with a quad in ems.
 */
#include "engine/render/paint/FontFaces.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/render/paint/BitmapFilters.h"
#include "generated/BuildPaths.h"

#include <filesystem>

namespace ostrel {

namespace {

struct FontFile {
    const char* path;
    const char* package;
    int size;
};

/// The emoji font holds pictures of one size only.
constexpr int emojiSize = 109;
// Indexed by `Face`, so the order must be that of the enum.
constexpr std::array<FontFile, 3> fontFiles{{{BuildPaths::mainFont, "fonts-quicksand", FontFaces::PaintedEm},
                                             {BuildPaths::chineseFont, "fonts-wqy-microhei", FontFaces::PaintedEm},
                                             {BuildPaths::emojiFont, "fonts-noto-color-emoji", emojiSize}}};

/// How far a distance field reaches to either side of the edge, in ems. Shaders/Fragment.glsl has the same number.
constexpr float fieldReach = 0.25f;

constexpr Rect emojiQuad{{0.015f, -0.2f}, {1.185f, 0.9f}};

/// Half the size of the shape. Its opacity is one half on the edge, and rises inward.
Bitmap MakeDistanceField(const Bitmap& shape, int reach) {
    // The margin gives the field room to fade outside the shape. With a reach of 32, a shape of 60
    // by 80 becomes 124 by 144, then 62 by 72 once halved.
    Bitmap field = Cropped(shape, -reach, -reach, shape.Width() + 2 * reach, shape.Height() + 2 * reach);
    const std::vector<float> distances = DistancesFromEdge(field);
    for (size_t i = 0; i < distances.size(); ++i) {
        // With a reach of 32, a pixel 16 outside the edge gets 0.25, and one 32 inside gets 1.
        field.Pixels()[i] = Pixel::Of(Color::White().WithAlpha(0.5f - distances[i] / (2 * reach)));
    }
    return Halved(field);
}

void CheckFile(const FontFile& file) {
    if (std::error_code ignored; !std::filesystem::is_regular_file(file.path, ignored)) {
        throw IoError(Format("The font {0} is missing: install the package {1}.", file.path, file.package));
    }
}

} // namespace

void FontFaces::CheckInstalled() {
    std::ranges::for_each(fontFiles, CheckFile);
}

const char* FontFaces::MainFontPath() {
    CheckFile(fontFiles[Main]);
    return fontFiles[Main].path;
}

Typeface& FontFaces::Open(Face face) {
    if (!faces[face]) {
        CheckFile(fontFiles[face]);
        faces[face] = std::make_unique<Typeface>(fontFiles[face].path, fontFiles[face].size, face == Emoji);
    }
    return *faces[face];
}

FontFaces::Face FontFaces::FaceOf(char32_t character) {
    for (const Face face : {Main, Chinese, Emoji}) {
        // A later typeface is opened only when those before it lack the character.
        if (Open(face).Has(character)) {
            return face;
        }
    }
    return Main;
}

Bitmap FontFaces::PaintText(std::string_view text) {
    // One letter that the main typeface lacks moves the whole line to the Chinese one. An empty
    // text stays with the main one.
    const bool latin = std::ranges::all_of(DecodeUtf8(text), [&](char32_t letter) { return Open(Main).Has(letter); });
    return Open(latin ? Main : Chinese).PaintLine(text);
}

Bitmap FontFaces::PaintEmoji(std::string_view emoji) {
    const std::u32string characters = DecodeUtf8(emoji);
    // Only the first character is looked up.
    if (characters.empty() || !Open(Emoji).Has(characters.front())) {
        throw DataError(Format("the emoji font has no \"{0}\"", emoji));
    }
    return Open(Emoji).PaintLine(emoji);
}

FontFaces::GlyphPicture FontFaces::PaintGlyph(char32_t character) {
    const Face face = FaceOf(character);
    if (face == Emoji) {
        return {emojiQuad, PaintEmoji(EncodeUtf8({&character, 1})), true};
    }
    const Typeface::Shape shape = Open(face).PaintGlyph(character);
    if (shape.picture.IsEmpty()) {
        return {};
    }
    constexpr int reach = fieldReach * PaintedEm;
    Bitmap field = MakeDistanceField(shape.picture, reach);
    // The corner moves out by the margin that the field has gained, and doubling the field's size
    // undoes the halving.
    const Rect quad = Rect::FromSize((shape.corner - Vector2(reach, reach)) / PaintedEm, field.Size() * 2 / PaintedEm);
    return {quad, std::move(field)};
}

} // namespace ostrel
