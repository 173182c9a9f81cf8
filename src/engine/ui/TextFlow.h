#pragma once

#include "engine/ui/Markup.h"

namespace ostrel {

/// Measures a run of characters and breaks it into lines. Every length is in ems.
class TextFlow {
public:
    struct Line {
        /// Its characters, without the blanks at its end.
        int first = 0;
        int end = 0;
        /// It ends in the middle of a word that was too long for any line.
        bool splitsWord = false;
    };

    TextFlow() = default;
    /// The sizes of quads are taken relative to `fontSize`.
    TextFlow(List<StyledCharacter> characters, float fontSize);

    /// These have no picture and no vertices.
    static bool IsBlank(char32_t code) { return code == U' ' || code == U'\n' || code == U'\r' || code == U'\t'; }

    const List<StyledCharacter>& Characters() const { return characters; }
    float Width(int first, int end) const { return pens[end] - pens[first]; }
    float WidestOf(const List<Line>& lines) const;

    /// Breaks at line feeds, and where a line would grow wider: after blanks and hyphens, and between ideographs.
    List<Line> Break(float maxWidth) const;

private:
    bool MayBreakBefore(int index) const;
    Line Trimmed(int first, int end) const;

    List<StyledCharacter> characters;
    /// Where each character, and then the end, would be if all stood on one line.
    List<float> pens{0};
};

} // namespace ostrel
