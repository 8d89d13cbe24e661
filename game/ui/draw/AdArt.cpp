/*
 * Painters for the advertisement and dialog sprites, with a table at the end that ties each one to
 * a sprite name and a size. They share one signature: a painter, the box to fill and a tint that
 * is multiplied into the colours, so a caller can fade or recolour a whole sprite. The video alone
 * moves, and its frame is worked out from the clock and from hashed indices, so nothing is
 * remembered between frames. Within a painter, later shapes cover earlier ones, so the order of
 * calls is the order of layers.
 */
#include "game/ui/draw/AdArt.h"

#include "game/widgets/draw/ArtKit.h"
#include "game/widgets/draw/SpriteSheet.h"

#include "engine/render/Painter.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/time/Time.h"

#include <array>
#include <cmath>
#include <vector>

using engine::Box;
using engine::Color;
using engine::GradientStop;
using engine::Painter;
using engine::Vector2;

namespace {

const Color kPink = Color::Hex(0xff2a6d);
const Color kViolet = Color::Hex(0x5a1fb8);
const Color kNight = Color::Hex(0x120a26);
const Color kLime = Color::Hex(0xb6ff3b);

float Now() {
    return static_cast<float>(engine::Time::unscaledTime);
}

/// The soda can: a lime body with a pink band and a crescent moon, its top and bottom rims in silver.
void Can(Painter& p, Vector2 c, float h, float tilt, Color tint) {
    // The scope confines the move and turn to the can: from here on the origin is the can's
    // middle, while AdVideo goes on in box coordinates after the call.
    Painter::Scope scope(p);
    p.Translate(c);
    p.Rotate(tilt);
    float w = h * 0.46f;
    Box body{-w * 0.5f, -h * 0.5f, w, h};
    p.FillSoftEllipse({0, h * 0.55f}, {w * 0.7f, h * 0.06f}, h * 0.05f, ArtKit::Mul({0, 0, 0, 0.5f}, tint));
    // Dark at both edges and brightest at 0.3 of the width, which makes a flat box read as a
    // cylinder lit from the left.
    const std::array<GradientStop, 4> metal{
        GradientStop{0, ArtKit::Mul(ArtKit::Shade(kLime, -0.45f), tint)},
        GradientStop{0.3f, ArtKit::Mul(ArtKit::Shade(kLime, 0.35f), tint)},
        GradientStop{0.55f, ArtKit::Mul(kLime, tint)},
        GradientStop{1, ArtKit::Mul(ArtKit::Shade(kLime, -0.5f), tint)}};
    p.FillPolygonLinearGradient(engine::Tessellator::RoundedRect(body, w * 0.12f, 6), {body.x, 0},
                                {body.xMax(), 0}, metal);
    Box band{body.x, body.y + h * 0.36f, w, h * 0.3f};
    const std::array<GradientStop, 3> pink{
        GradientStop{0, ArtKit::Mul(ArtKit::Shade(kPink, -0.4f), tint)},
        GradientStop{0.35f, ArtKit::Mul(ArtKit::Shade(kPink, 0.25f), tint)},
        GradientStop{1, ArtKit::Mul(ArtKit::Shade(kPink, -0.45f), tint)}};
    p.FillLinearGradient(band, {band.x, 0}, {band.xMax(), 0}, pink);
    Vector2 mark{0, band.center().y};
    p.FillPolygon(ArtKit::StarPoints(mark, h * 0.1f, h * 0.045f), ArtKit::Mul(Color::Hex(0xfff1c9), tint));
    for (float y : {body.y, body.yMax()}) {
        Box rim{body.x + w * 0.04f, y - h * 0.025f, w * 0.92f, h * 0.05f};
        p.FillRoundedRect(rim, h * 0.025f, ArtKit::Mul(Color::Hex(0xd9dde6), tint));
        p.FillRoundedRect({rim.x, rim.y, rim.width, rim.height * 0.45f}, h * 0.02f,
                          ArtKit::Mul({1, 1, 1, 0.7f}, tint));
    }
    // The shine down the left of the body.
    p.FillRoundedRect({body.x + w * 0.16f, body.y + h * 0.06f, w * 0.08f, h * 0.86f}, w * 0.04f,
                      ArtKit::Mul({1, 1, 1, 0.35f}, tint));
}

void AdVideo(Painter& p, const Box& box, Color tint) {
    Painter::Scope scope(p);
    p.PushClip(box);
    float t = Now();
    p.FillVerticalGradient(box, ArtKit::Mul(kViolet, tint), ArtKit::Mul(kNight, tint));
    Vector2 c = ArtKit::At(box, 0.5f, 0.46f);
    // Long enough for the rays to pass the corners: in a 1080 by 1920 box R is 1536, while the
    // farthest corner lies about 1169 from the centre. The clip cuts off the rest.
    float R = box.height * 0.8f;
    constexpr int kRays = 16;
    for (int i = 0; i < kRays; ++i) {
        // In degrees: each ray owns a slot of 22.5 and fills half of it. At 14 degrees a second
        // the pattern repeats after about 1.6 seconds.
        float a0 = t * 14.f + static_cast<float>(i) * 360.f / kRays;
        p.FillPie(c, {R, R}, a0, a0 + 360.f / kRays * 0.5f, ArtKit::Mul({1.f, 0.55f, 0.85f, 0.09f}, tint));
    }
    ArtKit::Glow(p, c, {box.width * 0.55f, box.width * 0.55f}, ArtKit::Mul({1.f, 0.3f, 0.6f, 0.45f}, tint));
    // Bubbles rise for ever, each on its own column and speed.
    for (int i = 0; i < 40; ++i) {
        // The second argument separates the properties of one bubble. The index is the other
        // input, so a bubble keeps its column, speed and size from frame to frame.
        float u = ArtKit::Hash01(i, 7);
        float speed = 0.08f + 0.12f * ArtKit::Hash01(i, 11);
        // Falls from 1.1 to -0.1 and wraps, so the jump back happens outside the clipped box.
        // Speeds of 0.08 to 0.2 make a trip last 15 to 6 seconds.
        float v = 1.1f - std::fmod(t * speed + ArtKit::Hash01(i, 3), 1.2f);
        float r = box.width * (0.006f + 0.014f * ArtKit::Hash01(i, 5));
        Vector2 at = ArtKit::At(box, u + 0.015f * std::sin(t * 2.f + static_cast<float>(i)), v);
        p.StrokeCircle(at, r, r * 0.3f, ArtKit::Mul({1, 1, 1, 0.55f}, tint));
        p.FillCircle({at.x - r * 0.35f, at.y - r * 0.35f}, r * 0.25f, ArtKit::Mul({1, 1, 1, 0.7f}, tint));
    }
    float bob = std::sin(t * 2.2f) * box.height * 0.015f;
    Can(p, {c.x, c.y + bob}, box.height * 0.36f, std::sin(t * 1.3f) * 8.f, tint);
    // Sparkles that pulse round the can.
    for (int i = 0; i < 6; ++i) {
        // Radians here, unlike the rays: 1.047 is a sixth of a turn, so the six sparkles are
        // evenly spaced.
        float ang = t * 0.6f + static_cast<float>(i) * 1.047f;
        float pulse = 0.5f + 0.5f * std::sin(t * 4.f + static_cast<float>(i) * 2.1f);
        Vector2 at{c.x + std::cos(ang) * box.width * 0.34f, c.y + std::sin(ang) * box.height * 0.2f};
        float s = box.width * (0.015f + 0.02f * pulse);
        p.FillPolygon(ArtKit::StarPoints(at, s, s * 0.3f, 4), ArtKit::Mul({1.f, 0.95f, 0.6f, 0.9f}, tint));
    }
    // The floor the can stands on, lit from the front.
    Box floor{box.x, box.y + box.height * 0.74f, box.width, box.height * 0.26f};
    p.FillVerticalGradient(floor, ArtKit::Mul({0.05f, 0.02f, 0.1f, 0.0f}, tint),
                           ArtKit::Mul({0.03f, 0.01f, 0.06f, 0.9f}, tint));
}

// Half the height as radius makes the ends round. The outline lies 1.5 inside, half its own width,
// and its radius shrinks by the same amount to stay parallel.
void AdBadge(Painter& p, const Box& box, Color tint) {
    float r = box.height * 0.5f;
    p.FillRoundedRect(box, r, ArtKit::Mul({0, 0, 0, 0.55f}, tint));
    p.StrokeRoundedRect(box.Inflated(-1.5f), r - 1.5f, 3, ArtKit::Mul(ArtKit::WithAlpha(kLime, 0.9f), tint));
}

void AdTimer(Painter& p, const Box& box, Color tint) {
    Box b = ArtKit::Square(box);
    Vector2 c = b.center();
    float r = b.width * 0.5f;
    p.FillSoftEllipse({c.x, c.y + r * 0.08f}, {r, r}, r * 0.25f, ArtKit::Mul({0, 0, 0, 0.45f}, tint));
    p.FillCircle(c, r * 0.92f, ArtKit::Mul({0.05f, 0.03f, 0.1f, 0.85f}, tint));
    p.StrokeCircle(c, r * 0.8f, r * 0.12f, ArtKit::Mul({1, 1, 1, 0.15f}, tint));
}

// Runs on the same circle as the pale track in AdTimer, 0.4 of the width, and is twice as wide:
// 16.8 against 8.4 at 140. The two must change together.
void AdRing(Painter& p, const Box& box, Color tint) {
    Box b = ArtKit::Square(box);
    p.StrokeCircle(b.center(), b.width * 0.4f, b.width * 0.12f, ArtKit::Mul(kLime, tint));
}

void AdClose(Painter& p, const Box& box, Color tint) {
    Box b = ArtKit::Square(box);
    Vector2 c = b.center();
    float r = b.width * 0.42f;
    p.FillSoftEllipse({c.x, c.y + r * 0.1f}, {r * 1.1f, r * 1.1f}, r * 0.3f,
                      ArtKit::Mul({0, 0, 0, 0.5f}, tint));
    p.FillCircle(c, r, ArtKit::Mul({0.08f, 0.05f, 0.14f, 0.9f}, tint));
    p.StrokeCircle(c, r, r * 0.1f, ArtKit::Mul({1, 1, 1, 0.85f}, tint));
    Color w = ArtKit::Mul(Color::white(), tint);
    float d = r * 0.42f;
    p.DrawLine({c.x - d, c.y - d}, {c.x + d, c.y + d}, r * 0.16f, w);
    p.DrawLine({c.x + d, c.y - d}, {c.x - d, c.y + d}, r * 0.16f, w);
}

// Corner radius, glow height and outline are fixed numbers, not parts of the box, so they belong
// with the 860 by 620 size registered below. The glow comes first and the card then covers its
// lower part.
void DialogCard(Painter& p, const Box& box, Color tint) {
    float r = 48;
    ArtKit::Glow(p, {box.center().x, box.y + 60}, {box.width * 0.6f, 200},
                 ArtKit::Mul({1.f, 0.3f, 0.7f, 0.25f}, tint));
    ArtKit::Card(p, box, r, Color::Hex(0x231541), tint, 1.5f);
    p.StrokeRoundedRect(box.Inflated(3), r + 3, 6, ArtKit::Mul({1.f, 0.31f, 0.64f, 0.85f}, tint));
}

void TestPanel(Painter& p, const Box& box, Color tint) {
    ArtKit::Card(p, box, 32, Color::Hex(0x10141c), tint, 1.2f);
    p.StrokeRoundedRect(box.Inflated(2), 34, 4, ArtKit::Mul(ArtKit::WithAlpha(kLime, 0.8f), tint));
}

} // namespace

void AdArt::Register() {
    SpriteSheet::Add({
        {"ad_video", {1080, 1920}, AdVideo},
        {"ad_badge", {200, 64}, AdBadge},
        {"ad_timer", {140, 140}, AdTimer},
        {"ad_ring", {140, 140}, AdRing},
        {"ad_close", {120, 120}, AdClose},
        {"dialog_card", {860, 620}, DialogCard},
        {"ad_test_panel", {960, 1300}, TestPanel},
    });
}
