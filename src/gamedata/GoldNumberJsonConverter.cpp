/*
 * Turns amounts into short texts with a unit letter, and such texts back into amounts. Each
 * formatter lets TakeUnit scale the number down and then appends the letter it gave;
 * ConvertStringToNumber undoes this with a power of `unitStep`. ReadJson and WriteJson tie both
 * directions to documents, which hold the plain number.
 */
#include "gamedata/GoldNumberJsonConverter.h"

#include "engine/core/NumberFormat.h"
#include "engine/core/reflection/Serialization.h"

namespace ostrel::GoldNumberJsonConverter {

namespace {

constexpr std::string_view units = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int unitStep = 1000;
constexpr double documentMinimum = 10000;

/// Divides `number` in its own precision until it lies below `minimum`, and gives the unit for that, if any.
template <class Real>
std::string TakeUnit(Real& number, double minimum) {
    size_t steps = 0;
    // Without the test for numbers above 0, a `minimum` of 0 would keep the loop running for ever,
    // and infinity would never shrink. Debts lie below a positive minimum and so get no unit.
    for (; number >= minimum && number > 0 && std::isfinite(number); ++steps) {
        number /= unitStep;
    }
    return steps == 0 ? "" : std::string(1, units[std::min(steps, units.size()) - 1]);
}

/// Adding zero turns the -0 that a small debt is cut to into 0.
double Cut(double number) {
    return std::trunc(number) + 0.0;
}

} // namespace

std::string ConvertNumberToString(int64_t number, double minimum) {
    auto scaled = static_cast<float>(number);
    const std::string unit = TakeUnit(scaled, minimum);
    return unit.empty() ? FormatNumber(Cut(scaled), "N0") : FormatNumber(scaled, "N1") + unit;
}

std::string ConvertNumberToString(double number, double minimum, bool wholeNumber, bool downToTens) {
    const std::string unit = TakeUnit(number, minimum);
    number = Cut(number * 10) / 10;
    // For 57.89 the cut to tenths gives 57.8, and this one 50.
    if (downToTens && number > 10) {
        number = Cut(number / 10) * 10;
    }
    return FormatNumber(number, wholeNumber ? "N0" : "N1") + unit;
}

std::string ConvertNumberToStringShort(double number) {
    const std::string unit = TakeUnit(number, unitStep);
    // Tested after scaling: 123,456 gives "123A" and 1,234 gives "1.2A".
    return FormatNumber(number, number >= 100 ? "N0" : "N1") + unit;
}

double ConvertStringToNumber(std::string_view text) {
    std::string digits = ReplaceAll(text, ",", "");
    double factor = 1;
    // For "1.5B" the index is 1, so the letter is removed and the factor is 1000 squared.
    if (const size_t unit = units.find_first_of(digits); unit != std::string_view::npos) {
        std::erase(digits, units[unit]);
        factor = std::pow(unitStep, unit + 1);
    }
    return ParseDouble(digits).value_or(0) * factor;
}

std::string ConvertDoubleToString(double number) {
    return ConvertNumberToString(number, documentMinimum, false, false);
}

double ConvertStringToDouble(std::string_view text) {
    return ConvertStringToNumber(text);
}

std::string ReadJson(const Json& number) {
    double amount = 0;
    ReadPlain(amount, number);
    return ConvertDoubleToString(amount);
}

void WriteJson(DataWriter& writer, std::string_view text) {
    WritePlain(ConvertStringToNumber(text), writer);
}

} // namespace ostrel::GoldNumberJsonConverter
