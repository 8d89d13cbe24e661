/*
 * Paints the night scene behind the game by projecting world-space quads, lines and glows through
 * the camera. Draw picks the look from the backdrop's sprite name, then paints either the club's
 * inside or the street. No depth test is used here, so the order of calls decides what covers
 * what. The street and the sign are kept under keys and replayed while their inputs stay the same,
 * whereas weather and the inside are worked out afresh from the clock each time. World z falls
 * with distance, and the negative x side, where the club's wall stands, is the right of the
 * screen.
 */
#include "game/ui/draw/BackdropRenderer.h"

#include "game/widgets/draw/ArtKit.h"
#include "game/ui/draw/WorldProjector.h"

#include "engine/math/Hash64.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

using engine::Box;
using engine::Color;
using engine::GradientStop;
using engine::Painter;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kRoadY = -0.12f; ///< the road lies a kerb's height below the pavement
// The road runs from kKerbX to this x, and the far pavement from here to kFacadeX.
constexpr float kRoadFarX = 6.0f;
constexpr float kWallHeight = 10.f;
constexpr float kCeiling = 7.f; ///< the club's ceiling on the inside night

// Game time, not the unscaled clock that the advertisement uses, drives the sign, the rain and the
// dance floor.
float Seconds() {
    return static_cast<float>(engine::Time::time);
}

// Now and then one tube of the sign stutters, as old neon does: its brightness, 1 most of the time.
float SignFlicker(float t) {
    // The stutter fills the last 0.4 of each 7 seconds and switches about every 0.05 seconds. At t
    // = 3 the result is 1, at t = 6.7 it is 0.3. Having just two possible values matters to Draw,
    // which keeps one drawing of the sign for each.
    return std::fmod(t, 7.f) > 6.6f ? (std::sin(t * 60.f) > 0 ? 1.f : 0.3f) : 1.f;
}

// An empty polygon is how the projector says that nothing of the shape can be seen, so it is
// skipped here for Quad and Line alike.
void Fill(Painter& p, const std::vector<Vector2>& poly, Color c) {
    if (!poly.empty()) p.FillPolygon(poly, c);
}

void Quad(Painter& p, const WorldProjector& w, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color) {
    Fill(p, w.Quad(a, b, c, d), color);
}

/// A quad shaded from `near` to `far` colour along the view (world points `from` -> `to`).
void QuadGradient(Painter& p, const WorldProjector& w, Vector3 a, Vector3 b, Vector3 c, Vector3 d,
                  Vector3 from, Vector3 to, Color cFrom, Color cTo) {
    std::vector<Vector2> poly = w.Quad(a, b, c, d);
    if (poly.empty()) return;
    // Ends behind the camera are brought forward along the same line, so the gradient keeps its direction.
    float df = w.Depth(from), dt = w.Depth(to);
    // Moves `from` to depth 0.5. With depths -1.5 and 2.5 the fraction is 2 / 4, and halfway along
    // the line the depth is 0.5. The test dt > df rules out a division by zero and a move in the
    // wrong direction. `to` is left as it is, so callers pass the near end first.
    if (df < 0.5f && dt > df) from = Vector3::Lerp(from, to, (0.5f - df) / (dt - df));
    auto pf = w.Point(from), pt = w.Point(to);
    // An end that still has no screen point leaves no gradient axis, so the quad gets the middle
    // colour instead of disappearing.
    if (!pf || !pt) {
        p.FillPolygon(poly, Color::Lerp(cFrom, cTo, 0.5f));
        return;
    }
    const std::array<GradientStop, 2> stops{GradientStop{0, cFrom}, GradientStop{1, cTo}};
    p.FillPolygonLinearGradient(poly, *pf, *pt, stops);
}

/// A line between world points `width` world units wide: a ribbon turned towards the camera, so a line
/// running down the street narrows with distance as everything else does. At least `minPx` wide.
void Line(Painter& p, const WorldProjector& w, Vector3 a, Vector3 b, float width, Color c,
          float minPx = 0.f) {
    Vector3 mid = Vector3::Lerp(a, b, 0.5f);
    // Perpendicular both to the line and to the view of its middle, so the ribbon shows its full
    // width. It is zero for a line without length or one that points straight at the camera, and
    // then there is nothing to draw.
    Vector3 side = Vector3::Cross(b - a, mid - w.position()).normalized();
    if (side.sqrMagnitude() == 0) return;
    float half = width * 0.5f;
    if (minPx > 0) {
        // Far lines keep a hairline: widen the ribbon where a world width would fall below it.
        float ppu = std::min(w.PixelsPerUnit(a), w.PixelsPerUnit(b));
        // The scale of the farther end decides. With minPx 1.5 and 10 pixels per unit, half
        // becomes 0.075, more than the 0.065 of a post 0.13 wide. A scale of zero or less is left
        // out, as it cannot be divided by.
        if (ppu > 0) half = std::max(half, minPx * 0.5f / ppu);
    }
    Vector3 o = side * half;
    Fill(p, w.Quad(a - o, a + o, b + o, b - o), c);
}

