#pragma once

#include "engine/core/List.h"
#include "engine/core/Vector.h"
#include "engine/core/reflection/Macros.h"

#include <cstdint>
#include <string>

namespace ostrel {

/// A cell of the map's grid; `y` grows upward. Arithmetic wraps on overflow.
struct Vec2PosInt {
    int x = 0;
    int y = 0;
    OSTREL_STRUCT(x, y)

    static const Vec2PosInt Zero, One, Up, Down, Left, Right;

    constexpr Vec2PosInt() = default;
    constexpr Vec2PosInt(int x, int y) : x(x), y(y) {}
    /// Truncates toward zero.
    constexpr explicit Vec2PosInt(Vector2 point) : x(static_cast<int>(point.x)), y(static_cast<int>(point.y)) {}
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    constexpr Vec2PosInt operator+() const { return *this; }
    constexpr Vec2PosInt operator-() const { return *this * -1; }
    constexpr Vec2PosInt operator+(Vec2PosInt other) const {
        return Wrapped(int64_t{x} + other.x, int64_t{y} + other.y);
    }
    constexpr Vec2PosInt operator-(Vec2PosInt other) const { return *this + -other; }
    constexpr Vec2PosInt operator*(int factor) const { return Wrapped(int64_t{x} * factor, int64_t{y} * factor); }
    constexpr Vec2PosInt& operator+=(Vec2PosInt other) { return *this = *this + other; }
    constexpr Vec2PosInt& operator-=(Vec2PosInt other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2PosInt&) const = default;

    size_t Hash() const { return static_cast<size_t>(x) * 65599 + static_cast<size_t>(y); }
    /// Compact JSON.
    std::string ToString() const;

private:
    static constexpr Vec2PosInt Wrapped(int64_t x, int64_t y) { return {static_cast<int>(x), static_cast<int>(y)}; }
};

inline constexpr Vec2PosInt Vec2PosInt::Zero{0, 0};
inline constexpr Vec2PosInt Vec2PosInt::One{1, 1};
inline constexpr Vec2PosInt Vec2PosInt::Up{0, 1};
inline constexpr Vec2PosInt Vec2PosInt::Down{0, -1};
inline constexpr Vec2PosInt Vec2PosInt::Left{-1, 0};
inline constexpr Vec2PosInt Vec2PosInt::Right{1, 0};

namespace Vec2PosIntEx {

/// The edge neighbours, always up, right, left, down.
List<Vec2PosInt> Around4PosInt(Vec2PosInt center);

} // namespace Vec2PosIntEx

/// A point of the world as tables and saves hold it. Unlike a `Vector3` it is compared exactly.
struct Vec3Pos {
    float x = 0;
    float y = 0;
    float z = 0;
    OSTREL_STRUCT(x, y, z)

    static const Vec3Pos Zero, One, Up, Down, Left, Right, Forward, Backward;

    constexpr Vec3Pos() = default;
    constexpr Vec3Pos(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr Vec3Pos(Vector3 point) : x(point.x), y(point.y), z(point.z) {}
    constexpr operator Vector3() const { return {x, y, z}; }

    constexpr Vec3Pos operator+() const { return *this; }
    constexpr Vec3Pos operator-() const { return {-x, -y, -z}; }
    constexpr Vec3Pos operator+(Vec3Pos other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec3Pos operator-(Vec3Pos other) const { return *this + -other; }
    constexpr Vec3Pos operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vec3Pos operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr bool operator==(const Vec3Pos&) const = default;

    size_t Hash() const;
    /// Compact JSON.
    std::string ToString() const;
};

inline constexpr Vec3Pos Vec3Pos::Zero{0, 0, 0};
inline constexpr Vec3Pos Vec3Pos::One{1, 1, 1};
inline constexpr Vec3Pos Vec3Pos::Up{0, 1, 0};
inline constexpr Vec3Pos Vec3Pos::Down{0, -1, 0};
inline constexpr Vec3Pos Vec3Pos::Left{-1, 0, 0};
inline constexpr Vec3Pos Vec3Pos::Right{1, 0, 0};
inline constexpr Vec3Pos Vec3Pos::Forward{0, 0, 1};
inline constexpr Vec3Pos Vec3Pos::Backward{0, 0, -1};

} // namespace ostrel
