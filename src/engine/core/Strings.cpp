/*
 * Trims, splits, joins, recases and parses text, and turns UTF-8 into UTF-32 and back. The number
 * parsers all go through ParseNumber, the case functions through ShiftLetters, and ReplaceAll is a
 * Split followed by a Join. DecodeUtf8 calls TakeCharacter, which shortens the view it is given,
 * until nothing is left. No state is kept between calls.
 */
#include "engine/core/Strings.h"

#include <bit>
#include <charconv>

namespace ostrel {

namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus and
    // therefore fails; without the second test it would read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // from_chars stops at the first character it cannot use, so "12px" leaves `stop` short of
    // `end` and gives none.
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string shifted(text);
    for (char& letter : shifted) {
        // The bytes of multi-byte characters lie outside both letter ranges and pass through
        // unchanged.
        if (letter >= fromA && letter < fromA + 26) {
            letter = static_cast<char>(letter - fromA + toA);
        }
    }
    return shifted;
}

/// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    constexpr char32_t replacement = 0xFFFD;
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);

    // The leading one bits give the length of the sequence: 0xE2 is 11100010, so 3 bytes, and 0x7F
    // >> 3 keeps its low 4 bits. A count of 1 is a continuation byte without a lead.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return replacement;
    }
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence is not taken, so the next call reads it afresh: 0xE2
        // followed by "A" gives U+FFFD and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            return replacement;
        }
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

} // namespace

// The result points into the caller's text and must not outlive it.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(blanks);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

List<std::string> Split(std::string_view text, std::string_view separator) {
    List<std::string> pieces;
    // An empty separator would be found at 0 forever, so it skips the loop and the whole text
    // becomes the one piece. Splitting "a,,b" at "," gives "a", "" and "b".
    for (size_t found; !separator.empty() && (found = text.find(separator)) != text.npos;) {
        pieces.Add(std::string(text.substr(0, found)));
        text.remove_prefix(found + separator.size());
    }
    pieces.Add(std::string(text));
    return pieces;
}

std::string Join(const List<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (int i = 0; i < pieces.Count(); ++i) {
        joined += i == 0 ? "" : separator;
        joined += pieces[i];
    }
    return joined;
}

// An empty `from` leaves the text as it is, since Split then gives a single piece.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != text.npos;
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ToLower(a) == ToLower(b);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<int64_t> ParseLong(std::string_view text) {
    return ParseNumber<int64_t>(text);
}

std::optional<uint64_t> ParseUnsignedLong(std::string_view text) {
    return ParseNumber<uint64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        characters += TakeCharacter(text);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        if (character < 0x80) {
            text += static_cast<char>(character);
            continue;
        }
        const int length = character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
        // The cast keeps the low byte of the shifted 0xF00, which is the lead mark: 0xC0, 0xE0 or
        // 0xF0 for 2, 3 or 4 bytes. U+20AC has length 3, so 0xE0 | 2 gives 0xE2, and the loop adds
        // 0x82 and 0xAC.
        text += static_cast<char>(0xF00 >> length | character >> 6 * (length - 1));
        for (int i = length - 2; i >= 0; --i) {
            text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
        }
    }
    return text;
}

} // namespace ostrel