/// A soft pool of light lying on the ground (or any horizontal plane) around `c`.
void GroundGlow(Painter& p, const WorldProjector& w, Vector3 c, float radius, Color color) {
    auto pc = w.Point(c);
    // Projecting the near and far edges gives the flattened height that the pool has from this
    // angle, and their middle is the ellipse's centre. The pool is dropped whole if one of the
    // three points has no screen position.
    auto pn = w.Point({c.x, c.y, c.z + radius}), pf = w.Point({c.x, c.y, c.z - radius});
    if (!pc || !pn || !pf) return;
    float rx = radius * w.PixelsPerUnit(c);
    float ry = std::max(2.f, std::fabs(pn->y - pf->y) * 0.5f);
    ArtKit::Glow(p, {pc->x, (pn->y + pf->y) * 0.5f}, {rx, ry}, color);
}

/// A glow standing up, facing the camera (lamps, signs).
void AirGlow(Painter& p, const WorldProjector& w, Vector3 c, float radius, Color color) {
    auto pc = w.Point(c);
    if (!pc) return;
    float r = radius * w.PixelsPerUnit(c);
    // Smaller than a pixel across, the glow would not be noticed.
    if (r < 0.5f) return;
    ArtKit::Glow(p, *pc, {r, r}, color);
}

// Scales the alpha already there instead of replacing it, so calls can be nested: 0.45 and then
// 0.6 leave 0.27 of the first alpha.
Color Faded(Color c, float a) {
    return {c.r, c.g, c.b, c.a * a};
}

} // namespace

// A missing backdrop is passed on as an empty name, so FromSprite decides which night that stands
// for.
NightLook::Time BackdropRenderer::time() const {
    return NightLook::FromSprite(backdrop ? std::string_view(backdrop->sprite) : std::string_view());
}

// The object's layer is a bit number in the camera's mask: layer 5 is seen with mask 32 but not
// with mask 31. The range test comes first because shifting a 32-bit value by a negative count or
// by 32 and more is undefined.
bool BackdropRenderer::IsVisibleFrom(const engine::Camera& camera) const {
    int layer = gameObject()->layer;
    return layer >= 0 && layer <= 31 && ((static_cast<unsigned>(camera.cullingMask) >> layer) & 1u);
}

void BackdropRenderer::Draw(Painter& painter, const engine::Camera& camera) {
    WorldProjector w(camera);
    NightLook l = NightLook::For(time());
    // The inside moves all the time, so it bypasses the kept drawings, and it has no weather.
    if (l.time == NightLook::Time::Inside) {
        DrawInside(painter, w, l);
        return;
    }
    // The street stands still for as long as the camera does: drawn once and handed over again.
    const engine::Transform* view = camera.transform();
    const engine::Vector3 at = view->position();
    const engine::Quaternion turn = view->rotation();
    const engine::Vector2 pixels = camera.pixelSize();
    // The key must hold everything the four street methods depend on: the night, the camera's
    // place, turn, lens and pixel size. If one of them starts to read another changing value, mix
    // that in here too, or an old picture will be replayed. The clock must stay out, or nothing
    // would ever be reused.
    uint64_t key = engine::Mix(0x73747265657400ull, static_cast<uint64_t>(l.time));
    for (float v : {at.x, at.y, at.z, turn.x, turn.y, turn.z, turn.w, camera.fieldOfView,
                    camera.nearClipPlane, pixels.x, pixels.y})
        key = engine::MixFloat(key, v);
    {
        // When replayed() is true the stored drawing has already been handed to the painter, so
        // drawing again would double it. The braces end this Kept before the sign's begins, which
        // keeps the two recordings apart.
        Painter::Kept kept(painter, key);
        if (!kept.replayed()) {
            // From back to front: the street covers the feet of the facades, and the wall and lamp
            // posts stand over the street.
            DrawFacades(painter, w, l);
            DrawStreet(painter, w, l);
            DrawClubWall(painter, w, l);
            DrawLamps(painter, w, l);
        }
    }
    {
        // So does the sign, but while one of its tubes stutters.
        const float flicker = SignFlicker(Seconds());
        // Built on the street's key, so a camera move renews the sign as well. Flicker has two
        // values, so one view needs two drawings at most.
        Painter::Kept kept(painter, engine::MixFloat(engine::Mix(key, 0x7369676E), flicker));
        if (!kept.replayed()) DrawSign(painter, w, l, flicker);
    }
    // Comes last so that mist and rain lie over the street and the sign, and is not kept because
    // the rain moves with the clock.
    DrawWeather(painter, w, l);
}

