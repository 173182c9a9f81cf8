/*
 * Gives two- and three-dimensional float vectors their arithmetic, lengths and steps. Each struct
 * defines the operations that depend on its components, and the templates below build the rest
 * from them for both types at once. Equality and Normalized share one tolerance.
 */
#pragma once

#include "engine/core/Math.h"

#include <concepts>

namespace ostrel {

/// Vectors closer than this are equal, and a shorter one has no direction.
inline constexpr float vectorTolerance = 1e-5f;

struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    // Multiplies component by component; Dot is the scalar product.
    constexpr Vector2 operator*(Vector2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr float Dot(Vector2 other) const { return x * other.x + y * other.y; }
    // Positive when `other` lies on the side toward which x turns into y: (1, 0) and (0, 1) give
    // 1, and swapped they give -1.
    constexpr float Cross(Vector2 other) const { return x * other.y - y * other.x; }
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    // Not explicit, so a Vector2 can stand wherever a Vector3 is expected, with z = 0.
    constexpr Vector3(Vector2 flat, float z = 0) : x(flat.x), y(flat.y), z(z) {}

    constexpr Vector2 XY() const { return {x, y}; }

    constexpr Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vector3 operator*(Vector3 other) const { return {x * other.x, y * other.y, z * other.z}; }
    constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vector3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr float Dot(Vector3 other) const { return x * other.x + y * other.y + z * other.z; }
};

template <class V>
concept AnyVector = std::same_as<V, Vector2> || std::same_as<V, Vector3>;

template <AnyVector V>
constexpr V operator-(V vector) {
    return vector * -1.0f;
}

// V is deduced from `a` alone, so `b` may be converted: a Vector2 can be subtracted from a
// Vector3.
template <AnyVector V>
constexpr V operator-(V a, std::type_identity_t<V> b) {
    return a + -b;
}

template <AnyVector V>
constexpr V operator*(float factor, V vector) {
    return vector * factor;
}

template <AnyVector V>
constexpr V& operator+=(V& a, std::type_identity_t<V> b) {
    return a = a + b;
}

template <AnyVector V>
constexpr V& operator-=(V& a, std::type_identity_t<V> b) {
    return a = a - b;
}

template <AnyVector V>
constexpr V& operator*=(V& vector, float factor) {
    return vector = vector * factor;
}

template <AnyVector V>
constexpr float SquaredLength(V vector) {
    return vector.Dot(vector);
}

/// Approximate.
template <AnyVector V>
constexpr bool operator==(V a, V b) {
    // Compares squares to save the root. This equality is not transitive: x values of 0, 0.8e-5
    // and 1.6e-5 are equal in neighbouring pairs, but the first and last differ. A hash of the
    // components would therefore not agree with it.
    return SquaredLength(a - b) < vectorTolerance * vectorTolerance;
}

template <AnyVector V>
float Length(V vector) {
    return std::sqrt(SquaredLength(vector));
}

template <AnyVector V>
float Distance(V a, V b) {
    return Length(a - b);
}

/// A vector of next to no length gives zero.
template <AnyVector V>
V Normalized(V vector) {
    const float length = Length(vector);
    // The test also keeps a zero vector from being divided by 0. (3, 4) has length 5 and gives
    // (0.6, 0.8).
    return length > vectorTolerance ? vector / length : V();
}

/// A step of at most `maxDistance` that ends exactly on `target`.
template <AnyVector V>
V MoveTowards(V from, V target, float maxDistance) {
    const float distance = Distance(from, target);
    // Returning `target` itself avoids rounding errors at the end and overshooting. From x = 0 to
    // 10 in steps of 4 it gives 4, 8 and then 10. The test for 0 prevents a division by zero when
    // `maxDistance` is negative, which otherwise moves away from the target.
    return distance <= maxDistance || distance == 0 ? target : from + (target - from) / distance * maxDistance;
}

} // namespace ostrel
