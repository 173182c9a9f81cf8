/*
 * Small helpers for vectors, numbers and lists: shared constants, comparison within a tolerance,
 * clamping, a triangle test and shuffling. Only `Shuffle` depends on state, as it draws from the
 * application's generator.
 */
#pragma once

#include "engine/core/Application.h"

namespace ostrel::MathUtility {

inline constexpr Vector2 Zero2{0, 0};
inline constexpr Vector2 One2{1, 1};
inline constexpr Vector3 Zero3{0, 0, 0};
inline constexpr Vector3 One3{1, 1, 1};
inline constexpr Vector3 Left{-1, 0, 0};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector2 MirroredScale{-1, 1};

// The difference must be smaller than `epsilon`, so an `epsilon` of 0 rejects even equal values.
// `T` is deduced from `a` alone, which lets the other arguments be of another number type.
template <std::floating_point T>
bool Approximately(T a, std::type_identity_t<T> b, std::type_identity_t<T> epsilon) {
    return std::abs(a - b) < epsilon;
}

constexpr int64_t ClampLong(int64_t value, int64_t min, int64_t max) {
    return Clamp(value, min, max);
}

/// The edges count as inside; a triangle without area holds nothing.
constexpr bool CheckPointInTriangle(Vector3 point, Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 toC = c - a;
    const Vector3 toB = b - a;
    const Vector3 toPoint = point - a;
    // Zero when the two edges are parallel or one has no length; the divisions below need it to be
    // nonzero.
    const float divisor = toC.Dot(toC) * toB.Dot(toB) - toC.Dot(toB) * toC.Dot(toB);
    if (divisor == 0) {
        return false;
    }
    // Expresses the point as shares of the two edges from `a`. With `a` (0,0,0), `b` (1,0,0), `c`
    // (0,1,0) and point (0.25,0.25,0), both shares are 0.25 and their sum 0.5, so it is inside. A
    // point off the plane is judged by its projection.
    const float alongC = (toB.Dot(toB) * toC.Dot(toPoint) - toC.Dot(toB) * toB.Dot(toPoint)) / divisor;
    const float alongB = (toC.Dot(toC) * toB.Dot(toPoint) - toC.Dot(toB) * toC.Dot(toPoint)) / divisor;
    return alongC >= 0 && alongB >= 0 && alongC + alongB <= 1;
}

template <class T>
void Swap(T& lhs, T& rhs) {
    std::swap(lhs, rhs);
}

template <class T>
void Shuffle(List<T>& list) {
    // Fills the places from the last down. The draw may hit the place itself, which is needed for
    // every order to be equally likely.
    for (int count = list.Count(); count > 1; --count) {
        Swap(list[count - 1], list[App().Rng().Range(0, count)]);
    }
}

} // namespace ostrel::MathUtility