void BackdropRenderer::DrawStreet(Painter& p, const WorldProjector& w, const NightLook& l) const {
    const float zn = kNearZ, zf = kFarZ;
    Color nearPave = ArtKit::Shade(l.pavement, -0.55f);
    // The road and the far pavement first; the near pavement overlaps the kerb line.
    QuadGradient(p, w, {kKerbX, kRoadY, zn}, {kRoadFarX, kRoadY, zn}, {kRoadFarX, kRoadY, zf},
                 {kKerbX, kRoadY, zf}, {0, kRoadY, zn}, {0, kRoadY, zf}, ArtKit::Shade(l.road, -0.3f),
                 ArtKit::Shade(l.road, 0.12f));
    // Dashes 1.5 long start every 3 units, which leaves gaps of the same length.
    for (float z = zf; z < zn; z += 3.f)
        Line(p, w, {4.05f, kRoadY, z}, {4.05f, kRoadY, z + 1.5f}, 0.12f, Faded(Color::Hex(0xe8d9a0), 0.55f));
    QuadGradient(p, w, {kRoadFarX, 0, zn}, {kFacadeX, 0, zn}, {kFacadeX, 0, zf}, {kRoadFarX, 0, zf},
                 {0, 0, zn}, {0, 0, zf}, nearPave, l.pavementFar);
    Line(p, w, {kRoadFarX, 0, zn}, {kRoadFarX, 0, zf}, 0.12f, l.curb);
    QuadGradient(p, w, {kWallX, 0, zn}, {kKerbX, 0, zn}, {kKerbX, 0, zf}, {kWallX, 0, zf}, {0, 0, zn},
                 {0, 0, zf}, nearPave, l.pavementFar);
    // The slabs: joints across the pavement and along it.
    Color joint = Faded(ArtKit::Shade(l.pavement, -0.6f), 0.35f);
    // Counted from the far end, so a change to kNearZ adds or removes joints close to the camera
    // without shifting the others.
    for (float z = zf; z <= zn; z += 1.7f) Line(p, w, {kWallX, 0, z}, {kKerbX, 0, z}, 0.025f, joint);
    for (float x : {-2.9f, -1.2f, 0.5f}) Line(p, w, {x, 0, zn}, {x, 0, zf}, 0.025f, joint);
    // The kerb stone along the pavement's edge.
    QuadGradient(p, w, {kKerbX, 0.01f, zn}, {kKerbX + 0.25f, 0.01f, zn}, {kKerbX + 0.25f, 0.01f, zf},
                 {kKerbX, 0.01f, zf}, {0, 0, zn}, {0, 0, zf}, ArtKit::Shade(l.curb, -0.5f), l.curb);
    Line(p, w, {kKerbX + 0.25f, 0, zn}, {kKerbX + 0.25f, 0, zf}, 0.05f, ArtKit::Shade(l.road, -0.5f));
    // The club's light spills out of the door, just off the screen's right edge.
    GroundGlow(p, w, {kWallX + 0.5f, 0, 1.0f}, 4.f, Faded(l.neonA, 0.35f));
    GroundGlow(p, w, {kWallX + 0.2f, 0, 0.6f}, 2.2f, Color::Hex(0xffe0b0, 0.35f));
    if (l.wet > 0) {
        // Puddles that mirror the sky and the neon.
        for (int i = 0; i < 7; ++i) {
            // Hashing the index puts the puddles in the same places at every redraw, with x from
            // -3.6 to 1.6 and z from -2 to -26. The wetter the night, the stronger they show.
            float x = -3.6f + ArtKit::Hash01(i, 41) * 5.2f, z = -2.f - ArtKit::Hash01(i, 42) * 24.f;
            GroundGlow(p, w, {x, 0.01f, z}, 0.7f + ArtKit::Hash01(i, 43) * 0.8f,
                       Faded(ArtKit::Shade(l.skyHorizon, 0.2f), 0.5f * l.wet));
        }
    }
}

