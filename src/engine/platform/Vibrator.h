#pragma once

#include "engine/core/Application.h"

namespace ostrel {

/// The device's vibration motor. A port to a device that has one subscribes to `Started`; on a desktop nothing does.
class Vibrator : public Service<Vibrator> {
public:
    static constexpr int NoRepeat = -1;

    /// Returns at once. The pattern is a pause, a pulse, a pause and so on, in milliseconds; at its end it goes on
    /// from the index `repeatFrom`.
    void Start(const List<int64_t>& pattern, int repeatFrom = NoRepeat) const { Started(pattern, repeatFrom); }

    Event<const List<int64_t>&, int> Started;
};

} // namespace ostrel
