#pragma once

#include "engine/core/Color.h"
#include "engine/core/List.h"

namespace ostrel {

struct StyledCharacter {
    /// What a `quad` tag becomes.
    static constexpr char32_t Quad = U'\uFFFC';

    char32_t code = 0;
    /// None outside `color` tags.
    std::optional<Color> color;
    /// The side of a quad; zero stands for the font size.
    float quadSize = 0;
};

/// Reads `<color=#f80>…</color>`, whose value may be quoted, and `<quad size=40 …/>`, in any case.
/// Anything else between angle brackets is text.
List<StyledCharacter> ParseMarkup(std::string_view text);

List<StyledCharacter> PlainCharacters(std::string_view text);

} // namespace ostrel