// Works outwards from the bare wall: bricks first, then plinth and cornice, then posters, windows
// and lamps. The small additions to x set each layer a little in front of the one below it.
void BackdropRenderer::DrawClubWall(Painter& p, const WorldProjector& w, const NightLook& l) const {
    const float x = kWallX, zn = kNearZ, zf = kFarZ;
    QuadGradient(p, w, {x, 0, zn}, {x, kWallHeight, zn}, {x, kWallHeight, zf}, {x, 0, zf}, {x, 2, zn},
                 {x, 2, zf}, ArtKit::Shade(l.brick, -0.25f), ArtKit::Shade(l.brick, 0.08f));
    // Brick courses, and the joints between bricks where they are far enough apart to read.
    Color mortar = Faded(l.mortar, 0.85f);
    const float course = 0.3f, brick = 0.7f;
    int row = 0;
    for (float y = course; y < kWallHeight; y += course, ++row) {
        Line(p, w, {x, y, zn}, {x, y, zf}, 0.035f, mortar);
        // Odd rows start 0.35 further on, half a brick, so the upright joints of neighbouring rows
        // do not line up.
        float offset = (row % 2) * brick * 0.5f;
        for (float z = zn - offset; z > zf; z -= brick) {
            auto a = w.Point({x, y, z}), b = w.Point({x, y, z - brick});
            // A joint beside or behind the camera may have no screen point while later ones do, so
            // this skips on. The next test may end the row, because joints only draw closer
            // together with distance.
            if (!a || !b) continue;
            if (std::fabs(a->x - b->x) < 10.f) break; // farther joints only make noise
            Line(p, w, {x, y, z}, {x, y - course, z}, 0.035f, mortar);
        }
        // A few bricks a shade lighter, so the wall is not a flat grid.
        if (row % 3 == 1)
            for (int k = 0; k < 6; ++k) {
                // Rows 1, 4, 7 and so on get six pale bricks, spread by hash from 2 to 26 units
                // beyond the near end.
                float z0 = zn - 2.f - ArtKit::Hash01(row, k) * 24.f;
                Quad(p, w, {x, y - course, z0}, {x, y, z0}, {x, y, z0 - brick}, {x, y - course, z0 - brick},
                     Faded(ArtKit::Shade(l.brick, 0.18f), 0.5f));
            }
    }
    // A dark plinth and a cornice along the top.
    Quad(p, w, {x, 0, zn}, {x, 0.45f, zn}, {x, 0.45f, zf}, {x, 0, zf}, ArtKit::Shade(l.mortar, -0.3f));
    Quad(p, w, {x, kWallHeight - 0.5f, zn}, {x, kWallHeight, zn}, {x, kWallHeight, zf},
         {x, kWallHeight - 0.5f, zf}, ArtKit::Shade(l.mortar, -0.2f));
    // Posters pasted along the queue.
    const std::array<Color, 5> posterColors{Color::Hex(0xff4fa3), Color::Hex(0x36e0ff), Color::Hex(0xffd34f),
                                            Color::Hex(0x8c4dff), Color::Hex(0x22c965)};
    for (int i = 0; i < 4; ++i) {
        float z0 = -9.5f - static_cast<float>(i) * 5.2f;
        // The field takes the colour after the one used for the small block below, so the two
        // differ on every poster.
        Color c = ArtKit::Shade(posterColors[static_cast<size_t>(i + 1) % posterColors.size()], -0.15f);
        // Four layers from back to front: paper, coloured field, pale strip and small block. Each
        // is inset in the paper, which shows as a border 0.1 wide.
        Quad(p, w, {x + 0.01f, 1.0f, z0}, {x + 0.01f, 2.7f, z0}, {x + 0.01f, 2.7f, z0 - 1.6f},
             {x + 0.01f, 1.0f, z0 - 1.6f}, Color::Hex(0xf1e8d8));
        Quad(p, w, {x + 0.02f, 1.1f, z0 - 0.1f}, {x + 0.02f, 2.6f, z0 - 0.1f}, {x + 0.02f, 2.6f, z0 - 1.5f},
             {x + 0.02f, 1.1f, z0 - 1.5f}, c);
        Quad(p, w, {x + 0.03f, 1.9f, z0 - 0.3f}, {x + 0.03f, 2.4f, z0 - 0.3f}, {x + 0.03f, 2.4f, z0 - 1.3f},
             {x + 0.03f, 1.9f, z0 - 1.3f}, Faded(Color::white(), 0.75f));
        Quad(p, w, {x + 0.03f, 1.3f, z0 - 0.3f}, {x + 0.03f, 1.6f, z0 - 0.3f}, {x + 0.03f, 1.6f, z0 - 1.0f},
             {x + 0.03f, 1.3f, z0 - 1.0f}, posterColors[static_cast<size_t>(i) % posterColors.size()]);
    }
    // Upper windows, some lit from inside with the club's light.
    for (int i = 0; i < 6; ++i) {
        float z0 = -6.f - static_cast<float>(i) * 4.4f;
        // Even with litWindows at 0 about four in ten are lit; at 0.4 the limit is 0.6. The hash
        // depends on the index alone, so the same windows stay lit.
        bool lit = ArtKit::Hash01(i, 77) < 0.4f + l.litWindows * 0.5f;
        Color glass = lit ? ArtKit::Shade(l.neonB, -0.2f) : ArtKit::Shade(l.buildingNear, -0.3f);
        Quad(p, w, {x + 0.01f, 5.0f, z0}, {x + 0.01f, 6.9f, z0}, {x + 0.01f, 6.9f, z0 - 1.4f},
             {x + 0.01f, 5.0f, z0 - 1.4f}, ArtKit::Shade(l.mortar, -0.4f));
        Quad(p, w, {x + 0.02f, 5.12f, z0 - 0.12f}, {x + 0.02f, 6.78f, z0 - 0.12f},
             {x + 0.02f, 6.78f, z0 - 1.28f}, {x + 0.02f, 5.12f, z0 - 1.28f}, glass);
        Line(p, w, {x + 0.03f, 5.95f, z0 - 0.1f}, {x + 0.03f, 5.95f, z0 - 1.3f}, 0.06f,
             ArtKit::Shade(l.mortar, -0.4f));
    }
    // Wall lamps over the queue, each with its pool of light.
    for (int i = 0; i < 5; ++i) {
        float z0 = -4.f - static_cast<float>(i) * 6.f;
        Line(p, w, {x, 3.3f, z0}, {x + 0.35f, 3.3f, z0}, 0.08f, Color::Hex(0x201820));
        // Two glows make one lamp: a wide tinted halo and a small, nearly white core. The floor
        // pool sits further out, at x + 1.2, where the pavement catches the light.
        AirGlow(p, w, {x + 0.4f, 3.2f, z0}, 1.4f, Faded(l.lamp, 0.45f));
        AirGlow(p, w, {x + 0.4f, 3.2f, z0}, 0.25f, Faded(Color::white(), 0.9f));
        GroundGlow(p, w, {x + 1.2f, 0.01f, z0}, 1.8f, Faded(l.lamp, 0.28f));
    }
}

