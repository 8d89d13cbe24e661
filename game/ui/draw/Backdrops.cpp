#include "game/ui/draw/Backdrops.h"

#include "game/widgets/draw/ArtKit.h"

#include "engine/math/Hash64.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

using engine::Box;
using engine::Color;
using engine::GradientStop;
using engine::Painter;
using engine::Vector2;

namespace {

constexpr float W = Backdrops::kWidth;
constexpr float H = Backdrops::kHorizon;
/// The part of the picture the door camera sees (the rest is there for the camera's shake and moves).
constexpr float kViewLeft = 535, kViewRight = 1065, kViewTop = 225;
// The far row of towers, the one with antennas: its seed and its lowest and highest buildings.
constexpr int kFarRow = 11;
constexpr float kFarLow = 90, kFarHigh = 215;
constexpr int kNearRow = 23;
constexpr float kNearLow = 40, kNearHigh = 110;
constexpr float kTwinkleRate = 10; // brightness steps a second

float Seconds() {
    return static_cast<float>(engine::Time::time);
}

void Sky(Painter& p, const NightLook& l, Color tint) {
    const std::array<GradientStop, 3> stops{GradientStop{0, ArtKit::Mul(l.skyTop, tint)},
                                            GradientStop{0.62f, ArtKit::Mul(l.skyMid, tint)},
                                            GradientStop{1, ArtKit::Mul(l.skyHorizon, tint)}};
    p.FillLinearGradient({0, 0, W, H + 2}, {0, 0}, {0, H}, stops);
}

std::vector<engine::Box> OpaqueBuildings(const NightLook& l, Color tint, float margin);

void Stars(Painter& p, const NightLook& l, Color tint, uint64_t key) {
    int count = static_cast<int>(220 * l.stars);
    float t = Seconds();
    // Two device pixels, in the sky's own units: the most a fill's feathered edge or a star's reaches.
    const float margin = 2.f / std::max(p.transform().scaleFactor(), 1e-3f);
    const std::vector<engine::Box> covers = OpaqueBuildings(l, tint, margin);
    for (int i = 0; i < count; ++i) {
        float u = kViewLeft - 60 + ArtKit::Hash01(i, 1) * (kViewRight - kViewLeft + 120);
        float v = kViewTop - 40 + ArtKit::Hash01(i, 2) * (H - kViewTop - 20);
        float r = 0.7f + ArtKit::Hash01(i, 3) * ArtKit::Hash01(i, 4) * 2.2f;
        // A star wholly behind a building, which is drawn over it, never shows: left out, its twinkle does
        // not repaint the sky under it for nothing.
        const float reach = (r > 2.f ? r * 3.f : r) + margin;
        const engine::Box drawn{u - reach, v - reach, 2 * reach, 2 * reach};
        if (std::any_of(covers.begin(), covers.end(),
                        [&](const engine::Box& b) { return b.Contains(drawn); }))
            continue;
        // Each star takes its next brightness ten times a second, at its own moment: too quick to see as
        // steps on a dot this small, and only a few stars repainted in any one frame.
        const float phase = ArtKit::Hash01(i, 7);
        const float ts = (std::floor(t * kTwinkleRate + phase) - phase) / kTwinkleRate;
        float twinkle =
            0.55f + 0.45f * std::sin(ts * (1.2f + ArtKit::Hash01(i, 5) * 2.f) + static_cast<float>(i));
        float fadeLow = std::clamp((H - 40 - v) / 160.f, 0.f, 1.f);
        Color c{1, 1, 0.92f + 0.08f * ArtKit::Hash01(i, 6), twinkle * fadeLow};
        // A star holds its brightness between steps: its drawing is kept for as long, so that a frame
        // tessellates only the stars that just stepped.
        uint32_t brightness;
        std::memcpy(&brightness, &c.a, sizeof brightness);
        Painter::Kept kept(p, engine::Mix(key, static_cast<uint64_t>(i)), brightness);
        if (kept.replayed()) continue;
        if (r > 2.f)
            ArtKit::Glow(p, {u, v}, {r * 3.f, r * 3.f}, ArtKit::Mul(ArtKit::WithAlpha(c, c.a * 0.4f), tint));
        p.FillCircle({u, v}, r, ArtKit::Mul(c, tint));
    }
}

void Moon(Painter& p, const NightLook& l, Color tint) {
    Vector2 c{kViewLeft + l.moonX * (kViewRight - kViewLeft), kViewTop + l.moonY * (H - kViewTop)};
    float r = l.moonRadius;
    ArtKit::Glow(p, c, {r * 4.f, r * 4.f},
                 ArtKit::Mul(ArtKit::WithAlpha(l.moon, l.moonPhase > 0 ? 0.18f : 0.3f), tint));
    if (l.moonPhase <= 0) {
        p.FillCircle(c, r, ArtKit::Mul(l.moon, tint));
        // Craters on a full moon.
        Color crater = ArtKit::Mul(ArtKit::WithAlpha(ArtKit::Shade(l.moon, -0.15f), 0.8f), tint);
        p.FillCircle({c.x - r * 0.3f, c.y - r * 0.2f}, r * 0.22f, crater);
        p.FillCircle({c.x + r * 0.35f, c.y + r * 0.25f}, r * 0.16f, crater);
        p.FillCircle({c.x - r * 0.05f, c.y + r * 0.45f}, r * 0.1f, crater);
        return;
    }
    // A crescent: the moon's disc less the part a disc of the same size, moved towards the upper right,
    // covers.
    float d = 2.f * r * (1.f - l.moonPhase);
    const float theta = -0.6f, phi = std::acos(std::clamp(d / (2.f * r), -1.f, 1.f));
    Vector2 c2{c.x + d * std::cos(theta), c.y + d * std::sin(theta)};
    std::vector<Vector2> crescent;
    constexpr int kSteps = 24;
    for (int i = 0; i <= kSteps; ++i) {
        float a = theta + phi + (2.f * 3.14159265f - 2.f * phi) * static_cast<float>(i) / kSteps;
        crescent.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    for (int i = 0; i <= kSteps; ++i) {
        float a = theta + 3.14159265f + phi - 2.f * phi * static_cast<float>(i) / kSteps;
        crescent.push_back({c2.x + r * std::cos(a), c2.y + r * std::sin(a)});
    }
    p.FillPolygon(crescent, ArtKit::Mul(l.moon, tint));
}

// The red light on the antenna of the `i`th building blinks.
bool AntennaLit(float t, int i) {
    return std::fmod(t + static_cast<float>(i) * 0.37f, 1.6f) < 0.8f;
}

// One building of a skyline row: where it stands and how tall it is.
struct Building {
    float u, w, h;
};

// The buildings of a row, left to right, as `Skyline` lays them out.
template <typename Visit> void EachBuilding(int seed, float minH, float maxH, Visit&& visit) {
    float u = 0;
    for (int i = 0; u < W; ++i) {
        float w = 46 + ArtKit::Hash01(seed, i * 3) * 84;
        float h = minH + ArtKit::Hash01(seed, i * 3 + 1) * (maxH - minH);
        // The end of the street gets the tallest towers: they read as the city behind the club.
        if (u + w > 690 && u < 800) h = std::max(h, maxH * 0.95f);
        visit(i, Building{u, w, h});
        u += w;
    }
}

// The box `Skyline` fills for a building: a gap of two between neighbours, its foot below the ground line.
engine::Box BuildingBox(const Building& b) {
    return {b.u, H - b.h, b.w - 2, b.h + 4};
}

bool HasAntenna(const Building& b, float maxH) {
    return b.h > maxH * 0.8f;
}

// The far row's face, as `Skyline` is given it.
Color FarFace(const NightLook& l) {
    return ArtKit::Shade(l.buildingFar, 0.12f);
}

Color BuildingShade(Color face, int seed, int i) {
    return ArtKit::Shade(face, (ArtKit::Hash01(seed, i * 3 + 2) - 0.5f) * 0.16f);
}

/// The red lights on top of a row's antennas, each kept for as long as it stays on or off. Each lies
/// clear of every other building's drawing, so they may come after the whole row.
void AntennaLights(Painter& p, Color tint, int seed, float minH, float maxH, uint64_t key) {
    const float t = Seconds();
    EachBuilding(seed, minH, maxH, [&](int i, const Building& building) {
        if (!HasAntenna(building, maxH)) return;
        const bool lit = AntennaLit(t, i);
        Painter::Kept kept(p, engine::Mix(key, static_cast<uint64_t>(i)), lit ? 2 : 1);
        if (kept.replayed()) return;
        const Vector2 top{building.u + building.w * 0.5f, H - building.h - 40};
        float blink = lit ? 1.f : 0.25f;
        Color red{1, 0.15f, 0.2f, blink};
        ArtKit::Glow(p, top, {12, 12}, ArtKit::Mul(ArtKit::WithAlpha(red, 0.6f * blink), tint));
        p.FillCircle(top, 3, ArtKit::Mul(red, tint));
    });
}

/// One row of buildings across the picture, standing on the ground line; antennas without their lights.
void Skyline(Painter& p, const NightLook& l, Color tint, int seed, float minH, float maxH, Color face,
             float windowSize, bool antennas) {
    EachBuilding(seed, minH, maxH, [&](int i, const Building& building) {
        const float w = building.w, h = building.h;
        const Box b = BuildingBox(building);
        Color shade = BuildingShade(face, seed, i);
        p.FillRect(b, ArtKit::Mul(shade, tint));
        // A lighter edge on the side the sky lights.
        p.FillRect({b.x, b.y, 3, b.height},
                   ArtKit::Mul(ArtKit::WithAlpha(ArtKit::Shade(shade, 0.25f), 0.7f), tint));
        if (ArtKit::Hash01(seed, i * 7) > 0.55f) {
            Box roof{b.x + w * 0.2f, b.y - 10, w * 0.4f, 12};
            p.FillRect(roof, ArtKit::Mul(shade, tint));
        }
        if (antennas && HasAntenna(building, maxH)) {
            Vector2 top{b.x + w * 0.5f, b.y};
            p.DrawLine(top, {top.x, top.y - 40}, 3, ArtKit::Mul(shade, tint));
        }
        if (windowSize > 0 && l.litWindows > 0) {
            float gx = windowSize * 2.2f, gy = windowSize * 2.6f;
            int cols = std::max(1, static_cast<int>((w - 10) / gx));
            int rows = static_cast<int>((h - 16) / gy);
            float x0 = b.x + (w - 2 - static_cast<float>(cols) * gx) * 0.5f + (gx - windowSize) * 0.5f;
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < cols; ++c) {
                    float hv = ArtKit::Hash01(seed * 131 + i, r * 17 + c);
                    if (hv > l.litWindows) continue;
                    Color win = ArtKit::Shade(l.window, (hv / std::max(l.litWindows, 0.01f) - 0.5f) * 0.3f);
                    win.a = 0.65f + 0.35f * ArtKit::Hash01(i, r * 31 + c);
                    p.FillRect({x0 + static_cast<float>(c) * gx, b.y + 12 + static_cast<float>(r) * gy,
                                windowSize, windowSize * 1.3f},
                               ArtKit::Mul(win, tint));
                }
        }
    });
}

// The buildings of both rows that are opaque, each shrunk by `margin`: what lies inside one is covered.
std::vector<engine::Box> OpaqueBuildings(const NightLook& l, Color tint, float margin) {
    std::vector<engine::Box> covers;
    auto row = [&](int seed, float minH, float maxH, Color face) {
        EachBuilding(seed, minH, maxH, [&](int i, const Building& building) {
            if (ArtKit::Mul(BuildingShade(face, seed, i), tint).a < 1.f) return;
            covers.push_back(BuildingBox(building).Inflated(-margin));
        });
    };
    row(kFarRow, kFarLow, kFarHigh, FarFace(l));
    row(kNearRow, kNearLow, kNearHigh, l.buildingNear);
    return covers;
}

void Street(Painter& p, const NightLook& l, Color tint) {
    const std::array<GradientStop, 2> stops{GradientStop{0, ArtKit::Mul(l.pavementFar, tint)},
                                            GradientStop{1, ArtKit::Mul(l.road, tint)}};
    p.FillLinearGradient({0, H, W, Backdrops::kHeight - H}, {0, H}, {0, Backdrops::kHeight}, stops);
}

void Haze(Painter& p, const NightLook& l, Color tint) {
    const std::array<GradientStop, 3> stops{
        GradientStop{0, ArtKit::WithAlpha(l.haze, 0)}, GradientStop{0.8f, ArtKit::Mul(l.haze, tint)},
        GradientStop{1, ArtKit::Mul(ArtKit::WithAlpha(l.haze, l.haze.a * 0.6f), tint)}};
    float top = H - 150 - 160 * l.mist;
    p.FillLinearGradient({0, top, W, H + 20 - top}, {0, top}, {0, H + 20}, stops);
    if (l.time == NightLook::Time::Evening9pm)
        ArtKit::Glow(p, {780, H}, {420, 150}, ArtKit::Mul(Color::Hex(0xffa860, 0.5f), tint));
}

// --- the inside night: the stage wall
// -----------------------------------------------------------------------

Color Hue(float h) {
    h = h - std::floor(h);
    float r = std::clamp(std::fabs(h * 6 - 3) - 1, 0.f, 1.f);
    float g = std::clamp(2 - std::fabs(h * 6 - 2), 0.f, 1.f);
    float b = std::clamp(2 - std::fabs(h * 6 - 4), 0.f, 1.f);
    return {r, g, b, 1};
}

void StageWall(Painter& p, const NightLook& l, Color tint) {
    float t = Seconds();
    float beat = std::fmod(t * 124.f / 60.f, 1.f);
    float pulse = std::pow(1.f - beat, 3.f);
    Sky(p, l, tint);
    // The LED wall behind the DJ: a wave of colour running across it.
    Box led{600, 300, 400, 230};
    p.FillRoundedRect(led.Inflated(10), 12, ArtKit::Mul(Color::Hex(0x0a0410), tint));
    const int cols = 16, rows = 9;
    float cw = led.width / cols, ch = led.height / rows;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            float wave = std::sin(static_cast<float>(c) * 0.5f + static_cast<float>(r) * 0.3f - t * 3.f);
            Color col = Hue(0.8f + 0.15f * wave + t * 0.05f);
            col.a = 0.55f + 0.45f * (0.5f + 0.5f * wave) * (0.6f + 0.4f * pulse);
            p.FillRoundedRect({led.x + static_cast<float>(c) * cw + 1.5f,
                               led.y + static_cast<float>(r) * ch + 1.5f, cw - 3, ch - 3},
                              2, ArtKit::Mul(col, tint));
        }
    ArtKit::Glow(p, led.center(), {led.width * 0.9f, led.height * 0.9f},
                 ArtKit::Mul(ArtKit::WithAlpha(Hue(0.85f + t * 0.05f), 0.25f + 0.2f * pulse), tint));
    // Speaker stacks with cones that kick on the beat.
    for (float x : {520.f, 1010.f}) {
        Box stack{x, 360, 70, H - 360};
        p.FillRoundedRect(stack, 6, ArtKit::Mul(Color::Hex(0x0b0712), tint));
        for (int k = 0; k < 3; ++k) {
            Vector2 c{stack.center().x, stack.y + 40 + static_cast<float>(k) * 78};
            p.FillCircle(c, 27, ArtKit::Mul(Color::Hex(0x22182e), tint));
            p.FillCircle(c, 18 + 3 * pulse, ArtKit::Mul(Color::Hex(0x3a2a4e), tint));
            p.FillCircle(c, 6, ArtKit::Mul(Color::Hex(0x5a4a70), tint));
        }
    }
    // The DJ behind the booth, nodding to the beat, one hand up on the drop.
    float nod = pulse * 6.f;
    Vector2 head{800, 500 + nod};
    p.FillEllipse({800, 560 + nod * 0.5f}, {46, 40}, ArtKit::Mul(Color::Hex(0x120a1c), tint));
    p.FillCircle(head, 22, ArtKit::Mul(Color::Hex(0x120a1c), tint));
    p.FillRoundedRect({772, 486 + nod, 56, 10}, 5, ArtKit::Mul(Color::Hex(0x36e0ff), tint));
    bool handUp = std::fmod(t, 4.f) < 2.f;
    const Vector2 arm[3] = {{830, 540},
                            {handUp ? 860.f : 850.f, handUp ? 470.f : 560.f},
                            {handUp ? 866.f : 830.f, handUp ? 430.f : 580.f}};
    p.DrawPolyline(arm, 12, ArtKit::Mul(Color::Hex(0x120a1c), tint));
    Box booth{680, 560, 240, 60};
    p.FillRect(booth, ArtKit::Mul(Color::Hex(0x1a0f28), tint));
    p.FillRect({booth.x, booth.y + 6, booth.width, 6}, ArtKit::Mul(Hue(0.55f + t * 0.1f), tint));
    p.FillRect({booth.x, booth.y + 40, booth.width, 4},
               ArtKit::Mul(ArtKit::WithAlpha(Hue(0.9f - t * 0.1f), 0.8f), tint));
    // The truss and its lamps along the ceiling.
    p.FillRect({0, 236, W, 14}, ArtKit::Mul(Color::Hex(0x3a3346), tint));
    for (float x = 0; x < W; x += 28)
        p.DrawLine({x, 236}, {x + 14, 250}, 2, ArtKit::Mul(Color::Hex(0x5a5366), tint));
    for (int k = 0; k < 8; ++k) {
        float x = 560 + static_cast<float>(k) * 68;
        Color c = Hue(static_cast<float>(k) * 0.13f + t * 0.2f);
        p.FillRoundedRect({x - 10, 250, 20, 22}, 4, ArtKit::Mul(Color::Hex(0x1a1424), tint));
        ArtKit::Glow(p, {x, 274}, {18, 14}, ArtKit::Mul(ArtKit::WithAlpha(c, 0.8f), tint));
    }
    // The mirror ball, turning.
    Vector2 ball{800, 290};
    p.DrawLine({800, 250}, {800, ball.y - 26}, 2, ArtKit::Mul(Color::Hex(0x8a8396), tint));
    ArtKit::Glow(p, ball, {90, 90}, ArtKit::Mul({0.9f, 0.8f, 1.f, 0.3f}, tint));
    p.FillCircle(ball, 26, ArtKit::Mul(Color::Hex(0xb8b4c8), tint));
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 6; ++c) {
            float a = (static_cast<float>(c) / 6.f + t * 0.15f) * 6.2831853f;
            float lat = (static_cast<float>(r) - 2.f) / 2.6f;
            float x = std::sin(a) * std::sqrt(1 - lat * lat) * 22;
            if (std::cos(a) < 0) continue;
            float sparkle = ArtKit::Hash01(r * 7 + c, static_cast<int>(t * 6)) > 0.8f ? 1.f : 0.55f;
            p.FillRect({ball.x + x - 3, ball.y + lat * 22 - 3, 6, 6}, ArtKit::Mul({1, 1, 1, sparkle}, tint));
        }
    // Neon strips framing the stage.
    for (float y : {228.f, H - 4.f}) p.FillRect({0, y, W, 5}, ArtKit::Mul(l.neonA, tint));
    Street(p, l, tint);
}

} // namespace

