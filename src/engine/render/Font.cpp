#include "engine/render/Font.h"

#include "engine/core/Strings.h"
#include "engine/render/SharedAtlas.h"
#include "engine/render/paint/BitmapFilters.h"
#include "engine/render/paint/Typeface.h"
#include "generated/BuildPaths.h"

namespace ostrel {

namespace {

struct FontFile {
    const char* path;
    const char* package;
    int size;
};

/// The emoji font holds pictures of one size only.
constexpr int emojiSize = 109;
constexpr std::array<FontFile, 3> fontFiles{{{BuildPaths::mainFont, "fonts-quicksand", Font::PaintedEm},
                                             {BuildPaths::chineseFont, "fonts-wqy-microhei", Font::PaintedEm},
                                             {BuildPaths::emojiFont, "fonts-noto-color-emoji", emojiSize}}};
constexpr float rulerEm = 1000;

/// How far a distance field reaches to either side of the edge, in ems. Shaders/Fragment.glsl has the same number.
constexpr float fieldReach = 0.25f;

constexpr float emojiAdvance = 1.2f;
constexpr Rect emojiQuad{{0.015f, -0.2f}, {1.185f, 0.9f}};

/// Control characters, joiners and variation selectors.
bool TakesNoRoom(char32_t character) {
    return character < U' ' || (character >= U'\u200B' && character <= U'\u200F') ||
           (character >= U'\uFE00' && character <= U'\uFE0F');
}

std::string TextOf(char32_t character) {
    return EncodeUtf8({&character, 1});
}

void CheckFile(const FontFile& file) {
    if (std::error_code ignored; !std::filesystem::is_regular_file(file.path, ignored)) {
        throw IoError(Format("The font {0} is missing: install the package {1}.", file.path, file.package));
    }
}

/// Half the size of the shape. Its opacity is one half on the edge, and rises inward.
Bitmap MakeDistanceField(const Bitmap& shape, int reach) {
    Bitmap field = Cropped(shape, -reach, -reach, shape.Width() + 2 * reach, shape.Height() + 2 * reach);
    const std::vector<float> distances = DistancesFromEdge(field);
    for (size_t i = 0; i < distances.size(); ++i) {
        field.Pixels()[i] = Pixel::Of(Color::White().WithAlpha(0.5f - distances[i] / (2 * reach)));
    }
    return Halved(field);
}

} // namespace

Font::Font() {
    CheckFile(fontFiles[Main]);
    ruler = std::make_unique<Typeface>(fontFiles[Main].path, rulerEm);
    ascent = ruler->Ascent() / rulerEm;
    descent = ruler->Descent() / rulerEm;
}

Font::~Font() = default;

void Font::CheckInstalled() {
    std::ranges::for_each(fontFiles, CheckFile);
}

Typeface& Font::Open(Face face) {
    if (!faces[face]) {
        CheckFile(fontFiles[face]);
        faces[face] = std::make_unique<Typeface>(fontFiles[face].path, fontFiles[face].size, face == Emoji);
    }
    return *faces[face];
}

Font::Face Font::FaceOf(char32_t character) {
    for (const Face face : {Main, Chinese, Emoji}) {
        if (Open(face).Has(character)) {
            return face;
        }
    }
    return Main;
}

float Font::Advance(char32_t character) {
    const float* known = advances.Find(character);
    return known ? *known : advances[character] = MeasureAdvance(character);
}

float Font::MeasureAdvance(char32_t character) {
    if (TakesNoRoom(character)) {
        return 0;
    }
    switch (FaceOf(character)) {
    case Emoji:
        return emojiAdvance;
    case Chinese:
        return static_cast<float>(Open(Chinese).Advance(character)) / PaintedEm;
    default:
        return ruler->Advance(character) / rulerEm;
    }
}

float Font::Kerning(char32_t left, char32_t right) {
    const uint64_t pair = uint64_t{left} << 32 | right;
    if (const float* known = kernings.Find(pair)) {
        return *known;
    }
    const bool kerns = !TakesNoRoom(left) && !TakesNoRoom(right) && ruler->Has(left) && ruler->Has(right);
    return kernings[pair] = kerns ? ruler->Kerning(left, right) / rulerEm : 0;
}

const Glyph& Font::GlyphOf(char32_t character) {
    const Glyph* known = glyphs.Find(character);
    return known ? *known : glyphs[character] = MakeGlyph(character);
}

Glyph Font::MakeGlyph(char32_t character) {
    if (TakesNoRoom(character)) {
        return {};
    }
    const Face face = FaceOf(character);
    if (face == Emoji) {
        return {emojiQuad, SharedAtlas::Instance().Add(PaintEmoji(TextOf(character))), true};
    }
    const Typeface::Shape shape = Open(face).PaintGlyph(character);
    if (shape.picture.IsEmpty()) {
        return {};
    }
    constexpr int reach = fieldReach * PaintedEm;
    const Bitmap field = MakeDistanceField(shape.picture, reach);
    return {Rect::FromSize((shape.corner - Vector2(reach, reach)) / PaintedEm, field.Size() * 2 / PaintedEm),
            SharedAtlas::Instance().Add(field, SharedAtlas::Content::DistanceField)};
}

Bitmap Font::PaintText(std::string_view text) {
    const bool latin = std::ranges::all_of(DecodeUtf8(text), [&](char32_t letter) { return Open(Main).Has(letter); });
    return Open(latin ? Main : Chinese).PaintLine(text);
}

Bitmap Font::PaintEmoji(std::string_view emoji) {
    const std::u32string characters = DecodeUtf8(emoji);
    if (characters.empty() || !Open(Emoji).Has(characters.front())) {
        throw DataError(Format("the emoji font has no \"{0}\"", emoji));
    }
    return Open(Emoji).PaintLine(emoji);
}

} // namespace ostrel
