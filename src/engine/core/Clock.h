#pragma once

#include "engine/core/DateTime.h"

namespace ostrel {

/// The two clocks that everything reads.
class Clock {
public:
    virtual ~Clock() = default;

    /// The wall clock, in UTC. The user can set it back.
    virtual DateTime Now() const = 0;
    /// Seconds from some fixed moment. It never goes back, and runs on while the machine is suspended.
    virtual double RealSeconds() const = 0;
};

class SystemClock final : public Clock {
public:
    DateTime Now() const override;
    double RealSeconds() const override;
};

/// Stands still until it is told to move; for tests and the driver.
class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime start = DateTime::Of(2026, 3, 2, 9)) : now(start) {}

    DateTime Now() const override { return now; }
    double RealSeconds() const override { return elapsed.TotalSeconds(); }

    void Advance(TimeSpan span) {
        now += span;
        elapsed += span;
    }
    /// Moves the wall clock alone.
    void SetNow(DateTime moment) { now = moment; }

private:
    DateTime now;
    TimeSpan elapsed;
};

} // namespace ostrel
