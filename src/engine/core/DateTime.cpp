// Dates and spans to and from text, and the calendar.

#include "engine/core/DateTime.h"

#include <chrono>
#include <ctime>

namespace ostrel {

namespace {

// A tick is 100 ns, so seven decimals show the ticks within a second exactly.
constexpr int fractionDigits = 7;

/// Reads a text from the left, and remembers whether everything asked for was there.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest(text) {}

    // Text left over counts as failure too, so callers test this after their last read.
    bool Succeeded() const { return !failed && rest.empty(); }

    bool Accept(char expected) {
        const bool found = rest.starts_with(expected);
        rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    // A failure sticks. Later reads still run, which lets a caller read a whole form and check
    // once at the end.
    void Expect(char expected) { failed |= !Accept(expected); }

    // Needs at least one digit and stops as soon as the number passes `max`, so a long row of
    // digits cannot overflow. With a `max` of 23, "245" stops at 24 and fails. After any failure,
    // even an earlier one, it gives 0.
    int Number(int max) {
        int64_t number = 0;
        failed |= !AtDigit();
        while (AtDigit() && number <= max) {
            number = number * 10 + TakeDigit();
        }
        failed |= number > max;
        return failed ? 0 : static_cast<int>(number);
    }

    /// What follows the hours: ":mm[:ss[.fffffff]]".
    TimeSpan Clock(int hours) {
        // `TimeSpan::Parse` reads its first number with the limit for days, so "25:00" is caught
        // only here.
        failed |= hours > 23;
        Expect(':');
        int64_t ticks = hours * TimeSpan::TicksPerHour + Number(59) * TimeSpan::TicksPerMinute;
        if (Accept(':')) {
            ticks += Number(59) * TimeSpan::TicksPerSecond;
        }
        if (Accept('.')) {
            // ".25" adds 2 * 1,000,000 and 5 * 100,000 ticks. After the seventh digit `unit` is 0:
            // further digits are consumed but add nothing.
            for (int64_t unit = TimeSpan::TicksPerSecond / 10; AtDigit(); unit /= 10) {
                ticks += TakeDigit() * unit;
            }
        }
        return TimeSpan(ticks);
    }

private:
    bool AtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }

    int TakeDigit() {
        const int digit = rest.front() - '0';
        rest.remove_prefix(1);
        return digit;
    }

    std::string_view rest;
    bool failed = false;
};

// Drops the sign and never shortens: 7 at width 2 gives "07", 2026 at width 2 stays "2026". The
// `min` keeps the unsigned subtraction from wrapping round.
void AppendPadded(std::string& text, int64_t number, size_t width) {
    const std::string digits = std::to_string(std::abs(number));
    text.append(width - std::min(width, digits.size()), '0');
    text += digits;
}

std::string Fraction(TimeSpan span) {
    std::string digits;
    AppendPadded(digits, span.Ticks() % TimeSpan::TicksPerSecond, fractionDigits);
    return digits;
}

/// Replaces each run of one letter by the number that `numberFor(letter, length)` gives, where it gives one.
/// Minutes, seconds and fractions come from `clock`.
template <class NumberFor>
std::string FillPattern(std::string_view pattern, TimeSpan clock, NumberFor numberFor) {
    std::string text;
    while (!pattern.empty()) {
        const char letter = pattern.front();
        // A run that reaches the end gives `npos`, which `min` turns into what is left of the
        // pattern.
        size_t length = std::min(pattern.find_first_not_of(letter), pattern.size());
        if (letter == '\\') {
            // A backslash copies the next character as it is, and the pair replaces the run length
            // found above. A backslash at the very end adds nothing.
            text += pattern.substr(1, 1);
            length = std::min<size_t>(2, pattern.size());
        } else if (letter == 'f') {
            // Cuts instead of rounding: "ff" turns .129 into "12". More than seven letters still
            // give seven digits.
            text += Fraction(clock).substr(0, length);
        } else if (letter == 'm' || letter == 's') {
            AppendPadded(text, letter == 'm' ? clock.Minutes() : clock.Seconds(), length);
        } else if (const std::optional<int> number = numberFor(letter, length)) {
            AppendPadded(text, *number, length);
        } else {
            // Separators and letters without a meaning here, such as the 'T' between date and
            // time, pass through unchanged.
            text.append(length, letter);
        }
        pattern.remove_prefix(length);
    }
    return text;
}

// Going through `Date()` makes the difference a whole number of days, so moments before 1970 are
// not rounded towards the wrong day.
std::chrono::year_month_day Calendar(DateTime date) {
    return std::chrono::sys_days(std::chrono::days((date.Date() - DateTime::UnixEpoch()).Days()));
}

// `ok()` refuses days such as 30 February, and the year limits match the range of `DateTime`. The
// result is of kind Utc, taken over from the epoch.
std::optional<DateTime> StartOfDay(int year, int month, int day) {
    const std::chrono::year_month_day date = std::chrono::year(year) / month / day;
    if (!date.ok() || year < 1 || year > 9999) {
        return std::nullopt;
    }
    const int64_t days = std::chrono::sys_days(date).time_since_epoch().count();
    return DateTime::UnixEpoch() + TimeSpan(days * TimeSpan::TicksPerDay);
}

// The offset in force at that moment, daylight saving included, positive to the east of Greenwich.
// The kind of `utc` is not looked at, just its ticks.
TimeSpan LocalOffset(DateTime utc) {
    const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    return TimeSpan(local.tm_gmtoff * TimeSpan::TicksPerSecond);
}

} // namespace

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    Scanner scanner(text);
    const bool negative = scanner.Accept('-');
    int days = 0;
    // Whether this number is days or hours shows only at the next character. In "1.02:30" the dot
    // moves the 1 over to the days and 2 becomes the hours.
    int hours = scanner.Number(Max().Days());
    if (scanner.Accept('.')) {
        days = std::exchange(hours, scanner.Number(23));
    }
    const TimeSpan span = TimeSpan(days * TicksPerDay) + scanner.Clock(hours);
    if (!scanner.Succeeded()) {
        return std::nullopt;
    }
    return negative ? -span : span;
}

