/*
 * Holds a signed length of time as one 64-bit count of ticks and does arithmetic on it. Whatever
 * passes through a double, which is the From functions and scaling by a factor, ends in Rounded,
 * where rounding and limiting happen. Addition works on the integers themselves, and subtraction
 * is built from addition and negation, so these stay exact until they reach a limit.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace ostrel {

/// A length of time in ticks of 100 ns. Arithmetic stops at `Min` and `Max` instead of wrapping.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    // Explicit, so that a bare number is not taken for a span without its unit being named.
    constexpr explicit TimeSpan(int64_t ticks) : ticks(ticks) {}

    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan Min() { return TimeSpan(std::numeric_limits<int64_t>::min()); }
    static constexpr TimeSpan Max() { return TimeSpan(std::numeric_limits<int64_t>::max()); }

    // Fractions are welcome: 1.5 gives 15,000 ticks.
    static constexpr TimeSpan FromMilliseconds(double count) { return Rounded(count * TicksPerMillisecond); }
    static constexpr TimeSpan FromSeconds(double count) { return Rounded(count * TicksPerSecond); }
    static constexpr TimeSpan FromMinutes(double count) { return Rounded(count * TicksPerMinute); }
    static constexpr TimeSpan FromHours(double count) { return Rounded(count * TicksPerHour); }
    static constexpr TimeSpan FromDays(double count) { return Rounded(count * TicksPerDay); }

    /// Takes "[-][d.]hh:mm:ss[.fffffff]".
    static std::optional<TimeSpan> Parse(std::string_view text);

    constexpr int64_t Ticks() const { return ticks; }

    /// The components, each cut toward zero and without the larger units.
    constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    // The remainder keeps the sign of the ticks, so minus 90 minutes has Hours() -1 and Minutes()
    // -30.
    constexpr int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }

    // The whole span in one unit, with its fraction: 36 hours are 1.5 days, where Days() gives 1.
    constexpr double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }

    /// The form that `Parse` takes, or a pattern of d, h, m, s and f such as "hh\:mm\:ss", which has no sign.
    std::string ToString(std::string_view pattern = {}) const;

    constexpr TimeSpan operator+(TimeSpan other) const {
        int64_t sum = 0;
        // A sum can only overflow when both operands have the same sign, so the sign of this one
        // tells which limit was passed.
        if (__builtin_add_overflow(ticks, other.ticks, &sum)) {
            return ticks < 0 ? Min() : Max();
        }
        return TimeSpan(sum);
    }
    // The lowest int64_t has no positive counterpart, and negating it would overflow, so `Min`
    // turns into `Max`.
    constexpr TimeSpan operator-() const { return *this == Min() ? Max() : TimeSpan(-ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    // The ticks go through a double, which holds integers exactly only up to 2^53, about 28 years
    // of ticks. Longer spans may lose their last ticks even with a factor of 1.
    constexpr TimeSpan operator*(double factor) const { return Rounded(static_cast<double>(ticks) * factor); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    // Compares the ticks, and also supplies the == that operator- uses.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    static constexpr TimeSpan Rounded(double ticks) {
        // 2^63 is one more than the largest int64_t and is exact as a double, whereas INT64_MAX
        // itself is not. Casting a double outside the range is undefined, so the test must come
        // first.
        constexpr double limit = 0x1p63;
        if (ticks > -limit && ticks < limit) {
            // The cast cuts toward zero, so adding half a tick with the sign of the value rounds
            // halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
            return TimeSpan(static_cast<int64_t>(ticks + (ticks < 0 ? -0.5 : 0.5)));
        }
        return ticks < 0 ? Min() : Max();
    }

    int64_t ticks = 0;
};

} // namespace ostrel
