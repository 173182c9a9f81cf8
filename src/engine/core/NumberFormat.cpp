/*
 * Formats numbers by working on their decimal digits. `FormatInteger` and `FormatReal` turn a
 * number into a `Decimal`, one of the `LayoutOf` functions turns a letter code or a picture into a
 * `Layout`, and `Write` rounds the first to fit the second. Hexadecimal, NaN, the infinities and
 * the general form of reals skip these steps and return their text directly.
 */
#include "engine/core/NumberFormat.h"

#include "engine/core/Strings.h"

#include <charconv>
#include <cmath>

namespace ostrel {

namespace {

/// A number as its decimal digits, with the point after `point` of them.
struct Decimal {
    bool negative = false;
    std::string digits;
    // May lie outside the digits: 12.5 is `125` with point 2, 1200 can be `12` with point 4, and
    // 0.05 is `5` with point -1.
    int point = 0;

    // Positions on either side of the stored digits read as zero, so callers need not pad.
    char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }

    void Round(int decimals) {
        // Halves round away from zero, judged by the first dropped digit alone. 19.96 to one
        // decimal is `1996` with point 2: three digits are kept, the 6 rounds up, the trailing
        // nines fall away and `1` becomes `2`, which reads as 20.0.
        const int kept = point + decimals;
        const bool up = DigitAt(kept) >= '5';
        digits.resize(std::clamp<ptrdiff_t>(kept, 0, std::ssize(digits)));
        if (!up) {
            return;
        }
        digits.erase(digits.find_last_not_of('9') + 1);
        // Nothing but nines was kept, or no digit at all, so the number gains a place: 9.96 to one
        // decimal becomes `1` with point 2, that is 10.0.
        if (digits.empty()) {
            digits = "1";
            ++point;
        } else {
            ++digits.back();
        }
    }
};

struct Layout {
    int wholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
    bool percent = false;
    std::string_view prefix;
    std::string_view suffix;
};

struct Letter {
    char letter;
    std::optional<int> count;
};

std::optional<Letter> ReadLetter(std::string_view format) {
    // A code is one letter with at most two digits, such as `N2`. Anything else gives none, and
    // the callers then read the format as a picture.
    if (format.empty() || format.size() > 3 || !Contains("DXFNPG", ToUpper(format.substr(0, 1))) ||
        format.find_first_not_of("0123456789", 1) != format.npos) {
        return std::nullopt;
    }
    return Letter{ToUpper(format)[0], ParseInt(format.substr(1))};
}

Layout LayoutOf(Letter code) {
    if (code.letter == 'D' || code.letter == 'G') {
        // The count after `D` is a minimum of digits, and even `D0` writes one. After `G` it has
        // no effect on an integer.
        return {.wholeDigits = code.letter == 'D' ? std::max(code.count.value_or(1), 1) : 1};
    }
    const int decimals = code.count.value_or(2);
    const bool percent = code.letter == 'P';
    return {1, decimals, decimals, code.letter != 'F', percent, "", percent ? "%" : ""};
}

Layout LayoutOf(std::string_view picture) {
    // For `~#,##0.0#%` the prefix is `~`, the body `#,##0.0#` and the suffix `%`. That means at
    // least one whole digit, one or two decimals, grouping and percent. A percent sign anywhere in
    // the picture scales the number and is still written where it stands.
    const size_t first = picture.find_first_of("0#.");
    if (first == picture.npos) {
        throw FormatError("Invalid number format " + std::string(picture));
    }
    const size_t stop = std::min(picture.find_first_not_of("0#.,", first), picture.size());
    const std::string_view body = picture.substr(first, stop - first);
    const std::string_view whole = body.substr(0, body.find('.'));
    const std::string_view decimals = body.substr(std::min(whole.size() + 1, body.size()));
    return {.wholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
            .minDecimals = static_cast<int>(std::ranges::count(decimals, '0')),
            .maxDecimals = static_cast<int>(decimals.size()),
            .grouped = Contains(whole, ","),
            .percent = Contains(picture, "%"),
            .prefix = picture.substr(0, first),
            .suffix = picture.substr(stop)};
}

std::string Write(Decimal number, const Layout& layout) {
    // Moving the point by two multiplies by 100 without arithmetic: 0.256 becomes 25.6. This comes
    // before rounding, so the decimals are those of the percentage.
    number.point += layout.percent ? 2 : 0;
    number.Round(layout.maxDecimals);
    // Tested after rounding, so -0.004 with two decimals is written as 0.00 without a sign.
    const bool zero = number.digits.find_first_not_of('0') == std::string::npos;

    std::string text = number.negative && !zero ? "-" : "";
    text += layout.prefix;
    // `place` counts the whole digits still to write. With three whole digits, 7 starts at index
    // -2, where `DigitAt` supplies the zeros of 007.
    for (int place = std::max(zero ? 0 : number.point, layout.wholeDigits); place > 0; --place) {
        text += number.DigitAt(number.point - place);
        // A comma follows the digits at places 4, 7 and so on, which turns 1234567 into 1,234,567.
        if (layout.grouped && place > 1 && place % 3 == 1) {
            text += ',';
        }
    }

    int decimals = layout.maxDecimals;
    // Optional decimals go only while they are zeros at the end: the picture `0.0##` writes 2.5 as
    // 2.5 and 2 as 2.0.
    while (decimals > layout.minDecimals && number.DigitAt(number.point + decimals - 1) == '0') {
        --decimals;
    }
    text += decimals > 0 ? "." : "";
    for (int i = 0; i < decimals; ++i) {
        text += number.DigitAt(number.point + i);
    }
    return text += layout.suffix;
}

template <class Number, class... Options>
std::string ToChars(Number number, Options... options) {
    char buffer[32];
    // `to_chars` writes no terminating zero, so the returned pointer marks the end of the text.
    return std::string(buffer, std::to_chars(buffer, std::end(buffer), number, options...).ptr);
}

std::string FormatInteger(bool negative, uint64_t bits, std::string_view format) {
    const std::optional<Letter> code = format.empty() ? Letter{'D'} : ReadLetter(format);
    if (code && code->letter == 'X') {
        // A negative number that fits 32 bits is written as 32-bit two's complement: -1 gives
        // FFFFFFFF, not sixteen digits.
        const bool fitsInt = negative && static_cast<int64_t>(bits) >= INT32_MIN;
        std::string digits = ToChars(fitsInt ? static_cast<uint32_t>(bits) : bits, 16);
        digits.insert(0, std::max<ptrdiff_t>(code->count.value_or(0) - std::ssize(digits), 0), '0');
        // The case of the letter decides that of the digits: 255 is 00FF with `X4` and 00ff with
        // `x4`.
        return format[0] == 'X' ? ToUpper(digits) : digits;
    }
    // Subtracting as unsigned gives the magnitude even for INT64_MIN, whose signed negation would
    // overflow.
    const std::string digits = ToChars(negative ? 0 - bits : bits);
    return Write({negative, digits, static_cast<int>(digits.size())}, code ? LayoutOf(*code) : LayoutOf(format));
}

std::string FormatReal(double number, int precision, std::string_view format) {
    if (std::isnan(number)) {
        return "NaN";
    }
    if (std::isinf(number)) {
        return number < 0 ? "-Infinity" : "Infinity";
    }
    const std::optional<Letter> code = format.empty() ? Letter{'G'} : ReadLetter(format);
    if (code && code->letter == 'G') {
        // The cap of 17 digits also keeps the text within the buffer of `ToChars`. Zero is handled
        // apart so that negative zero does not come out as -0.
        const int digits = std::min(code->count.value_or(precision), 17);
        return number == 0 ? "0" : ToUpper(ToChars(number, std::chars_format::general, digits));
    }
    if (code && (code->letter == 'D' || code->letter == 'X')) {
        throw FormatError("The number format " + std::string(format) + " is for integers");
    }
    // Scientific form has one digit before the point, so the exponent plus one is the place of the
    // point. At precision 7, 1234.5 is 1.234500e+03, which gives the digits 1234500 and point 4.
    const List<std::string> halves =
        Split(ToChars(std::abs(number), std::chars_format::scientific, precision - 1), "e");
    const Decimal decimal{number < 0, ReplaceAll(halves[0], ".", ""), *ParseInt(halves[1]) + 1};
    return Write(decimal, code ? LayoutOf(*code) : LayoutOf(format));
}

} // namespace

std::string FormatNumber(int64_t number, std::string_view format) {
    return FormatInteger(number < 0, static_cast<uint64_t>(number), format);
}

std::string FormatNumber(uint64_t number, std::string_view format) {
    return FormatInteger(false, number, format);
}

std::string FormatNumber(float number, std::string_view format) {
    // The float is widened to double on the way, and seven digits hide the tail that this exposes:
    // 0.1f still reads as 0.1.
    return FormatReal(number, 7, format);
}

std::string FormatNumber(double number, std::string_view format) {
    return FormatReal(number, 15, format);
}

} // namespace ostrel
