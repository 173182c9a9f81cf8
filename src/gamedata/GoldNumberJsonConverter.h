#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace ostrel {

class DataWriter;
class Json;

/// Large amounts as short texts, and back: "A" is a thousand, "B" a million, and so on to "Z".
/// A number is given units until it lies below `minimum`.
namespace GoldNumberJsonConverter {

/// Rounds to one decimal: "1,234.6A". Without a unit there is no decimal.
std::string ConvertNumberToString(int64_t number, double minimum);
/// Cuts to one decimal, and keeps it without a unit too: "12.3A", "999.0".
std::string ConvertNumberToString(double number, double minimum, bool wholeNumber, bool downToTens);
/// "1.2A", "123A"
std::string ConvertNumberToStringShort(double number);
/// 0 for what is no amount.
double ConvertStringToNumber(std::string_view text);

std::string ConvertDoubleToString(double number);
double ConvertStringToDouble(std::string_view text);

// For an amount that is a number in a document and a text in memory.
template <class T>
constexpr bool CanConvert() {
    return std::same_as<T, double>;
}
std::string ReadJson(const Json& number);
void WriteJson(DataWriter& writer, std::string_view text);

} // namespace GoldNumberJsonConverter

} // namespace ostrel
