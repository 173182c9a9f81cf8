#pragma once

#include "engine/core/Callback.h"
#include "engine/core/DateTime.h"

/// Where game logic reads the clock. Days are periods of `OneDay` counted from tick 0, and so UTC days.
namespace ostrel::TimeUtility {

/// In UTC.
DateTime Now();
DateTime UtcNow();
DateTime LocalNow();
/// The start of today.
DateTime SignNow();
uint32_t UnixNow();

TimeSpan OneDay();
void SetOneDay(TimeSpan length);
void ResetOneDay();

/// Whether `rhs` falls into the period of `lhs`, or into the one after it.
bool IsSameDay(DateTime lhs, DateTime rhs);
bool IsNextDay(DateTime lhs, DateTime rhs);
/// Whether `rhs` falls into a period after that of `lhs`.
bool IsLaterDay(DateTime lhs, DateTime rhs);
/// These two go by calendar dates, whatever `OneDay` is.
bool IsSameDayTimeSpan(DateTime lhs, DateTime rhs);
int DaysSpan(DateTime start, DateTime end);

/// A moment on a boundary stays as it is.
DateTime CeilToMidNight(DateTime dateTime);
DateTime CeilToDayOfWeek(DateTime dateTime, DayOfWeek dayOfWeek);
DateTime TruncateMillisecond(DateTime date);

std::string ToShortString(DateTime date);
/// How long ago a mail was sent. `textOf` gives the localised text with an ID.
std::string ToMailSendTime(DateTime date, const Callback<std::string(int id)>& textOf);

} // namespace ostrel::TimeUtility
