/*
 * Paints a pale vertical gradient over the painter's full size, then a soft white halo over it.
 */
#include "game/door/draw/PhotoBackdropRenderer.h"

#include "engine/render/Painter.h"

#include <array>

void PhotoBackdropRenderer::Draw(engine::Painter& painter, const engine::Camera&) {
    using engine::Color;
    const engine::Vector2 size = painter.size();
    const engine::Box all{0, 0, size.x, size.y};
    painter.FillVerticalGradient(all, Color::Hex(0xdfe9f3), Color::Hex(0xa9bccf));
    // The photographer's light, a soft halo behind the head.
    const std::array<engine::GradientStop, 2> light{{{0.f, Color(1, 1, 1, 0.55f)}, {1.f, Color(1, 1, 1, 0)}}};
    // The radii follow width and height separately, and the last stop's zero alpha lets the halo
    // fade out without an edge.
    painter.FillRadialGradient({size.x * 0.5f, size.y * 0.35f}, {size.x * 0.7f, size.y * 0.5f}, light);
}
