/*
 * Draws random 64-bit numbers and turns lists of IDs into text and back.
 */
#include "server/rules/common/Numbers.h"

#include "engine/core/Log.h"

namespace ostrel {

namespace {

constexpr const char* separator = "_";

} // namespace

int64_t NextLong(Random& random, int64_t a, int64_t b) {
    const auto low = static_cast<uint64_t>(std::min(a, b));
    // Unsigned arithmetic keeps the distance right even between the extremes of int64_t. For 10
    // and 7 the width is 3 and the result 7, 8 or 9; equal bounds skip the remainder by zero.
    const uint64_t width = static_cast<uint64_t>(std::max(a, b)) - low;
    return static_cast<int64_t>(width == 0 ? low : low + random.NextBits() % width);
}

std::string AppendLong(int64_t value, const std::string& text) {
    // The first value gets no separator: 5 onto empty text gives "5", then 17 gives "5_17".
    return text.empty() ? std::to_string(value) : text + separator + std::to_string(value);
}

std::string CombineLong(const List<int64_t>& values) {
    std::string text;
    for (const int64_t value : values) {
        text = AppendLong(value, text);
    }
    return text;
}

List<int64_t> SplitLong(std::string_view text) {
    List<int64_t> values;
    // Empty text is an empty list, not one bad piece to warn about.
    if (text.empty()) {
        return values;
    }
    for (const std::string& piece : Split(text, separator)) {
        if (const std::optional<int64_t> value = ParseLong(piece)) {
            values.Add(*value);
        } else {
            Log::Warning("\"{0}\" in the list {1} is not an ID", piece, text);
        }
    }
    return values;
}

} // namespace ostrel
