/*
 * Converts unit coordinates to pixels in the sprite's box, multiplies each colour by the tint and
 * passes the shape to the painter. Positions scale with width and height separately, while circle
 * radii and stroke widths follow the width alone, so circles stay round in any box. Corner radii
 * are passed on in pixels and do not scale.
 */
#include "game/home/draw/HomeArtPen.h"

#include "engine/render/Painter.h"

#include <vector>

engine::Box HomeArtPen::Sub(float u0, float v0, float u1, float v1) const {
    return engine::Box::MinMax(At(u0, v0), At(u1, v1));
}

void HomeArtPen::Rect(float u0, float v0, float u1, float v1, engine::Color c, float radius) const {
    if (radius > 0)
        p.FillRoundedRect(Sub(u0, v0, u1, v1), radius, C(c));
    else
        p.FillRect(Sub(u0, v0, u1, v1), C(c));
}

void HomeArtPen::Gradient(float u0, float v0, float u1, float v1, engine::Color top,
                          engine::Color bottom) const {
    p.FillVerticalGradient(Sub(u0, v0, u1, v1), C(top), C(bottom));
}

// The two radii are shares of different sides, so equal values give a circle only in a square box.
void HomeArtPen::Ellipse(float u, float v, float ru, float rv, engine::Color c) const {
    p.FillEllipse(At(u, v), {W(ru), H(rv)}, C(c));
}

void HomeArtPen::Circle(float u, float v, float r, engine::Color c) const {
    p.FillCircle(At(u, v), W(r), C(c));
}

void HomeArtPen::Ring(float u, float v, float r, float width, engine::Color c) const {
    p.StrokeCircle(At(u, v), W(r), W(width), C(c));
}

void HomeArtPen::Line(float u0, float v0, float u1, float v1, float width, engine::Color c) const {
    p.DrawLine(At(u0, v0), At(u1, v1), W(width), C(c));
}

void HomeArtPen::Poly(std::initializer_list<engine::Vector2> unitPoints, engine::Color c) const {
    std::vector<engine::Vector2> points;
    points.reserve(unitPoints.size());
    for (engine::Vector2 u : unitPoints) points.push_back(At(u.x, u.y));
    p.FillPolygon(points, C(c));
}

void HomeArtPen::Outline(float u0, float v0, float u1, float v1, float width, engine::Color c,
                         float radius) const {
    if (radius > 0)
        p.StrokeRoundedRect(Sub(u0, v0, u1, v1), radius, W(width), C(c));
    else
        p.StrokeRect(Sub(u0, v0, u1, v1), W(width), C(c));
}

// The blur is 40% of the horizontal radius, so wider shadows have softer edges.
void HomeArtPen::Shadow(float u, float v, float ru, float rv, float alpha) const {
    p.FillSoftEllipse(At(u, v), {W(ru), H(rv)}, W(ru) * 0.4f, C({0.f, 0.f, 0.f, alpha}));
}
