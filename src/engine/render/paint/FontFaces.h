#pragma once

#include "engine/core/Rect.h"
#include "engine/render/paint/Typeface.h"

#include <array>
#include <memory>

namespace ostrel {

/// The typefaces of the game's lettering, the main one, then Chinese, then colour emoji, each opened on first use.
/// A typeface serves one thread at a time, so a thread that paints keeps a set of its own.
class FontFaces {
public:
    enum Face { Main, Chinese, Emoji, FaceCount };

    /// `PaintText` and `PaintEmoji` paint at this many pixels to the em.
    static constexpr int PaintedEm = 128;

    /// Throws `IoError`, saying what to install, when a font file is missing.
    static void CheckInstalled();
    static const char* MainFontPath();

    /// Throws `IoError` when its file is missing.
    Typeface& Open(Face face);
    /// The first that has it; the main one when none has.
    Face FaceOf(char32_t character);

    /// One line in white, in the main typeface or else the Chinese one.
    Bitmap PaintText(std::string_view text);
    /// Throws `DataError` for what the font does not have.
    Bitmap PaintEmoji(std::string_view emoji);

    /// A character's picture for the atlas, and where it goes from the pen on the baseline, in ems.
    struct GlyphPicture {
        Rect quad;
        /// Empty for a blank.
        Bitmap picture;
        /// An emoji in its own colours; otherwise a distance field, half the size of the letter, whose opacity is one
        /// half on the edge and rises inward.
        bool colored = false;
    };
    GlyphPicture PaintGlyph(char32_t character);

private:
    std::array<std::unique_ptr<Typeface>, FaceCount> faces;
};

} // namespace ostrel
