#pragma once

#include <cstdint>

namespace ostrel {

/// A small seedable generator (SplitMix64) that gives the same numbers on every platform. Not for secrets.
class Random {
public:
    explicit Random(uint64_t seed) : state(seed) {}

    void Seed(uint64_t seed) { state = seed; }

    uint64_t NextBits() {
        state += 0x9E3779B97F4A7C15;
        uint64_t bits = state;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return bits ^ bits >> 31;
    }

    /// From 0 up to but not including 1.
    double NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1p-53; }
    /// From 0 up to and including 1.
    float NextFloat() { return static_cast<float>(NextBits() >> 40) / 0xFFFFFF; }

    /// The top is excluded; an empty range gives `min`.
    int Range(int min, int max) {
        if (max <= min) {
            return min;
        }
        const auto width = static_cast<uint64_t>(int64_t{max} - min);
        return static_cast<int>(min + static_cast<int64_t>(NextBits() % width));
    }
    /// The top is included.
    float Range(float min, float max) { return min + (max - min) * NextFloat(); }

private:
    uint64_t state;
};

} // namespace ostrel
