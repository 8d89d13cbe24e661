/*
 * Paints the loose effects around a client: the soft shadow beneath it, a drunk's bubbles and
 * circling stars, and a brawl's dust and flashes. No particle is stored: place, size and fade are
 * worked out afresh from pose.time, mostly offset by pose.seed, so a call needs nothing from the
 * frame before. The shadow takes screen pixels and can be replayed by the painter, while the other
 * two draw in the figure's own units, with y growing downwards and the ground near 0.
 */
#include "game/clients/draw/detail/EffectArt.h"

#include "game/clients/draw/detail/Pen.h"
#include "game/clients/draw/detail/Skeleton.h"

#include "engine/math/Hash64.h"
#include "engine/render/Painter.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace client_draw {

namespace {
constexpr float kTau = 2 * std::numbers::pi_v<float>;

// The subtraction is done in double, before narrowing, so the phase stays smooth when the clock
// has grown large. Negative input wraps too: -0.25 gives 0.75.
float Frac(double v) {
    return static_cast<float>(v - std::floor(v));
}
// Reads eight bits of the seed from bit 3k upwards, giving 0 to 1 inclusive. k may be at most 10,
// since a shift of 32 or more is undefined.
float SeedPhase(uint32_t seed, int k) {
    return static_cast<float>((seed >> (k * 3)) & 0xFF) / 255.f;
}

void Spark(const Pen& pen, Vector2 c, float r, float spin, Color fill) {
    std::vector<Vector2> star;
    for (int i = 0; i < 8; ++i) {
        float a = (spin + 45.f * static_cast<float>(i)) * std::numbers::pi_v<float> / 180.f;
        float rr = i % 2 ? r * 0.4f : r;
        star.push_back({c.x + rr * std::cos(a), c.y + rr * std::sin(a)});
    }
    pen.Shape(star, fill);
}
} // namespace

void DrawGroundShadow(engine::Painter& painter, Vector2 center, Vector2 radii, float strength) {
    if (radii.x <= 0 || radii.y <= 0 || strength <= 0) return;
    // The same for as long as its client stands still.
    uint64_t key = 0x736861646F77ull;
    for (float v : {center.x, center.y, radii.x, radii.y, strength}) key = engine::MixFloat(key, v);
    engine::Painter::Kept kept(painter, key);
    // What is painted below may depend only on the five values mixed into the key, or an outdated
    // shadow would be replayed.
    if (kept.replayed()) return;
    painter.FillSoftEllipse(center, radii, radii.y * 1.2f, Color(0.02f, 0.01f, 0.05f, 0.42f * strength));
}

void DrawDrunkFumes(const Pen& pen, const Skeleton& sk, const Pose& pose) {
    engine::Painter& p = pen.painter();
    const Vector2 top{sk.head.x, sk.head.y - sk.headR.y};
    // Bubbles rise from the head, wobble and fade.
    for (int k = 0; k < 4; ++k) {
        float t = Frac(pose.time * 0.45 + k * 0.25 + SeedPhase(pose.seed, k));
        Vector2 c{top.x + 14.f + std::sin(t * kTau * 1.5f + static_cast<float>(k)) * 5.f +
                      static_cast<float>(k % 2) * 6.f,
                  top.y + 4.f - t * 38.f};
        float r = 2.2f + t * 3.2f;
        // Fades in over the first 15% of a bubble's life, then out in a straight line: t = 0.575
        // gives 1 - 0.425 / 0.85 = 0.5.
        float a = t < 0.15f ? t / 0.15f : 1.f - (t - 0.15f) / 0.85f;
        p.FillCircle(c, r + pen.line() * 0.5f, Color(0.35f, 0.45f, 0.1f, 0.6f * a * a));
        p.FillCircle(c, r, Color(0.86f, 0.95f, 0.5f, 0.75f * a));
        p.FillCircle({c.x - r * 0.35f, c.y - r * 0.35f}, r * 0.3f, Color(1, 1, 1, 0.9f * a));
    }
    // Stars go round the head on a tilted ring.
    const Vector2 ring{sk.head.x, top.y - 3.f};
    p.StrokeEllipse(ring, {sk.headR.x + 6.f, 5.f}, 0.7f, Color(1, 1, 0.8f, 0.35f));
    for (int k = 0; k < 3; ++k) {
        float a = static_cast<float>(pose.time) * 2.6f + static_cast<float>(k) * kTau / 3.f;
        Vector2 c{ring.x + (sk.headR.x + 6.f) * std::cos(a), ring.y + 5.f * std::sin(a)};
        float s = 2.8f + 0.8f * std::sin(a); // nearer stars look bigger
        Spark(pen, c, s, a * 57.3f, Color::Hex(0xFFE14D));
    }
}

void DrawFightDust(const Pen& pen, const Skeleton& sk, const Pose& pose) {
    engine::Painter& p = pen.painter();
    // Dust puffs churn round the feet.
    for (int k = 0; k < 6; ++k) {
        float t = Frac(pose.time * 0.9 + k / 6.0 + SeedPhase(pose.seed, k));
        float side = k % 2 ? 1.f : -1.f;
        Vector2 c{side * (8.f + t * 22.f) + std::sin(static_cast<float>(k) * 2.1f) * 4.f,
                  -4.f - t * 10.f - static_cast<float>(k % 3) * 3.f};
        float r = 5.f + t * 7.f;
        float a = 1.f - t;
        p.FillCircle(c, r + pen.line(), Color(0.45f, 0.38f, 0.3f, 0.5f * a));
        p.FillCircle(c, r, Color(0.85f, 0.78f, 0.66f, 0.85f * a));
    }
    // A spark of the blow, flashing near the fists.
    float flash = Frac(pose.time * 1.6 + SeedPhase(pose.seed, 1));
    // The cycle runs 1.6 times a second and is lit for 45% of it, about 0.28 s, while s falls from
    // 1 to 0 and the larger spark shrinks from 10 to 5.
    if (flash < 0.45f) {
        float s = 1.f - flash / 0.45f;
        Vector2 at = sk.hand[pose.punchSide] + Vector2{pose.punchSide ? 8.f : -8.f, -6.f};
        Spark(pen, at, 5.f + s * 5.f, flash * 200.f, Color::Hex(0xFFF3A0));
        Spark(pen, {at.x + (pose.punchSide ? 6.f : -6.f), at.y - 12.f}, 3.f + s * 3.f, 20.f,
              Color::Hex(0xFFD23F));
    }
}

} // namespace client_draw
