#pragma once

#include "engine/core/Dictionary.h"
#include "engine/render/Bitmap.h"

#include <string>

struct _TTF_Font;

namespace ostrel {

/// One font file at one size. Measures are in pixels.
class Typeface {
public:
    struct Shape {
        /// Cut close; empty for a blank.
        Bitmap picture;
        /// Its bottom left, from the pen on the baseline.
        Vector2 corner;
    };

    /// Throws `IoError`.
    Typeface(const char* path, int pixelsPerEm, bool colored = false);
    Typeface(const Typeface&) = delete;
    ~Typeface();

    bool Has(char32_t character) const;
    int Ascent() const;
    int Descent() const;
    int Advance(char32_t character) const;
    int Kerning(char32_t left, char32_t right) const;

    /// These paint in white, unless the font has colours of its own.
    Shape PaintGlyph(char32_t character) const;
    Bitmap PaintLine(std::string_view text) const;

private:
    int LineWidth(std::u32string_view text) const;
    /// The text between two bars, as kerning measures it. A lone letter's is kept, so that a new pair costs one line.
    int BarredWidth(std::u32string_view middle) const;

    /// A small font file is read whole, so that shaping and measuring a line do not seek in the file for every glyph.
    std::string fileBytes;
    _TTF_Font* font;
    int pixelsPerEm;
    bool colored;
    mutable Dictionary<char32_t, int> barredLetters;
    mutable int barsAlone = -1;
};

} // namespace ostrel