void BackdropRenderer::DrawFacades(Painter& p, const WorldProjector& w, const NightLook& l) const {
    const float x = kFacadeX;
    struct Block {
        float z0, z1, height;
        Color face;
    };
    // z0 is the near end and z1 the far end. Each block starts where the one before it ends, so
    // moving a boundary means changing two numbers, or a gap or overlap appears.
    const std::array<Block, 4> blocks{Block{-6.f, -13.f, 13.f, ArtKit::Shade(l.buildingNear, 0.1f)},
                                      Block{-13.f, -19.5f, 10.f, ArtKit::Shade(l.buildingNear, -0.05f)},
                                      Block{-19.5f, -25.f, 14.f, ArtKit::Shade(l.buildingNear, 0.18f)},
                                      Block{-25.f, kFarZ, 11.f, l.buildingNear}};
    for (size_t b = 0; b < blocks.size(); ++b) {
        const Block& k = blocks[b];
        Quad(p, w, {x, 0, k.z0}, {x, k.height, k.z0}, {x, k.height, k.z1}, {x, 0, k.z1}, k.face);
        Line(p, w, {x, k.height, k.z0}, {x, k.height, k.z1}, 0.2f, ArtKit::Shade(k.face, 0.25f));
        // Windows in rows, lit by the time of night.
        for (float y = 3.2f; y < k.height - 1.f; y += 1.6f)
            for (float z = k.z0 - 0.6f; z - 0.9f > k.z1; z -= 1.5f) {
                // Block, row and place seed the hash, so a window stays lit or dark at every
                // redraw. The loops keep windows inside the block: a height of 10 gives rows at
                // 3.2, 4.8, 6.4 and 8.0, and the last pane ends clear of the far edge.
                float h = ArtKit::Hash01(static_cast<int>(b) * 97 + static_cast<int>(y * 10),
                                         static_cast<int>(z * 10));
                // One hash does two jobs: it decides whether the window is lit, and then how
                // bright it is. A value of 0.05 darkens the pane by 0.1, and 0.55 lightens it by
                // 0.1.
                Color c = h < l.litWindows ? ArtKit::Shade(l.window, (h - 0.3f) * 0.4f)
                                           : ArtKit::Shade(k.face, -0.35f);
                Quad(p, w, {x - 0.01f, y, z}, {x - 0.01f, y + 0.9f, z}, {x - 0.01f, y + 0.9f, z - 0.8f},
                     {x - 0.01f, y, z - 0.8f}, c);
            }
        // A shop front at street level with its lit window and awning.
        Color shop = b % 2 == 0 ? l.neonB : l.window;
        // The window keeps 0.8 from both ends of the block and the awning 0.5, so the awning
        // overhangs it by 0.3 on either side.
        Quad(p, w, {x - 0.01f, 0.3f, k.z0 - 0.8f}, {x - 0.01f, 2.2f, k.z0 - 0.8f},
             {x - 0.01f, 2.2f, k.z1 + 0.8f}, {x - 0.01f, 0.3f, k.z1 + 0.8f},
             Faded(ArtKit::Shade(shop, -0.3f), 0.9f));
        Quad(p, w, {x - 0.02f, 2.3f, k.z0 - 0.5f}, {x - 0.9f, 2.0f, k.z0 - 0.5f},
             {x - 0.9f, 2.0f, k.z1 + 0.5f}, {x - 0.02f, 2.3f, k.z1 + 0.5f},
             ArtKit::Shade(b % 2 == 0 ? Color::Hex(0x8a1f3c) : Color::Hex(0x1f5a8a), -0.2f));
        GroundGlow(p, w, {x - 1.f, 0.01f, (k.z0 + k.z1) * 0.5f}, 2.2f, Faded(shop, 0.25f));
    }
}

