#pragma once

#include "framework/utility/TimeUtility.h"
#include "server/state/delta/TrackedRecord.h"

// A due time is `NoTime` while nothing of its kind has been started. Then it is neither due nor under way.

namespace ostrel {

inline DateTime SecondsFromNow(double seconds) {
    return TimeUtility::Now() + TimeSpan::FromSeconds(seconds);
}

inline double SecondsUntil(DateTime dueTime) {
    return (dueTime - TimeUtility::Now()).TotalSeconds();
}

inline bool IsDue(DateTime dueTime) {
    return dueTime <= TimeUtility::Now();
}

inline bool IsUnderWay(DateTime dueTime) {
    return dueTime != NoTime && !IsDue(dueTime);
}

} // namespace ostrel
