#pragma once

#include "engine/render/Painter.h"

/// A small figure of the kinds of pieces a client is made of, standing on the local origin: a concave
/// outline with a stroke, round-joined limbs, an ellipse and a gradient.
inline void DrawSmallFigure(engine::Painter& p) {
    using engine::Color;
    const engine::Vector2 body[] = {{-20, -60}, {20, -60}, {26, 0}, {8, 4}, {0, -20}, {-8, 4}, {-26, 0}};
    p.StrokePolygon(body, 2.f, Color(0.1f, 0.1f, 0.2f, 1));
    p.FillPolygon(body, Color(0.8f, 0.2f, 0.3f, 1));
    const engine::Vector2 arm[] = {{-20, -56}, {-34, -30}, {-30, -4}};
    p.DrawPolyline(arm, 7.f, Color(0.9f, 0.7f, 0.6f, 1));
    p.FillEllipse({0, -78}, {15, 17}, Color(0.9f, 0.7f, 0.6f, 1));
    p.FillVerticalGradient({-18, -30, 36, 20}, Color(0, 0, 0, 0), Color(0, 0, 0.1f, 0.4f));
}