void BackdropRenderer::DrawLamps(Painter& p, const WorldProjector& w, const NightLook& l) const {
    const float x = kKerbX + 0.35f;
    Color metal = ArtKit::Shade(l.buildingNear, -0.4f);
    for (int i = 0; i < 4; ++i) {
        float z = -9.f - static_cast<float>(i) * 7.f;
        GroundGlow(p, w, {x - 0.8f, 0.01f, z}, 2.6f, Faded(l.lamp, 0.32f));
        // The minimum pixel widths here and on the arm keep distant lamps from thinning away to
        // nothing.
        Line(p, w, {x, 0, z}, {x, 5.2f, z}, 0.13f, metal, 1.5f);
        Line(p, w, {x, 5.2f, z}, {x - 0.9f, 5.4f, z}, 0.09f, metal, 1.f);
        Line(p, w, {x - 0.9f, 5.35f, z}, {x - 1.2f, 5.3f, z}, 0.22f, metal, 1.f);
        // The x of both glows is the middle of the lamp head, which spans x - 0.9 to x - 1.2; move
        // them along with it.
        AirGlow(p, w, {x - 1.05f, 5.15f, z}, 2.2f, Faded(l.lamp, 0.4f));
        AirGlow(p, w, {x - 1.05f, 5.2f, z}, 0.35f, Faded(Color::white(), 0.95f));
        if (l.wet > 0) {
            // The lamp's long reflection on the wet road.
            Quad(p, w, {x - 1.3f, kRoadY + 0.01f, z + 0.2f}, {x - 0.8f, kRoadY + 0.01f, z + 0.2f},
                 {x - 0.8f, kRoadY + 0.01f, z + 4.f}, {x - 1.3f, kRoadY + 0.01f, z + 4.f},
                 Faded(l.lamp, 0.2f * l.wet));
        }
    }
}

