#pragma once

#include <ctime>

namespace ostrel {

/// The processor time that the calling thread has used, in seconds, which a busy machine disturbs less than it does
/// the clock. Tools that time frames read it.
inline double ThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

} // namespace ostrel
