#include "engine/render/Font.h"

#include "engine/core/Strings.h"
#include "engine/render/SharedAtlas.h"
#include "engine/render/paint/BitmapFilters.h"
#include "engine/render/paint/Typeface.h"

namespace ostrel {

namespace {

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
    ruler = std::make_unique<Typeface>(FontFaces::MainFontPath(), rulerEm);
    ascent = ruler->Ascent() / rulerEm;
    descent = ruler->Descent() / rulerEm;
}

Font::~Font() = default;

void Font::CheckInstalled() {
    FontFaces::CheckInstalled();
}

float Font::Advance(char32_t character) {
    const float* known = advances.Find(character);
    return known ? *known : advances[character] = MeasureAdvance(character);
}

float Font::MeasureAdvance(char32_t character) {
    if (TakesNoRoom(character)) {
        return 0;
    }
    switch (faces.FaceOf(character)) {
    case FontFaces::Emoji:
        return emojiAdvance;
    case FontFaces::Chinese:
        return static_cast<float>(faces.Open(FontFaces::Chinese).Advance(character)) / PaintedEm;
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
    const FontFaces::Face face = faces.FaceOf(character);
    if (face == FontFaces::Emoji) {
        return {emojiQuad, SharedAtlas::Instance().Add(PaintEmoji(TextOf(character))), true};
    }
    const Typeface::Shape shape = faces.Open(face).PaintGlyph(character);
    if (shape.picture.IsEmpty()) {
        return {};
    }
    constexpr int reach = fieldReach * PaintedEm;
    const Bitmap field = MakeDistanceField(shape.picture, reach);
    return {Rect::FromSize((shape.corner - Vector2(reach, reach)) / PaintedEm, field.Size() * 2 / PaintedEm),
            SharedAtlas::Instance().Add(field, SharedAtlas::Content::DistanceField)};
}

} // namespace ostrel
