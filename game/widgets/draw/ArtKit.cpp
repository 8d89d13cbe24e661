/*
 * Paints the shared card, button, star and text styles by stacking layers from back to front, so
 * the order of the draw calls is what makes the picture. Y grows downwards, which is why lips and
 * shadows add to it. Face colours are shaded first and tinted afterwards, while Glow and
 * OutlinedText use the colours they are given. No state is kept between calls, but Unmirror
 * changes the painter's transform.
 */
#include "game/widgets/draw/ArtKit.h"

#include "engine/render/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

using engine::Box;
using engine::Color;
using engine::GradientStop;
using engine::Painter;
using engine::Vector2;

// Blends towards white or black by the size of the amount: a channel of 0.5 shaded by 0.22 becomes
// 0.61, and one of 0.8 shaded by -0.45 becomes 0.44. The target carries the alpha of c, so the
// blend cannot alter it.
Color ArtKit::Shade(Color c, float amount) {
    amount = std::clamp(amount, -1.f, 1.f);
    Color target = amount > 0 ? Color{1, 1, 1, c.a} : Color{0, 0, 0, c.a};
    return Color::Lerp(c, target, std::fabs(amount));
}

void ArtKit::Card(Painter& p, const Box& box, float radius, Color face, Color tint, float shadowStrength) {
    if (shadowStrength > 0) {
        // A radius of 20 gives a blur of 18 and a shadow about 6 lower; small radii keep a blur of
        // 8.
        float blur = std::max(8.f, radius * 0.9f);
        Box shadow{box.x, box.y + blur * 0.35f, box.width, box.height};
        p.FillSoftShadow(shadow, radius, blur, Mul({0, 0, 0, 0.45f * shadowStrength}, tint));
    }
    const std::array<GradientStop, 2> stops{GradientStop{0, Mul(Shade(face, 0.08f), tint)},
                                            GradientStop{1, Mul(Shade(face, -0.1f), tint)}};
    std::vector<Vector2> outline = engine::Tessellator::RoundedRect(box, radius, 8);
    p.FillPolygonLinearGradient(outline, {box.x, box.y}, {box.x, box.yMax()}, stops);
    // The line is 3 wide, so moving it in by half of that keeps it within the card's edge. The
    // radius shrinks by the same amount to keep the corners parallel, and stops at zero for square
    // cards.
    p.StrokeRoundedRect(box.Inflated(-1.5f), std::max(0.f, radius - 1.5f), 3.f, Mul({1, 1, 1, 0.18f}, tint));
}

void ArtKit::CandyButton(Painter& p, const Box& box, float radius, Color face, Color tint) {
    // A height of 100 gives a lip of 7; below a height of about 57 the minimum of 4 takes over.
    float lip = std::max(4.f, box.height * 0.07f);
    p.FillSoftShadow({box.x, box.y + lip * 1.6f, box.width, box.height}, radius, lip * 3.f,
                     Mul({0, 0, 0, 0.4f}, tint));
    // The lip: the same shape a little lower, darker.
    p.FillRoundedRect({box.x, box.y + lip, box.width, box.height - lip}, radius,
                      Mul(Shade(face, -0.45f), tint));
    // The face gives up the lip's height at the bottom, so face and lip together fill the box
    // exactly and only the shadow reaches outside.
    Box top{box.x, box.y, box.width, box.height - lip};
    std::vector<Vector2> outline = engine::Tessellator::RoundedRect(top, radius, 8);
    const std::array<GradientStop, 3> stops{GradientStop{0, Mul(Shade(face, 0.22f), tint)},
                                            GradientStop{0.55f, Mul(face, tint)},
                                            GradientStop{1, Mul(Shade(face, -0.15f), tint)}};
    p.FillPolygonLinearGradient(outline, {top.x, top.y}, {top.x, top.yMax()}, stops);
    // The shine: a pale band across the upper part of the face.
    float inset = std::min(top.width, top.height) * 0.08f;
    Box shine{top.x + inset * 1.5f, top.y + inset, top.width - inset * 3.f, top.height * 0.36f};
    // Capped at half the band's height, since a larger radius would not fit the low shine.
    float shineRadius = std::min(radius, shine.height * 0.5f);
    p.FillRoundedRect(shine, shineRadius, Mul({1, 1, 1, 0.22f}, tint));
    p.StrokeRoundedRect(top.Inflated(-1.f), std::max(0.f, radius - 1.f), 2.5f, Mul({1, 1, 1, 0.25f}, tint));
}

