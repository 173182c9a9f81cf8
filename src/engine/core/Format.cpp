/*
 * Expands a pattern from left to right: plain text is copied, doubled braces become one, and the
 * inside of each placeholder goes to `Fill`. When `Fill` returns nothing, the whole call throws,
 * so no half-filled text gets out.
 */
#include "engine/core/Format.h"

namespace ostrel {

namespace {

constexpr int widestPlaceholder = 1000;

/// What stands between the braces, filled in; none when it is malformed or names no argument.
OptionalString Fill(std::string_view placeholder, std::span<const Value> arguments) {
    // For `0,-6:F1` the head is `0,-6` and the format is `F1`. The `min` keeps the start within
    // the text when there is no colon, which leaves the format empty.
    const std::string_view head = placeholder.substr(0, placeholder.find(':'));
    const std::string_view format = placeholder.substr(std::min(head.size() + 1, placeholder.size()));
    const size_t comma = head.find(',');
    const std::optional<int> index = ParseInt(head.substr(0, comma));
    const std::optional<int> width = comma == head.npos ? 0 : ParseInt(head.substr(comma + 1));
    if (!index || *index < 0 || *index >= std::ssize(arguments) || !width || *width < -widestPlaceholder ||
        *width > widestPlaceholder) {
        return std::nullopt;
    }

    const std::string text = arguments[*index].ToString(format);
    // Width 5 puts three spaces before `ab` and width -5 puts them after it; a text longer than
    // the width is never cut.
    const std::string padding(std::max<ptrdiff_t>(std::abs(*width) - std::ssize(text), 0), ' ');
    return *width < 0 ? text + padding : padding + text;
}

} // namespace

std::string FormatValues(std::string_view pattern, std::span<const Value> arguments) {
    std::string text;
    std::string_view rest = pattern;
    for (size_t brace; (brace = rest.find_first_of("{}")) != rest.npos;) {
        text += rest.substr(0, brace);
        rest.remove_prefix(brace);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += rest.front();
            rest.remove_prefix(2);
            continue;
        }
        const size_t close = rest.find('}');
        // A `close` of 0 means that the text stands at a single closing brace with no opening one,
        // which is as malformed as a brace left open.
        const bool closed = close != 0 && close != rest.npos;
        const OptionalString filled = closed ? Fill(rest.substr(1, close - 1), arguments) : std::nullopt;
        if (!filled) {
            throw FormatError("Invalid format \"" + std::string(pattern) + '"');
        }
        text += *filled;
        rest.remove_prefix(close + 1);
    }
    return text += rest;
}

} // namespace ostrel
