/*
 * Plain 2D float arithmetic passed by value, with no checks on range or division.
 */
#pragma once

#include <cmath>

namespace engine {

/// A point on screen or in a UI rectangle; screen coordinates grow right and down.
struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // A zero `s` gives infinities or NaN, so callers must rule it out.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr bool operator==(const Vector2&) const = default;

    // Skips the square root, enough for comparing lengths: (3, 4) gives 25 where `magnitude` gives
    // 5.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    // `t` is not clamped; 1.5 lands half the distance beyond `b`.
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
};

} // namespace engine
