#include "framework/utility/TimeUtility.h"

#include "engine/core/Application.h"

namespace ostrel::TimeUtility {

namespace {

constexpr int minutesAgoText = 1;
constexpr int daysAgoText = 2;
constexpr int hoursAgoText = 3;
constexpr int justNowText = 136;

struct DayLength {
    TimeSpan oneDay = TimeSpan::FromDays(1);
};

int64_t PeriodOf(DateTime moment) {
    return moment.Ticks() / OneDay().Ticks();
}

} // namespace

DateTime Now() {
    return App().Now();
}

DateTime UtcNow() {
    return Now();
}

DateTime LocalNow() {
    return Now().ToLocalTime();
}

DateTime SignNow() {
    return Now().Date().WithKind(DateTimeKind::Unspecified);
}

uint32_t UnixNow() {
    return static_cast<uint32_t>((Now() - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond);
}

TimeSpan OneDay() {
    return App().Get<DayLength>().oneDay;
}

void SetOneDay(TimeSpan length) {
    if (length <= TimeSpan::Zero()) {
        throw ArgumentError("length must be positive");
    }
    App().Get<DayLength>().oneDay = length;
}

void ResetOneDay() {
    App().Get<DayLength>() = {};
}

bool IsSameDay(DateTime lhs, DateTime rhs) {
    return PeriodOf(rhs) == PeriodOf(lhs);
}

bool IsNextDay(DateTime lhs, DateTime rhs) {
    return PeriodOf(rhs) == PeriodOf(lhs) + 1;
}

bool IsLaterDay(DateTime lhs, DateTime rhs) {
    return PeriodOf(rhs) > PeriodOf(lhs);
}

bool IsSameDayTimeSpan(DateTime lhs, DateTime rhs) {
    return lhs.Date() == rhs.Date();
}

int DaysSpan(DateTime start, DateTime end) {
    return (end.Date() - start.Date()).Days();
}

DateTime CeilToMidNight(DateTime dateTime) {
    const DateTime start(PeriodOf(dateTime) * OneDay().Ticks());
    return start == dateTime ? start : start + OneDay();
}

DateTime CeilToDayOfWeek(DateTime dateTime, DayOfWeek dayOfWeek) {
    const DateTime midnight = CeilToMidNight(dateTime);
    const int periods = (static_cast<int>(dayOfWeek) - static_cast<int>(midnight.Weekday()) + 7) % 7;
    return midnight + TimeSpan::FromMinutes(periods * std::floor(OneDay().TotalMinutes()));
}

DateTime TruncateMillisecond(DateTime date) {
    return date - TimeSpan(date.Ticks() % TimeSpan::TicksPerSecond);
}

std::string ToShortString(DateTime date) {
    return date.ToString("dd/MM/yy");
}

std::string ToMailSendTime(DateTime date, const Callback<std::string(int id)>& textOf) {
    const TimeSpan age = Now() - date;
    if (age.TotalMinutes() < 1) {
        return textOf(justNowText);
    }
    if (age.TotalHours() < 1) {
        return Format(textOf(minutesAgoText), RoundToInt(age.TotalMinutes()));
    }
    if (age.TotalDays() < 1) {
        return Format(textOf(hoursAgoText), RoundToInt(age.TotalHours()));
    }
    if (age.TotalDays() < 3) {
        return Format(textOf(daysAgoText), RoundToInt(age.TotalDays()));
    }
    return ToShortString(date);
}

} // namespace ostrel::TimeUtility