std::string TimeSpan::ToString(std::string_view pattern) const {
    if (pattern.empty()) {
        // The sign is written apart because `FillPattern` drops it; a caller's own pattern
        // therefore shows none.
        const std::string sign = ticks < 0 ? "-" : "";
        const std::string fraction = ticks % TicksPerSecond != 0 ? "." + Fraction(*this) : "";
        return sign + ToString(Days() != 0 ? "d.hh:mm:ss" : "hh:mm:ss") + fraction;
    }
    // Minutes, seconds and fractions never get here, as `FillPattern` fills them in itself.
    return FillPattern(pattern, *this, [this](char letter, size_t) -> std::optional<int> {
        switch (letter) {
        case 'd':
            return Days();
        case 'h':
            return Hours();
        default:
            return std::nullopt;
        }
    });
}

// Only the day is checked. The time is simply added, so an hour of 24 means midnight of the next
// day.
DateTime DateTime::Of(int year, int month, int day, int hour, int minute, int second) {
    const std::optional<DateTime> start = StartOfDay(year, month, day);
    if (!start) {
        throw ArgumentError("There is no such day");
    }
    return *start + TimeSpan::FromSeconds((hour * 60 + minute) * 60 + second);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner scanner(text);
    const int year = scanner.Number(9999);
    scanner.Expect('-');
    const int month = scanner.Number(12);
    scanner.Expect('-');
    // Runs even after a failed read; `Number` then gives 0, which is no valid day or month, and
    // the check at the end turns the text down.
    const std::optional<DateTime> day = StartOfDay(year, month, scanner.Number(31));

    TimeSpan time;
    if (scanner.Accept('T') || scanner.Accept(' ')) {
        time = scanner.Clock(scanner.Number(23));
    }
    DateTimeKind kind = DateTimeKind::Utc;
    if (scanner.Accept('+')) {
        // The offset is taken away to reach UTC: 10:00+02:00 becomes 08:00.
        time -= scanner.Clock(scanner.Number(23));
    } else if (scanner.Accept('-')) {
        time += scanner.Clock(scanner.Number(23));
    } else if (!scanner.Accept('Z')) {
        // With neither offset nor 'Z' the zone is unknown, and the time is kept as written.
        kind = DateTimeKind::Unspecified;
    }
    if (!day || !scanner.Succeeded()) {
        return std::nullopt;
    }
    return (*day + time).WithKind(kind);
}

int DateTime::Year() const {
    return static_cast<int>(Calendar(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(*this).day()));
}

DateTime DateTime::ToLocalTime() const {
    return kind == DateTimeKind::Local ? *this : (*this + LocalOffset(*this)).WithKind(DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind == DateTimeKind::Utc) {
        return *this;
    }
    // The offset depends on the UTC moment, which is not known yet, so a first estimate finds it.
    // Where a zone goes from +1 to +2 at 01:00 UTC, local 01:30 is first looked up as if it were
    // UTC and gives 23:30; the offset there is +1, and the result is 00:30.
    const DateTime roughly = *this - LocalOffset(*this);
    return (*this - LocalOffset(roughly)).WithKind(DateTimeKind::Utc);
}

std::string DateTime::ToString(std::string_view pattern) const {
    if (pattern.empty()) {
        if (kind == DateTimeKind::Local) {
            return ToUniversalTime().ToString();
        }
        std::string text = ToString("yyyy-MM-ddTHH:mm:ss.fffffff");
        // The dot stops the trimming, so seconds of "00" survive: "10:00:00.0000000" shrinks to
        // "10:00:00." and then loses the dot.
        text.erase(text.find_last_not_of('0') + 1);
        if (text.ends_with('.')) {
            text.pop_back();
        }
        return kind == DateTimeKind::Utc ? text + 'Z' : text;
    }
    return FillPattern(pattern, TimeOfDay(), [this](char letter, size_t length) -> std::optional<int> {
        switch (letter) {
        case 'y':
            return length <= 2 ? Year() % 100 : Year();
        case 'M':
            return Month();
        case 'd':
            return Day();
        case 'H':
            return Hour();
        case 'h':
            // Hours on a 12-hour dial: 0 and 12 give 12, 13 gives 1.
            return (Hour() + 11) % 12 + 1;
        default:
            return std::nullopt;
        }
    });
}

} // namespace ostrel
