#pragma once

#include <cmath>
#include <numbers>

namespace ostrel {

inline constexpr float pi = std::numbers::pi_v<float>;
inline constexpr float radiansPerDegree = pi / 180;

/// Unlike std::clamp this is defined when `min` lies above `max`: a value below `min` gives `min`.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

template <class T>
constexpr T LerpUnclamped(T from, T to, float t) {
    return from + (to - from) * t;
}

/// `t` is clamped to 0..1.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return static_cast<int>(std::nearbyint(value));
}

inline int FloorToInt(double value) {
    return static_cast<int>(std::floor(value));
}

inline int CeilToInt(double value) {
    return static_cast<int>(std::ceil(value));
}

} // namespace ostrel
