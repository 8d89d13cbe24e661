/*
 * Paints the door tutorials' arrows, ring and panel as shapes and registers each under its name
 * with SpriteLibrary. Register is the only entry point; the painters hold no state and work from
 * the box and tint they receive. One Arrow painter serves both directions.
 */
#include "game/ui/draw/TutorialSprites.h"

#include "game/widgets/draw/ArtKit.h"

#include "engine/render/Painter.h"
#include "engine/render/SpriteLibrary.h"

#include <vector>

using engine::Box;
using engine::Color;
using engine::Painter;
using engine::Vector2;

namespace {

const Color kRim = Color::Hex(0x1d1530);

void Arrow(Painter& p, const Box& box, Color tint, bool right) {
    // A chunky arrow with a dark rim, the door's sticker look: readable over any client's clothes.
    const float w = box.width, h = box.height;
    // Maps fractions of the box to points, flipping u for the left arrow: the tip at 0.96 of a 240
    // pixel width lands at 230.4 or 9.6.
    auto at = [&](float u, float v) { return Vector2{box.x + (right ? u : 1.f - u) * w, box.y + v * h}; };
    const std::vector<Vector2> shape{at(0.04f, 0.34f), at(0.58f, 0.34f), at(0.58f, 0.08f), at(0.96f, 0.5f),
                                     at(0.58f, 0.92f), at(0.58f, 0.66f), at(0.04f, 0.66f)};
    std::vector<Vector2> shadow;
    for (Vector2 v : shape) shadow.push_back(v + Vector2{0, h * 0.06f});
    // Shadow, rim and shine take only the tint's alpha, so a coloured tint changes just the body
    // while fading still affects the whole arrow.
    p.FillPolygon(shadow, ArtKit::Mul({0, 0, 0, 0.35f}, {1, 1, 1, tint.a}));
    p.FillPolygon(shape, tint);
    p.StrokePolygon(shape, h * 0.07f, ArtKit::Mul(kRim, {1, 1, 1, tint.a}));
    // A shine along the shaft's top edge.
    p.DrawLine(at(0.1f, 0.41f), at(0.54f, 0.41f), h * 0.05f, {1, 1, 1, 0.45f * tint.a});
}

void Ring(Painter& p, const Box& box, Color tint) {
    const Box b = ArtKit::Square(box);
    const Vector2 c = b.center();
    const float r = b.width * 0.42f;
    ArtKit::Glow(p, c, {r * 1.15f, r * 1.15f}, ArtKit::Mul({1, 0.9f, 0.4f, 0.35f}, tint));
    // Both strokes share one radius; the wider dark one shows 2.5 pixels on each side of the gold
    // at 200 pixels.
    p.StrokeCircle(c, r, b.width * 0.07f, ArtKit::Mul(kRim, tint));
    p.StrokeCircle(c, r, b.width * 0.045f, ArtKit::Mul(Color::Hex(0xffd23c), tint));
}

void Panel(Painter& p, const Box& box, Color tint) {
    const float radius = std::min(box.width, box.height) * 0.22f;
    p.FillSoftShadow({box.x, box.y + 10, box.width, box.height}, radius, 22,
                     ArtKit::Mul({0, 0, 0, 0.5f}, tint));
    p.FillRoundedRect(box, radius, ArtKit::Mul(Color::Hex(0x1d1530), tint));
    p.StrokeRoundedRect(box.Inflated(-4), radius - 4, 5, ArtKit::Mul(Color::Hex(0xff4fa3), tint));
}

} // namespace

// The lambdas fix Arrow's extra direction argument; Ring and Panel already have the painter's
// signature.
void TutorialSprites::Register() {
    engine::SpriteLibrary::Register(
        "tutorial_arrow_right",
        {{240, 150}, 100, [](Painter& p, const Box& b, Color t) { Arrow(p, b, t, true); }});
    engine::SpriteLibrary::Register(
        "tutorial_arrow_left",
        {{240, 150}, 100, [](Painter& p, const Box& b, Color t) { Arrow(p, b, t, false); }});
    engine::SpriteLibrary::Register("tutorial_ring", {{200, 200}, 100, Ring});
    engine::SpriteLibrary::Register("tutorial_panel", {{860, 200}, 100, Panel});
}
