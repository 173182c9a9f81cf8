#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ostrel {

/// A number as text, always with "." for the point and "," between groups.
///
/// `format` is empty, a letter with an optional count (D digits, X hexadecimal, F fixed, N grouped, P per cent),
/// or a picture such as "00", "#" or "#,0.0#". A float counts as 7 decimal digits and a double as 15;
/// on those digits halves round away from zero.
std::string FormatNumber(int64_t number, std::string_view format);
std::string FormatNumber(uint64_t number, std::string_view format);
std::string FormatNumber(float number, std::string_view format);
std::string FormatNumber(double number, std::string_view format);

} // namespace ostrel