void ArtKit::RoundButton(Painter& p, const Box& box, Color face, Color tint) {
    Box sq = Square(box);
    float r = sq.width * 0.5f;
    Vector2 c = sq.center();
    float lip = std::max(3.f, sq.height * 0.06f);
    p.FillSoftEllipse({c.x, c.y + lip * 1.8f}, {r, r}, lip * 3.f, Mul({0, 0, 0, 0.45f}, tint));
    // Lip and face are equal circles moved apart by one lip height. For a side of 100 the lip is
    // 6: both radii are 47 and the centres lie 3 below and 3 above the middle, so together they
    // span the full 100 and 6 of the lip show at the bottom.
    p.FillCircle({c.x, c.y + lip * 0.5f}, r - lip * 0.5f, Mul(Shade(face, -0.45f), tint));
    Vector2 fc{c.x, c.y - lip * 0.5f};
    float fr = r - lip * 0.5f;
    const std::array<GradientStop, 3> stops{GradientStop{0, Mul(Shade(face, 0.25f), tint)},
                                            GradientStop{0.6f, Mul(face, tint)},
                                            GradientStop{1, Mul(Shade(face, -0.12f), tint)}};
    std::vector<Vector2> ring = engine::Tessellator::Ellipse(fc, {fr, fr}, 48);
    p.FillPolygonLinearGradient(ring, {fc.x, fc.y - fr}, {fc.x, fc.y + fr}, stops);
    p.FillEllipse({fc.x, fc.y - fr * 0.45f}, {fr * 0.62f, fr * 0.3f}, Mul({1, 1, 1, 0.2f}, tint));
    p.StrokeCircle(fc, fr - 1.5f, 3.f, Mul({1, 1, 1, 0.3f}, tint));
}

std::vector<Vector2> ArtKit::StarPoints(Vector2 center, float outer, float inner, int points) {
    std::vector<Vector2> out;
    out.reserve(static_cast<size_t>(points) * 2);
    // Tips and notches alternate, so five tips make ten points 36 degrees apart. The start at -90
    // degrees points up because y grows downwards.
    for (int i = 0; i < points * 2; ++i) {
        float a = -std::numbers::pi_v<float> / 2 +
                  static_cast<float>(i) * std::numbers::pi_v<float> / static_cast<float>(points);
        float r = i % 2 == 0 ? outer : inner;
        out.push_back({center.x + std::cos(a) * r, center.y + std::sin(a) * r});
    }
    return out;
}

void ArtKit::Glow(Painter& p, Vector2 center, Vector2 radii, Color color) {
    // Drops faster than a straight fade: a full alpha is down to 0.45 at 0.4 of the radius, where
    // a straight line would still have 0.6. The last stop keeps the colour and loses only its
    // alpha.
    const std::array<GradientStop, 3> stops{GradientStop{0, color},
                                            GradientStop{0.4f, WithAlpha(color, color.a * 0.45f)},
                                            GradientStop{1, WithAlpha(color, 0)}};
    p.FillRadialGradient(center, radii, stops);
}

void ArtKit::Sticker(Painter& p, std::span<const Vector2> outline, Color fill, Color tint, float border,
                     float line) {
    // The stroke is centred on the outline, hence the doubled width: the fill covers the inner
    // half and leaves `border` showing outside. The bare tint is white multiplied by the tint.
    p.StrokePolygon(outline, border * 2.f, tint);
    p.FillPolygon(outline, Mul(fill, tint));
    p.StrokePolygon(outline, line, Mul(Shade(fill, -0.6f), tint));
}

void ArtKit::OutlinedText(Painter& p, std::string_view text, Vector2 anchor, const engine::TextStyle& style,
                          Color outline, float width) {
    engine::TextStyle o = style;
    o.color = outline;
    constexpr int kSteps = 12;
    // Stamps twelve copies in a circle, 30 degrees apart, and then the real text over them, so
    // each call costs thirteen text draws. At a width of 4 neighbouring copies stand about 2
    // apart; much wider outlines begin to show the separate copies.
    for (int i = 0; i < kSteps; ++i) {
        float a = static_cast<float>(i) * 2.f * std::numbers::pi_v<float> / kSteps;
        p.DrawText(text, {anchor.x + std::cos(a) * width, anchor.y + std::sin(a) * width}, o);
    }
    p.DrawText(text, anchor, style);
}

std::vector<Vector2> ArtKit::InBox(const Box& box, std::span<const Vector2> unit) {
    std::vector<Vector2> out;
    out.reserve(unit.size());
    // Unit values are not clamped, so a point such as 1.2 lands outside the box on purpose-built
    // overhangs and mistakes alike.
    for (Vector2 u : unit) out.push_back(At(box, u.x, u.y));
    return out;
}

Box ArtKit::Square(const Box& box) {
    float s = std::min(box.width, box.height);
    return Box::Centered(box.center(), {s, s});
}

float ArtKit::Hash01(int a, int b) {
    // Unsigned arithmetic wraps by definition, so negative or large inputs are fine. The pair 0, 0
    // gives exactly 0.
    uint32_t h = static_cast<uint32_t>(a) * 0x8da6b343u ^ static_cast<uint32_t>(b) * 0xd8163841u;
    h ^= h >> 13;
    h *= 0x85ebca6bu;
    h ^= h >> 16;
    // Only 24 bits are kept because a float holds them exactly; the largest result therefore stays
    // below 1 instead of rounding up to it.
    return static_cast<float>(h & 0xffffffu) / 16777216.f;
}

void ArtKit::Unmirror(Painter& p, const Box& box) {
    // A negative determinant means the axes are mirrored. After the flip it is positive, so a
    // second call does nothing.
    if (p.transform().determinant() >= 0) return;
    Vector2 c = box.center();
    // Together the three calls map x to 2 * c.x - x: with the centre at 50, 20 goes to 80. The
    // change stays on the painter, so a caller that draws more afterwards must restore the
    // transform itself.
    p.Translate(c);
    p.Scale(-1, 1);
    p.Translate({-c.x, -c.y});
}