void Backdrops::Draw(Painter& p, const Box& box, Color tint, NightLook::Time time) {
    Painter::Scope scope(p);
    ArtKit::Unmirror(p, box);
    p.Translate(box.min());
    p.Scale(box.width / kWidth, box.height / kHeight);
    NightLook l = NightLook::For(time);
    if (time == NightLook::Time::Inside) {
        StageWall(p, l, tint);
        return;
    }
    // The sky and the city stand still but for the stars and the antennas' lights: drawn once for each
    // state of the lights and handed over again.
    uint64_t key = engine::Mix(0x736B79ull, static_cast<uint64_t>(time));
    for (float v : {tint.r, tint.g, tint.b, tint.a}) key = engine::MixFloat(key, v);
    {
        Painter::Kept kept(p, key);
        if (!kept.replayed()) Sky(p, l, tint);
    }
    Stars(p, l, tint, engine::Mix(key, 0x7374617273ull));
    {
        Painter::Kept kept(p, engine::Mix(key, 0x666172ull));
        if (!kept.replayed()) {
            Moon(p, l, tint);
            Skyline(p, l, tint, kFarRow, kFarLow, kFarHigh, FarFace(l), 3.5f, true);
        }
    }
    AntennaLights(p, tint, kFarRow, kFarLow, kFarHigh, engine::Mix(key, 0x6C69676874ull));
    Painter::Kept kept(p, engine::Mix(key, 0x6E656172ull));
    if (kept.replayed()) return;
    Haze(p, l, tint);
    Skyline(p, l, tint, kNearRow, kNearLow, kNearHigh, l.buildingNear, 4.5f, false);
    Street(p, l, tint);
}

void Backdrops::Register() {
    const std::array<std::pair<const char*, NightLook::Time>, 4> sprites{
        std::pair{"backdrop_9pm", NightLook::Time::Evening9pm},
        std::pair{"backdrop_12am", NightLook::Time::Midnight},
        std::pair{"backdrop_3am", NightLook::Time::Late3am},
        std::pair{"backdrop_inside", NightLook::Time::Inside}};
    for (const auto& sprite : sprites) {
        // Not a structured binding: clang before 16 cannot capture one.
        const NightLook::Time time = sprite.second;
        engine::SpriteLibrary::Register(
            sprite.first, {{kWidth, kHeight}, kPixelsPerUnit, [time](Painter& p, const Box& b, Color t) {
                               Draw(p, b, t, time);
                           }});
    }
}
