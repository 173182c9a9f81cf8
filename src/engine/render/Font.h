#pragma once

#include "engine/core/Application.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Rect.h"
#include "engine/render/Bitmap.h"
#include "engine/render/paint/FontFaces.h"

namespace ostrel {

/// Where the picture of a character goes, and where it is in the shared atlas.
struct Glyph {
    /// From the pen on the baseline, with room for an outline. Of no size for a blank.
    Rect quad;
    Rect uv;
    /// An emoji: its vertices should be white, with the text's opacity.
    bool colored = false;
};

/// The game's lettering: the main typeface, then Chinese, then colour emoji. Every measure is in ems, to be multiplied
/// by the font size. Glyphs are distance fields, sharp at any size; `DrawList::SetGlyphOutline` thickens them.
class Font : public Service<Font> {
public:
    /// The widest outline.
    static constexpr float MaxOutline = 0.22f;

    Font();
    ~Font();

    /// Throws `IoError`, saying what to install, when a font file is missing.
    static void CheckInstalled();

    /// Above and below the baseline; both are positive.
    float Ascent() const { return ascent; }
    float Descent() const { return descent; }
    float LineHeight() const { return ascent + descent; }

    float Advance(char32_t character);
    /// To be added to the advance of `left`.
    float Kerning(char32_t left, char32_t right);

    /// Paints the glyph on first use, so ask only while drawing. Unless the frame is short, it shows nothing at first,
    /// and is painted on the painting thread.
    const Glyph& GlyphOf(char32_t character);
    /// Back from the painting thread.
    void TakeGlyph(char32_t character, FontFaces::GlyphPicture picture);
    bool HasGlyph(char32_t character) const { return glyphs.Contains(character); }

    /// One line in white, or one emoji, at `PaintedEm` pixels to the em.
    Bitmap PaintText(std::string_view text) { return faces.PaintText(text); }
    /// Throws `DataError` for what the font does not have.
    Bitmap PaintEmoji(std::string_view emoji) { return faces.PaintEmoji(emoji); }
    static constexpr int PaintedEm = FontFaces::PaintedEm;
    /// Those of the main thread.
    FontFaces& Faces() { return faces; }

private:
    float MeasureAdvance(char32_t character);
    static Glyph Placed(FontFaces::GlyphPicture picture);

    FontFaces faces;
    /// The main typeface at a size where whole pixels are fine enough for measuring.
    std::unique_ptr<Typeface> ruler;
    float ascent;
    float descent;
    Dictionary<char32_t, float> advances;
    Dictionary<uint64_t, float> kernings;
    Dictionary<char32_t, Glyph> glyphs;
    Glyph unpainted;
};

} // namespace ostrel
