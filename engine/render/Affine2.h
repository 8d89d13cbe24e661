#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Box.h"

#include <cmath>
#include <numbers>

namespace engine {

/// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty. `A * B` applies B first, then A, so a painter
/// that concatenates local moves on the right draws children in their parent's frame.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine2 Identity() { return {}; }
    static constexpr Affine2 Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr Affine2 Scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    /// Turns by `degrees` about the origin; with y down, positive angles turn clockwise on screen.
    static Affine2 Rotation(float degrees) {
        float r = degrees * std::numbers::pi_v<float> / 180.f;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    /// The map that sends the corners of `from` to `topLeft`, `topRight` and `bottomLeft` (a sprite's box
    /// onto three projected corners).
    static Affine2 MapBox(const Box& from, Vector2 topLeft, Vector2 topRight, Vector2 bottomLeft) {
        float w = from.width != 0 ? from.width : 1, h = from.height != 0 ? from.height : 1;
        Affine2 m{(topRight.x - topLeft.x) / w,
                  (topRight.y - topLeft.y) / w,
                  (bottomLeft.x - topLeft.x) / h,
                  (bottomLeft.y - topLeft.y) / h,
                  topLeft.x,
                  topLeft.y};
        return m * Translation({-from.x, -from.y});
    }

    constexpr Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// A direction: the map without its translation.
    constexpr Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    constexpr float determinant() const { return a * d - b * c; }
    /// How much lengths grow on average (the square root of the area change).
    float scaleFactor() const { return std::sqrt(std::fabs(determinant())); }
    /// True when boxes stay axis-aligned boxes (no rotation or shear).
    constexpr bool axisAligned() const { return b == 0 && c == 0; }
    /// The inverse map; a map that flattens everything to a line inverts to the identity.
    Affine2 Inverse() const {
        float det = determinant();
        if (std::fabs(det) < 1e-12f) return {};
        float id = 1 / det;
        return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
    }
    /// The axis-aligned box holding the image of `box`.
    Box ApplyBounds(const Box& box) const {
        Vector2 p0 = Apply({box.x, box.y}), p1 = Apply({box.xMax(), box.y});
        Vector2 p2 = Apply({box.x, box.yMax()}), p3 = Apply({box.xMax(), box.yMax()});
        Vector2 lo{std::fmin(std::fmin(p0.x, p1.x), std::fmin(p2.x, p3.x)),
                   std::fmin(std::fmin(p0.y, p1.y), std::fmin(p2.y, p3.y))};
        Vector2 hi{std::fmax(std::fmax(p0.x, p1.x), std::fmax(p2.x, p3.x)),
                   std::fmax(std::fmax(p0.y, p1.y), std::fmax(p2.y, p3.y))};
        return Box::MinMax(lo, hi);
    }
    constexpr bool operator==(const Affine2&) const = default;
};

} // namespace engine
