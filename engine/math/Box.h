#pragma once

#include "engine/math/Vector2.h"

#include <algorithm>

namespace engine {

/// An axis-aligned rectangle in reference pixels: `x`, `y` is the top-left corner (y grows down). A box
/// with no width or height covers nothing. Drawing and UI layout share it (the UI calls it `Rect`).
struct Box {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Box() = default;
    constexpr Box(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    static constexpr Box MinMax(Vector2 min, Vector2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }
    /// The box of `size` whose centre is `center`.
    static constexpr Box Centered(Vector2 center, Vector2 size) {
        return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool empty() const { return !(width > 0) || !(height > 0); }

    /// Inclusive at the top-left edges, exclusive at the bottom-right.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    /// Whether `inner` lies wholly inside this box (edges may touch).
    constexpr bool Contains(const Box& inner) const {
        return inner.x >= x && inner.y >= y && inner.xMax() <= xMax() && inner.yMax() <= yMax();
    }
    constexpr bool Overlaps(const Box& o) const {
        return o.x < xMax() && x < o.xMax() && o.y < yMax() && y < o.yMax();
    }
    /// The box grown by `d` on every side (shrunk when negative, never below zero size).
    constexpr Box Inflated(float d) const {
        return {x - d, y - d, std::max(0.f, width + 2 * d), std::max(0.f, height + 2 * d)};
    }
    /// The overlap of two boxes; zero size when they do not meet.
    static constexpr Box Intersect(const Box& a, const Box& b) {
        float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
        float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
        return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
    /// The smallest box holding both.
    static constexpr Box Union(const Box& a, const Box& b) {
        return MinMax({std::min(a.x, b.x), std::min(a.y, b.y)},
                      {std::max(a.xMax(), b.xMax()), std::max(a.yMax(), b.yMax())});
    }
    constexpr bool operator==(const Box&) const = default;
};

} // namespace engine
