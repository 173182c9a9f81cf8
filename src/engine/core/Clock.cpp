/*
 * Reads the system's real-time and boot-time clocks and turns both into ticks of 100 ns.
 */
#include "engine/core/Clock.h"

#include <ctime>

namespace ostrel {

namespace {

TimeSpan Read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    // Rounds down: 250 ns become 2 ticks.
    return TimeSpan(time.tv_sec * TimeSpan::TicksPerSecond + time.tv_nsec / 100);
}

} // namespace

DateTime SystemClock::Now() const {
    return DateTime::UnixEpoch() + Read(CLOCK_REALTIME);
}

double SystemClock::RealSeconds() const {
    return Read(CLOCK_BOOTTIME).TotalSeconds();
}

} // namespace ostrel
