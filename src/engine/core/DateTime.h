#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/TimeSpan.h"

namespace ostrel {

OSTREL_ENUM(DateTimeKind, Unspecified, Utc, Local);
OSTREL_ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

/// A moment in ticks of 100 ns from the start of year 1. Comparison ignores the kind.
/// `Min` and `Max` serve as markers: arithmetic stops at them, and they keep their exact value as text.
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : ticks(Clamp<int64_t>(ticks, 0, MaxTicks)), kind(kind) {}

    static constexpr DateTime Min() { return {}; }
    static constexpr DateTime Max() { return DateTime(MaxTicks); }
    static constexpr DateTime UnixEpoch() { return DateTime(621'355'968'000'000'000, DateTimeKind::Utc); }
    /// A moment in UTC. Throws for a day that does not exist.
    static DateTime Of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Takes "yyyy-MM-dd[THH:mm:ss[.fffffff][Z|+hh:mm]]". A moment with an offset becomes UTC.
    static std::optional<DateTime> Parse(std::string_view text);

    constexpr int64_t Ticks() const { return ticks; }
    constexpr DateTimeKind Kind() const { return kind; }
    constexpr DateTime WithKind(DateTimeKind other) const { return DateTime(ticks, other); }

    int Year() const;
    int Month() const;
    int Day() const;
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }
    constexpr DayOfWeek Weekday() const { return DayOfWeek((ticks / TimeSpan::TicksPerDay + 1) % 7); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::TicksPerDay); }
    constexpr DateTime Date() const { return *this - TimeOfDay(); }

    /// By the system's time zone. A moment of unspecified kind counts as being of the other kind.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    /// The form that `Parse` takes, or a pattern of y, M, d, H, h, m, s and f such as "dd/MM/yy".
    std::string ToString(std::string_view pattern = {}) const;

    constexpr DateTime operator+(TimeSpan span) const { return DateTime((TimeSpan(ticks) + span).Ticks(), kind); }
    constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

private:
    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

} // namespace ostrel
