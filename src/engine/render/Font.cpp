/*
 * Answers measures in ems and glyph pictures, and keeps each answer in a dictionary so that it is
 * worked out once. Measures come from `ruler` or from `faces`, and pictures from `faces` alone. A
 * glyph is painted and placed in the shared atlas at once when the painter allows it; otherwise it
 * is put off, and arrives later through `TakeGlyph`.
 */
#include "engine/render/Font.h"

#include "engine/core/Strings.h"
#include "engine/render/PaintAhead.h"
#include "engine/render/SharedAtlas.h"
#include "engine/render/paint/BitmapFilters.h"
#include "engine/render/paint/Typeface.h"

namespace ostrel {

namespace {

// `ruler` is opened at this size, so whatever it measures is divided by it to give ems.
constexpr float rulerEm = 1000;

constexpr float emojiAdvance = 1.2f;
/// About what a letter of the atlas takes: its distance field is 64 texels to the em and reaches a quarter beyond.
constexpr float glyphTexels = 96 * 96;

/// Control characters, joiners and variation selectors.
bool TakesNoRoom(char32_t character) {
    return character < U' ' || (character >= U'\u200B' && character <= U'\u200F') ||
           (character >= U'\uFE00' && character <= U'\uFE0F');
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
        // `PaintedEm` is an int; the cast keeps the fraction whatever type the advance has.
        return static_cast<float>(faces.Open(FontFaces::Chinese).Advance(character)) / PaintedEm;
    default:
        return ruler->Advance(character) / rulerEm;
    }
}

float Font::Kerning(char32_t left, char32_t right) {
    // The left character fills the upper half, so "AV" (0x41, 0x56) gives 0x4100000056 and "VA"
    // gets a key of its own.
    const uint64_t pair = uint64_t{left} << 32 | right;
    if (const float* known = kernings.Find(pair)) {
        return *known;
    }
    // A pair that does not kern is stored as 0, and is not looked into again.
    const bool kerns = !TakesNoRoom(left) && !TakesNoRoom(right) && ruler->Has(left) && ruler->Has(right);
    return kernings[pair] = kerns ? ruler->Kerning(left, right) / rulerEm : 0;
}

const Glyph& Font::GlyphOf(char32_t character) {
    if (const Glyph* known = glyphs.Find(character)) {
        return *known;
    }
    if (TakesNoRoom(character)) {
        return glyphs[character] = {};
    }
    PaintAhead& painter = PaintAhead::Instance();
    if (painter.MayPaint(glyphTexels)) {
        return glyphs[character] = Placed(faces.PaintGlyph(character));
    }
    // It shows nothing until the painting thread has painted it, and the text that wants it is built again.
    painter.Hurry(character);
    painter.Deferred();
    // Not stored under the character, so `HasGlyph` stays false, the next call asks again and
    // `TakeGlyph` can still fill the place.
    return unpainted;
}

void Font::TakeGlyph(char32_t character, FontFaces::GlyphPicture picture) {
    // A glyph that was painted here in the meantime stays, or its picture would go into the atlas
    // twice.
    if (!glyphs.Contains(character)) {
        glyphs[character] = Placed(std::move(picture));
    }
}

Glyph Font::Placed(FontFaces::GlyphPicture picture) {
    // A blank takes no place in the atlas.
    if (picture.picture.IsEmpty()) {
        return {};
    }
    const auto content = picture.colored ? SharedAtlas::Content::Picture : SharedAtlas::Content::DistanceField;
    return {picture.quad, SharedAtlas::Instance().Add(picture.picture, content), picture.colored};
}

} // namespace ostrel
