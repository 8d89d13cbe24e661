#pragma once

#include "engine/math/Box.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <initializer_list>

namespace engine {
class Painter;
}

/// Draws in a sprite's box in unit coordinates (0..1 across and down), every colour tinted, so that the
/// home's art reads as proportions of its picture and fades and dims as a whole.
class HomeArtPen {
public:
    HomeArtPen(engine::Painter& painter, const engine::Box& box, engine::Color tint)
        : p(painter), box(box), tint(tint) {}

    engine::Vector2 At(float u, float v) const { return {box.x + box.width * u, box.y + box.height * v}; }
    engine::Box Sub(float u0, float v0, float u1, float v1) const;
    float W(float u) const { return box.width * u; }
    float H(float v) const { return box.height * v; }
    engine::Color C(engine::Color c) const { return c * tint; }

    void Rect(float u0, float v0, float u1, float v1, engine::Color c, float radius = 0) const;
    void Gradient(float u0, float v0, float u1, float v1, engine::Color top, engine::Color bottom) const;
    void Ellipse(float u, float v, float ru, float rv, engine::Color c) const;
    void Circle(float u, float v, float r, engine::Color c) const; ///< r in units of the width
    void Ring(float u, float v, float r, float width, engine::Color c) const;
    void Line(float u0, float v0, float u1, float v1, float width, engine::Color c) const;
    void Poly(std::initializer_list<engine::Vector2> unitPoints, engine::Color c) const;
    void Outline(float u0, float v0, float u1, float v1, float width, engine::Color c,
                 float radius = 0) const;
    void Shadow(float u, float v, float ru, float rv, float alpha = 0.35f) const;

    engine::Painter& p;
    engine::Box box;
    engine::Color tint;
};
