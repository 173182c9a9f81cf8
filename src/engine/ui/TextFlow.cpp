/*
 * Measures text by running sums and cuts it into lines. The constructor adds up advances in pens,
 * so the width of a range is one subtraction, however long it is. Break walks the characters once,
 * asks MayBreakBefore for places to wrap, and hands each range to Trimmed to drop the blanks at
 * its end.
 */
#include "engine/ui/TextFlow.h"

#include "engine/render/Font.h"

namespace ostrel {

namespace {

/// Keeps a text that was fitted to its own width from wrapping through a rounding error.
constexpr float widthTolerance = 0.01f;

// Looked at only beside ideographs; a blank or a joining hyphen allows a break whatever follows.
constexpr std::u32string_view neverStartALine = U"，。、！？：；）」』》”…,.!?:;)";

bool IsIdeograph(char32_t code) {
    return (code >= U'\u2E80' && code <= U'\u9FFF') || (code >= U'\uFF00' && code <= U'\uFFEF');
}

} // namespace

TextFlow::TextFlow(List<StyledCharacter> given, float fontSize) : characters(std::move(given)) {
    Font& font = Font::Instance();
    for (int i = 0; i < characters.Count(); ++i) {
        const StyledCharacter& character = characters[i];
        float advance = 0;
        if (character.code == StyledCharacter::Quad) {
            // A quad of size 30 in a font of size 20 advances 1.5 ems; one without a positive size
            // takes 1 em.
            advance = character.quadSize > 0 ? character.quadSize / fontSize : 1;
        } else {
            advance = font.Advance(character.code);
            advance += characters.HasIndex(i + 1) ? font.Kerning(character.code, characters[i + 1].code) : 0;
        }
        // Keeps pens one entry longer than characters, so Width may take Count() as its end.
        pens.Add(pens.Last() + advance);
    }
}

float TextFlow::WidestOf(const List<Line>& lines) const {
    float widest = 0;
    for (const Line& line : lines) {
        widest = std::max(widest, Width(line.first, line.end));
    }
    return widest;
}

bool TextFlow::MayBreakBefore(int index) const {
    const char32_t before = characters[index - 1].code;
    const char32_t after = characters[index].code;
    // A hyphen after a blank or at the very start, as in "-5", stays with what follows it.
    const bool joinsWords = before == U'-' && index >= 2 && !IsBlank(characters[index - 2].code);
    const bool besideIdeograph = IsIdeograph(before) || IsIdeograph(after);
    return IsBlank(before) || joinsWords || (besideIdeograph && neverStartALine.find(after) == neverStartALine.npos);
}

TextFlow::Line TextFlow::Trimmed(int first, int end) const {
    while (end > first && IsBlank(characters[end - 1].code)) {
        --end;
    }
    return {first, end};
}

List<TextFlow::Line> TextFlow::Break(float maxWidth) const {
    List<Line> lines;
    int first = 0;
    int lastChance = 0;
    for (int i = 0; i < characters.Count(); ++i) {
        if (characters[i].code == U'\n') {
            lines.Add(Trimmed(first, i));
            first = i + 1;
        }
        // A line's first character is never wrapped, so each wrap moves forward even if maxWidth
        // is tiny. Blanks may hang over the edge, as Trimmed removes them.
        if (i <= first || IsBlank(characters[i].code)) {
            continue;
        }
        if (MayBreakBefore(i)) {
            lastChance = i;
        }
        if (Width(first, i + 1) > maxWidth + widthTolerance) {
            // With advances of 1 and a width of 3, "ab cd" overflows at c, where lastChance is 3:
            // the lines are {0, 2} and {3, 5}. With no chance since first, the word is cut at i.
            const int next = lastChance > first ? lastChance : i;
            lines.Add(Trimmed(first, next));
            lines.Last().splitsWord = next != lastChance;
            first = next;
        }
    }
    lines.Add(Trimmed(first, characters.Count()));
    return lines;
}

} // namespace ostrel
