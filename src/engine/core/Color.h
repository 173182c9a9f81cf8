#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ostrel {

/// Red, green, blue and opacity, each from 0 to 1, not premultiplied.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

    static constexpr Color White() { return {1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0}; }
    static constexpr Color Clear() { return {}; }

    /// Takes "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" and the plain HTML names, in any case.
    static std::optional<Color> Parse(std::string_view text);
    /// "#RRGGBBAA"
    std::string ToString() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return *this + other * -1.0f; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

} // namespace ostrel