void BackdropRenderer::DrawSign(Painter& p, const WorldProjector& w, const NightLook& l,
                                float flicker) const {
    // The club's blade sign, standing out from the wall over the queue and facing down the street.
    const float z = -12.5f, x0 = kWallX, x1 = kWallX + 1.45f, y0 = 3.4f, y1 = 7.6f;
    Line(p, w, {x0, 4.2f, z}, {x0 + 0.3f, 4.2f, z}, 0.12f, Color::Hex(0x1a1420));
    Line(p, w, {x0, 6.8f, z}, {x0 + 0.3f, 6.8f, z}, 0.12f, Color::Hex(0x1a1420));
    AirGlow(p, w, {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f, z}, 3.4f, Faded(l.neonA, 0.35f * flicker));
    Quad(p, w, {x0 + 0.2f, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0 + 0.2f, y1, z}, Color::Hex(0x140a1c));
    // Two opposite corners are enough because the blade lies in a plane of constant z. The min and
    // max below give a proper box whichever corner comes out left or top. If either has no screen
    // point, the face, letters and reflection are all left out.
    auto tl = w.Point({x1, y1, z}), br = w.Point({x0 + 0.2f, y0, z});
    if (!tl || !br) return;
    Box face = Box::MinMax({std::min(tl->x, br->x), std::min(tl->y, br->y)},
                           {std::max(tl->x, br->x), std::max(tl->y, br->y)});
    float u = face.width;
    Color tube = Faded(Color::Lerp(l.neonA, Color::white(), 0.35f), flicker);
    // A wide, half-transparent stroke under a thin bright one gives the look of a glowing tube.
    // Both have a minimum width, so the outline survives when the sign is small.
    p.StrokeRoundedRect(face.Inflated(-u * 0.08f), u * 0.12f, std::max(1.5f, u * 0.05f),
                        Faded(l.neonA, 0.5f * flicker));
    p.StrokeRoundedRect(face.Inflated(-u * 0.08f), u * 0.12f, std::max(1.f, u * 0.022f), tube);
    // The letters stacked down the blade.
    static constexpr const char* kLetters[] = {"V", "E", "L", "V", "E", "T"};
    engine::TextStyle st;
    st.bold = true;
    st.align = engine::TextAlign::Center;
    st.valign = engine::TextVAlign::Middle;
    st.size = u * 0.52f;
    // Leaves a quarter of the width free above and below, and shares the rest among six letters. A
    // face 100 wide and 300 high gives a step of 41.7 and a first centre 45.8 below the top. The 6
    // here and in the loop must match the number of letters.
    float step = (face.height - u * 0.5f) / 6.f;
    for (int i = 0; i < 6; ++i) {
        Vector2 c{face.center().x, face.y + u * 0.25f + step * (static_cast<float>(i) + 0.5f)};
        // One letter, the second E, goes dim during a stutter, while the others keep their full
        // colour.
        bool dim = i == 4 && flicker < 1.f;
        Color glow = Faded(l.neonB, dim ? 0.1f : 0.45f);
        st.color = Faded(Color::Lerp(l.neonB, Color::white(), 0.45f), dim ? 0.3f : 1.f);
        ArtKit::Glow(p, c, {u * 0.45f, u * 0.4f}, Faded(glow, 0.6f));
        ArtKit::OutlinedText(p, kLetters[i], c, st, glow, std::max(1.f, u * 0.02f));
    }
    if (l.wet > 0) {
        Quad(p, w, {x0 + 0.2f, 0.01f, z + 0.5f}, {x1 + 0.3f, 0.01f, z + 0.5f}, {x1 + 0.3f, 0.01f, z + 5.f},
             {x0 + 0.2f, 0.01f, z + 5.f}, Faded(l.neonA, 0.18f * l.wet));
    }
}

void BackdropRenderer::DrawWeather(Painter& p, const WorldProjector& w, const NightLook& l) const {
    Vector2 size = p.size();
    if (l.mist > 0) {
        auto far = w.Point({0, 0, kFarZ});
        if (far) {
            // The mist hangs on the screen height of the street's far end. The band reaches from
            // 420 pixels above it to 220 below and is densest at 0.55 of 640, which is 68 above.
            // Both ends fade to nothing, so no edge shows.
            float y = far->y;
            const std::array<GradientStop, 3> stops{GradientStop{0, Faded(l.haze, 0)},
                                                    GradientStop{0.55f, Faded(l.haze, 0.55f * l.mist)},
                                                    GradientStop{1, Faded(l.haze, 0)}};
            p.FillLinearGradient({0, y - 420, size.x, 640}, {0, y - 420}, {0, y + 220}, stops);
        }
    }
    if (l.rain > 0) {
        float t = Seconds();
        for (int i = 0; i < 120; ++i) {
            float speed = 1400.f + ArtKit::Hash01(i, 5) * 700.f;
            float x = ArtKit::Hash01(i, 1) * (size.x + 200) - 100;
            // No drop is stored: its height follows from the clock and its index. It wraps from
            // 100 below the screen to 100 above, and a streak is at most 70 long, so the jump is
            // out of sight.
            float y = std::fmod(ArtKit::Hash01(i, 2) * size.y + t * speed, size.y + 200) - 100;
            float len = 30 + ArtKit::Hash01(i, 3) * 40;
            p.DrawLine({x, y}, {x - len * 0.18f, y + len}, 2.f, {0.8f, 0.95f, 1.f, 0.18f * l.rain});
        }
    }
}

