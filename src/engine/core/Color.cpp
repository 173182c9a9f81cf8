/*
 * Turns hex digits and colour names into channels, and channels back into digits. A name leads to
 * digits in a table, which then take the same path as text starting with '#'; unreadable text
 * gives an empty result.
 */
#include "engine/core/Color.h"

#include "engine/core/Format.h"

#include <charconv>

namespace ostrel {

namespace {

constexpr std::pair<std::string_view, std::string_view> htmlNames[] = {
    {"aqua", "#00ffff"},   {"black", "#000000"},     {"blue", "#0000ff"},    {"brown", "#a52a2a"},
    {"cyan", "#00ffff"},   {"darkblue", "#0000a0"},  {"fuchsia", "#ff00ff"}, {"green", "#008000"},
    {"grey", "#808080"},   {"lightblue", "#add8e6"}, {"lime", "#00ff00"},    {"magenta", "#ff00ff"},
    {"maroon", "#800000"}, {"navy", "#000080"},      {"olive", "#808000"},   {"orange", "#ffa500"},
    {"purple", "#800080"}, {"red", "#ff0000"},       {"silver", "#c0c0c0"},  {"teal", "#008080"},
    {"white", "#ffffff"},  {"yellow", "#ffff00"},    {"clear", "#00000000"},
};

// Up to four digits mean one a channel, more mean two, so 3, 4, 6 or 8 digits pass and 5 or 7 do
// not.
std::optional<Color> ParseDigits(std::string_view digits) {
    const size_t width = digits.size() <= 4 ? 1 : 2;
    if (digits.size() != 3 * width && digits.size() != 4 * width) {
        return std::nullopt;
    }
    // Opacity stays 1 when the text has three channels.
    float channels[] = {0, 0, 0, 1};
    for (size_t i = 0; i * width < digits.size(); ++i) {
        const char* first = digits.data() + i * width;
        unsigned level = 0;
        // Reading must end exactly at the channel's width, which rejects "g0" as well as "0g".
        if (std::from_chars(first, first + width, level, 16).ptr != first + width) {
            return std::nullopt;
        }
        // "f" gives 15 / 15 and "ff" gives 255 / 255, so both mean 1.
        channels[i] = static_cast<float>(level) / (width == 1 ? 15.0f : 255.0f);
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

} // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) {
        return ParseDigits(text.substr(1));
    }
    for (const auto& [name, digits] : htmlNames) {
        if (EqualsIgnoringCase(text, name)) {
            return Parse(digits);
        }
    }
    return std::nullopt;
}

std::string Color::ToString() const {
    // Without the clamp a channel above 1 could need a third digit.
    const auto level = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return Format("#{0:X2}{1:X2}{2:X2}{3:X2}", level(r), level(g), level(b), level(a));
}

} // namespace ostrel