void BackdropRenderer::DrawInside(Painter& p, const WorldProjector& w, const NightLook& l) const {
    const float xr = kWallX, xl = -kWallX, zn = kNearZ, zf = kFarZ;
    float t = Seconds();
    float beat = std::fmod(t * 124.f / 60.f, 1.f);
    // At 124 beats a minute a beat lasts about 0.48 seconds. The cube makes a sharp flash that
    // dies quickly: 1 on the beat, 0.125 halfway to the next.
    float pulse = std::pow(1.f - beat, 3.f);
    // Ceiling and walls.
    Quad(p, w, {xr, kCeiling, zn}, {xl, kCeiling, zn}, {xl, kCeiling, zf}, {xr, kCeiling, zf},
         Color::Hex(0x07030d));
    for (float z = zf; z < zn; z += 3.f)
        Line(p, w, {xr, kCeiling - 0.1f, z}, {xl, kCeiling - 0.1f, z}, 0.08f, Color::Hex(0x2a2236));
    for (float x : {xr, xl}) {
        QuadGradient(p, w, {x, 0, zn}, {x, kCeiling, zn}, {x, kCeiling, zf}, {x, 0, zf}, {x, 2, zn},
                     {x, 2, zf}, Color::Hex(0x0c0616), Color::Hex(0x1d0b33));
        for (float y : {0.35f, 3.4f}) {
            Color c = y < 1 ? l.neonB : l.neonA;
            // The same neon line twice, a wide faint one for the glow and a thin pale one for the
            // tube.
            Line(p, w, {x, y, zn}, {x, y, zf}, 0.16f, Faded(c, 0.3f));
            Line(p, w, {x, y, zn}, {x, y, zf}, 0.05f, Color::Lerp(c, Color::white(), 0.4f));
        }
    }
    // The dance floor: squares lit in waves running down the room, brighter on the beat.
    const float tile = 1.5f;
    int row = 0;
    for (float z = zn; z > zf; z -= tile, ++row) {
        int col = 0;
        for (float x = xr; x < xl - 0.01f; x += tile, ++col) {
            // Subtracting time sends the crests towards higher rows, away from the camera, at
            // about 4.7 rows a second. The column term slants them across the room.
            float wave =
                std::sin(static_cast<float>(row) * 0.55f - t * 2.6f + static_cast<float>(col) * 0.8f);
            // Waves below about -0.33 are clamped to dark. A crest reaches 1 on the beat and sinks
            // towards 0.65 between beats.
            float on = std::clamp(0.25f + 0.75f * wave, 0.f, 1.f) * (0.65f + 0.35f * pulse);
            float hue = std::fmod(0.78f + static_cast<float>(col + row) * 0.07f + t * 0.05f, 1.f);
            // Three cosines a third of a turn apart run through the colours, once in 20 seconds.
            // Green stops at 0.6 and blue stays above 0.2, so the floor leans to pink and violet.
            Color lit{0.5f + 0.5f * std::cos(6.283f * hue), 0.3f + 0.3f * std::cos(6.283f * (hue + 0.33f)),
                      0.6f + 0.4f * std::cos(6.283f * (hue + 0.66f)), 1};
            Color c = Color::Lerp(Color::Hex(0x120a1e), lit, on);
            Quad(p, w, {x + 0.05f, 0, z - 0.05f}, {x + tile - 0.05f, 0, z - 0.05f},
                 {x + tile - 0.05f, 0, z - tile + 0.05f}, {x + 0.05f, 0, z - tile + 0.05f}, c);
        }
    }
    // Spotlights from the ceiling sweeping the floor.
    for (int i = 0; i < 4; ++i) {
        // Every lamp has its own speed, from 0.5 to 0.89, and its own starting phase, so the four
        // do not sweep in step.
        float phase = t * (0.5f + 0.13f * static_cast<float>(i)) + static_cast<float>(i) * 1.7f;
        Vector3 src{(i % 2 == 0 ? -2.5f : 2.5f), kCeiling - 0.2f, -6.f - static_cast<float>(i) * 5.f};
        Vector3 spot{std::sin(phase) * 3.f, 0, src.z + std::cos(phase * 0.8f) * 3.f};
        Color c = i % 2 == 0 ? l.neonA : l.neonB;
        auto ps = w.Point(src);
        auto pl = w.Point({spot.x - 0.9f, 0, spot.z}), pr = w.Point({spot.x + 0.9f, 0, spot.z});
        // The beam is a triangle from the lamp to two points 0.9 either side of the spot, so it
        // needs all three on screen. The glows below make their own tests and may still be drawn
        // without it.
        if (ps && pl && pr) {
            const Vector2 beam[3] = {*ps, *pl, *pr};
            const std::array<GradientStop, 2> stops{GradientStop{0, Faded(c, 0.45f)},
                                                    GradientStop{1, Faded(c, 0.08f)}};
            p.FillPolygonLinearGradient(beam, *ps, {(pl->x + pr->x) * 0.5f, pl->y}, stops);
        }
        GroundGlow(p, w, spot, 1.1f, Faded(c, 0.6f));
        AirGlow(p, w, src, 0.5f, Faded(Color::Lerp(c, Color::white(), 0.5f), 0.9f));
    }
    // A haze of light over the far floor.
    if (auto far = w.Point({0, 0, zf})) {
        const std::array<GradientStop, 2> stops{GradientStop{0, Faded(l.haze, 0)},
                                                GradientStop{1, Faded(l.haze, 0.6f)}};
        p.FillLinearGradient({0, far->y - 260, p.size().x, 260}, {0, far->y - 260}, {0, far->y}, stops);
    }
}
