/*
 * Draws the scanner's parts, a skeleton, a hint and the weapons from plain shapes, and registers
 * each drawing function as a named sprite. Every function gets a box and a tint and keeps no
 * state: positions are fractions of the box, turned into points by At, and colours are multiplied
 * by the tint through Mul. Shapes are painted back to front, so the order of calls inside a
 * function decides what covers what. Register ties the functions to their names and sizes, and
 * WeaponSprites lists the weapon names among them.
 */
#include "game/door/draw/ScannerArt.h"

#include "engine/math/Box.h"
#include "engine/math/Color.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteLibrary.h"

#include <array>
#include <cmath>

using engine::Box;
using engine::Color;
using engine::Painter;
using engine::Vector2;

namespace {

// Alpha is multiplied too, so fading the tint fades the whole picture: a glow of alpha 0.18 under
// a tint of alpha 0.5 is painted at 0.09. A white, opaque tint leaves the colour as it is.
Color Mul(Color c, Color tint) {
    return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}

/// A point of `b` in unit coordinates.
Vector2 At(const Box& b, float u, float v) {
    // Nothing is clamped: a u or v outside 0 to 1 gives a point outside the box. v grows
    // downwards, so 0 is the top edge.
    return {b.x + b.width * u, b.y + b.height * v};
}

const Color kBone = Color::Hex(0xe8fbff);

// Three rounded plates are stacked, each smaller than the one before, so the uncovered edges read
// as a bevel. In a box 400 wide the corner radius is 48 and the two inner plates are inflated by
// -6 and -18.
void DrawLens(Painter& p, const Box& box, Color tint) {
    const float r = box.width * 0.12f;
    p.FillRoundedRect(box, r, Mul(Color::Hex(0x1d2330), tint));
    p.FillRoundedRect(box.Inflated(-box.width * 0.015f), r * 0.9f, Mul(Color::Hex(0x3a4456), tint));
    p.FillRoundedRect(box.Inflated(-box.width * 0.045f), r * 0.7f, Mul(Color::Hex(0x111620), tint));
    // Screws in the corners and a brand strip at the bottom.
    for (Vector2 c :
         {At(box, 0.05f, 0.05f), At(box, 0.95f, 0.05f), At(box, 0.05f, 0.95f), At(box, 0.95f, 0.95f)})
        p.FillCircle(c, box.width * 0.012f, Mul(Color::Hex(0x8892a6), tint));
}

// The gradient runs straight down the middle of the box, and the faint lines go on top of it.
void DrawWindow(Painter& p, const Box& box, Color tint) {
    const Color stops[] = {Color::Hex(0x082a45), Color::Hex(0x0d4a74)};
    const engine::GradientStop g[] = {{0.f, Mul(stops[0], tint)}, {1.f, Mul(stops[1], tint)}};
    p.FillLinearGradient(box, At(box, 0.5f, 0.f), At(box, 0.5f, 1.f), g);
    // The step is a fixed 12 units and does not scale with the box: a window 360 high gets 30
    // lines, the last one starting at 348, so it still ends inside the box.
    for (float y = box.y; y < box.yMax(); y += 12.f)
        p.FillRect({box.x, y, box.width, 2.f}, Mul({0.6f, 0.9f, 1.f, 0.06f}, tint));
}

// All radii come from the width, so the box should be square. At 120 wide the big ring has radius
// 50.4 and the small one 7.2.
void DrawCrosshair(Painter& p, const Box& box, Color tint) {
    const Vector2 c = At(box, 0.5f, 0.5f);
    const float R = box.width * 0.42f, w = box.width * 0.035f;
    p.StrokeCircle(c, R, w, tint);
    p.StrokeCircle(c, box.width * 0.06f, w, tint);
    for (int i = 0; i < 4; ++i) {
        // Quarter turns in radians give the four directions right, down, left and up. Each tick
        // crosses the ring, from 0.55 to 1.15 of its radius; at 120 wide that ends near 58, just
        // inside the half width of 60.
        const float a = static_cast<float>(i) * 1.5707964f;
        const Vector2 d{std::cos(a), std::sin(a)};
        p.DrawLine({c.x + d.x * R * 0.55f, c.y + d.y * R * 0.55f},
                   {c.x + d.x * R * 1.15f, c.y + d.y * R * 1.15f}, w, tint);
    }
}

void DrawLight(Painter& p, const Box& box, Color tint) {
    const Vector2 c = At(box, 0.5f, 0.5f);
    const float r = box.width * 0.5f;
    // The rim takes only the tint's alpha, as does the white highlight below, so both keep their
    // colour whatever colour the lamp shows while still fading along with it.
    p.FillCircle(c, r, Mul(Color::Hex(0x0b0d12), {1, 1, 1, tint.a}));
    p.FillCircle(c, r * 0.78f, tint);
    p.FillCircle(At(box, 0.38f, 0.36f), r * 0.22f, {1, 1, 1, 0.7f * tint.a});
}

/// Bones in the box's own proportions (about 1 : 2.6), the head at the top, the feet at the bottom.
void DrawSkeleton(Painter& p, const Box& b, Color tint) {
    // Both colours are tinted once here and shared by all the bones. The glow is a wide, faint
    // underlay and has to be painted before the bone it surrounds.
    const Color bone = Mul(kBone, tint);
    const Color glow = Mul({0.55f, 0.9f, 1.f, 0.18f}, tint);
    const float w = b.width;
    // One long bone: a glow 1.9 times as wide, the shaft, then a knob at each end. Points are box
    // fractions and `width` is a fraction of the box width: 0.03 in a box 300 wide gives a shaft
    // of 9, a glow of 17.1 and knobs of radius 6.75, wider than the shaft so that joints show.
    auto L = [&](float u0, float v0, float u1, float v1, float width) {
        p.DrawLine(At(b, u0, v0), At(b, u1, v1), w * width * 1.9f, glow);
        p.DrawLine(At(b, u0, v0), At(b, u1, v1), w * width, bone);
        p.FillCircle(At(b, u0, v0), w * width * 0.75f, bone);
        p.FillCircle(At(b, u1, v1), w * width * 0.75f, bone);
    };
    // Skull with its eyes and jaw.
    p.FillEllipse(At(b, 0.5f, 0.075f), {w * 0.15f, w * 0.175f}, glow);
    p.FillEllipse(At(b, 0.5f, 0.07f), {w * 0.12f, w * 0.14f}, bone);
    p.FillRoundedRect({b.x + w * 0.41f, b.y + b.height * 0.1f, w * 0.18f, b.height * 0.04f}, w * 0.03f, bone);
    // Eyes and nose are dark shapes painted over the skull, not holes cut in it, so they must
    // follow the bone fills.
    const Color hole = Mul(Color::Hex(0x0a3050), tint);
    p.FillEllipse(At(b, 0.45f, 0.068f), {w * 0.032f, w * 0.038f}, hole);
    p.FillEllipse(At(b, 0.55f, 0.068f), {w * 0.032f, w * 0.038f}, hole);
    p.FillCircle(At(b, 0.5f, 0.095f), w * 0.015f, hole);
    // Spine.
    for (int i = 0; i < 12; ++i) {
        // Vertebra centres run from 0.16 to 0.468, just above the pelvis's top edge at 0.47. The
        // step of 0.028 is larger than the height of 0.018, which leaves a gap between neighbours.
        const float v = 0.16f + 0.028f * static_cast<float>(i);
        p.FillRoundedRect(Box::Centered(At(b, 0.5f, v), {w * 0.06f, b.height * 0.018f}), w * 0.01f, bone);
    }
    // Collar bones and ribs.
    L(0.5f, 0.17f, 0.25f, 0.18f, 0.03f);
    L(0.5f, 0.17f, 0.75f, 0.18f, 0.03f);
    for (int i = 0; i < 6; ++i) {
        const float v = 0.2f + 0.025f * static_cast<float>(i);
        // Ribs get shorter going down, from a spread of 0.2 for the first pair to 0.14 for the
        // sixth. The sign s mirrors each rib about the middle, and its last point turns back
        // inwards and down to suggest the curve of the cage.
        const float spread = 0.2f - 0.012f * static_cast<float>(i);
        for (float s : {-1.f, 1.f}) {
            const Vector2 pts[3] = {At(b, 0.5f + s * 0.03f, v), At(b, 0.5f + s * spread, v + 0.012f),
                                    At(b, 0.5f + s * (spread - 0.03f), v + 0.035f)};
            p.DrawPolyline(pts, w * 0.022f, bone);
        }
    }
    // Pelvis.
    const Vector2 pelvis[] = {At(b, 0.33f, 0.47f), At(b, 0.67f, 0.47f), At(b, 0.62f, 0.54f),
                              At(b, 0.5f, 0.56f), At(b, 0.38f, 0.54f)};
    p.FillPolygon(pelvis, glow);
    p.StrokePolygon(pelvis, w * 0.03f, bone);
    p.FillCircle(At(b, 0.5f, 0.52f), w * 0.03f, bone);
    // Arms: upper arm, forearm (two bones), hand.
    for (float s : {-1.f, 1.f}) {
        // The shoulder sits at 0.25 or 0.75, where the collar bones end. Each following bone
        // starts at or near the end of the one before, so moving a joint means changing both
        // calls.
        const float u = 0.5f + s * 0.25f;
        L(u, 0.18f, 0.5f + s * 0.31f, 0.33f, 0.045f);
        L(0.5f + s * 0.31f, 0.33f, 0.5f + s * 0.34f, 0.46f, 0.028f);
        L(0.5f + s * 0.29f, 0.335f, 0.5f + s * 0.31f, 0.46f, 0.022f);
        p.FillEllipse(At(b, 0.5f + s * 0.33f, 0.49f), {w * 0.045f, w * 0.07f}, bone);
        // Legs: thigh, shin, foot.
        L(0.5f + s * 0.1f, 0.53f, 0.5f + s * 0.13f, 0.74f, 0.055f);
        // The shin starts at 0.75 while the thigh ends at 0.74; the kneecap painted at 0.745
        // covers the join.
        L(0.5f + s * 0.13f, 0.75f, 0.5f + s * 0.14f, 0.94f, 0.04f);
        p.FillCircle(At(b, 0.5f + s * 0.13f, 0.745f), w * 0.04f, bone);
        // The foot points outwards on both sides because its sideways offset is multiplied by s.
        L(0.5f + s * 0.14f, 0.955f, 0.5f + s * 0.22f, 0.975f, 0.04f);
    }
}

/// Weapons are drawn as the scanner shows dense metal: glowing amber with a hot red rim, so they stand
/// out against the pale bones.
const Color kDense = Color::Hex(0xff9f1c);
const Color kRim = Color::Hex(0xff2e4d);

// The fill goes first so that the rim, centred on the outline, stays whole on its inner side.
void Outline(Painter& p, std::span<const Vector2> pts, float width, Color tint) {
    p.FillPolygon(pts, Mul(kDense, tint));
    p.StrokePolygon(pts, width, Mul(kRim, tint));
}

// The tip is at the left. The guard starts at 0.6, slightly before the blade ends at 0.62, so no
// gap shows between them, and the handle begins where the guard stops.
void DrawKnife(Painter& p, const Box& b, Color tint) {
    const Vector2 blade[] = {At(b, 0.05f, 0.5f), At(b, 0.35f, 0.3f), At(b, 0.62f, 0.32f), At(b, 0.62f, 0.62f),
                             At(b, 0.3f, 0.62f)};
    Outline(p, blade, b.height * 0.06f, tint);
    p.FillRoundedRect({b.x + b.width * 0.6f, b.y + b.height * 0.2f, b.width * 0.06f, b.height * 0.6f},
                      b.width * 0.02f, Mul(kRim, tint));
    p.FillRoundedRect({b.x + b.width * 0.66f, b.y + b.height * 0.33f, b.width * 0.3f, b.height * 0.3f},
                      b.height * 0.12f, Mul(kDense, tint));
    p.StrokeRoundedRect({b.x + b.width * 0.66f, b.y + b.height * 0.33f, b.width * 0.3f, b.height * 0.3f},
                        b.height * 0.12f, b.height * 0.06f, Mul(kRim, tint));
}

void DrawPistol(Painter& p, const Box& b, Color tint) {
    // The outline goes round the barrel, then down and back up the grip at the left. It is
    // concave, so it relies on FillPolygon accepting shapes that are not convex.
    const Vector2 gun[] = {At(b, 0.05f, 0.18f), At(b, 0.95f, 0.18f), At(b, 0.95f, 0.42f), At(b, 0.55f, 0.42f),
                           At(b, 0.5f, 0.55f),  At(b, 0.4f, 0.55f),  At(b, 0.42f, 0.92f), At(b, 0.14f, 0.92f),
                           At(b, 0.2f, 0.42f),  At(b, 0.05f, 0.42f)};
    Outline(p, gun, b.height * 0.05f, tint);
    p.StrokeCircle(At(b, 0.47f, 0.5f), b.height * 0.09f, b.height * 0.04f, Mul(kRim, tint));
}

void DrawKnuckles(Painter& p, const Box& b, Color tint) {
    p.FillRoundedRect({b.x + b.width * 0.05f, b.y + b.height * 0.2f, b.width * 0.9f, b.height * 0.6f},
                      b.height * 0.25f, Mul(kDense, tint));
    p.StrokeRoundedRect({b.x + b.width * 0.05f, b.y + b.height * 0.2f, b.width * 0.9f, b.height * 0.6f},
                        b.height * 0.25f, b.height * 0.06f, Mul(kRim, tint));
    // Finger rings are centred at 0.2, 0.4, 0.6 and 0.8 of the width. With a radius of 0.075
    // neighbours stay apart, and the amber body shows through them.
    for (int i = 0; i < 4; ++i)
        p.StrokeCircle(At(b, 0.2f + 0.2f * static_cast<float>(i), 0.4f), b.width * 0.075f, b.height * 0.06f,
                       Mul(kRim, tint));
}

void DrawGrenade(Painter& p, const Box& b, Color tint) {
    p.FillEllipse(At(b, 0.5f, 0.6f), {b.width * 0.32f, b.height * 0.36f}, Mul(kDense, tint));
    p.StrokeEllipse(At(b, 0.5f, 0.6f), {b.width * 0.32f, b.height * 0.36f}, b.width * 0.05f, Mul(kRim, tint));
    // The grooves run from 0.3 to 0.9, within the body's ellipse even at the two outer positions,
    // so they never poke out of it.
    for (float u : {0.38f, 0.5f, 0.62f})
        p.DrawLine(At(b, u, 0.3f), At(b, u, 0.9f), b.width * 0.02f, Mul(kRim, tint));
    p.FillRect({b.x + b.width * 0.4f, b.y + b.height * 0.12f, b.width * 0.2f, b.height * 0.14f},
               Mul(kRim, tint));
    p.StrokeCircle(At(b, 0.72f, 0.16f), b.width * 0.1f, b.width * 0.04f, Mul(kRim, tint));
}

void DrawRazor(Painter& p, const Box& b, Color tint) {
    const Vector2 blade[] = {At(b, 0.05f, 0.35f), At(b, 0.55f, 0.35f), At(b, 0.55f, 0.6f), At(b, 0.1f, 0.6f)};
    Outline(p, blade, b.height * 0.06f, tint);
    // The handle overlaps the blade's end between 0.5 and 0.55, and the pivot is painted last so
    // it stays visible on top of both.
    p.FillRoundedRect({b.x + b.width * 0.5f, b.y + b.height * 0.4f, b.width * 0.45f, b.height * 0.2f},
                      b.height * 0.1f, Mul(kRim, tint));
    p.FillCircle(At(b, 0.53f, 0.48f), b.height * 0.06f, Mul(kDense, tint));
}

void DrawTaser(Painter& p, const Box& b, Color tint) {
    // The barrel points right and ends at 0.85; the spark starts just beyond it at 0.88.
    const Vector2 body[] = {At(b, 0.1f, 0.25f), At(b, 0.85f, 0.25f), At(b, 0.85f, 0.5f), At(b, 0.45f, 0.5f),
                            At(b, 0.4f, 0.9f),  At(b, 0.18f, 0.9f),  At(b, 0.22f, 0.5f), At(b, 0.1f, 0.5f)};
    Outline(p, body, b.height * 0.05f, tint);
    // The spark between the prongs.
    const Vector2 spark[] = {At(b, 0.88f, 0.3f), At(b, 0.96f, 0.36f), At(b, 0.9f, 0.4f), At(b, 0.98f, 0.46f)};
    p.DrawPolyline(spark, b.height * 0.04f, Mul(Color::Hex(0xfff06a), tint));
}

void DrawNunchucks(Painter& p, const Box& b, Color tint) {
    const Box left{b.x + b.width * 0.05f, b.y + b.height * 0.15f, b.width * 0.14f, b.height * 0.7f};
    const Box right{b.x + b.width * 0.78f, b.y + b.height * 0.15f, b.width * 0.14f, b.height * 0.7f};
    for (const Box& s : {left, right}) {
        p.FillRoundedRect(s, s.width * 0.45f, Mul(kDense, tint));
        p.StrokeRoundedRect(s, s.width * 0.45f, b.height * 0.04f, Mul(kRim, tint));
    }
    // The chain's ends at 0.12 and 0.85 are the middles of the two sticks, at the height of their
    // tops. If a stick moves, its chain end has to move with it.
    const Vector2 chain[] = {At(b, 0.12f, 0.15f), At(b, 0.3f, 0.06f), At(b, 0.5f, 0.04f), At(b, 0.7f, 0.06f),
                             At(b, 0.85f, 0.15f)};
    p.DrawPolyline(chain, b.height * 0.035f, Mul(kRim, tint));
}

void DrawHint(Painter& p, const Box& b, Color tint) {
    // A finger pointing up with arrows to both sides: drag the scanner around.
    const Color white = Mul(Color::white(), tint);
    const Color ink = Mul(Color::Hex(0x1a1a24), tint);
    // Both fills come before both outlines, and the finger's outline comes last: the finger
    // reaches down to 0.62, past the palm's top at 0.45, so its lower end stays drawn over the
    // palm.
    p.FillRoundedRect({b.x + b.width * 0.42f, b.y + b.height * 0.12f, b.width * 0.16f, b.height * 0.5f},
                      b.width * 0.08f, white);
    p.FillRoundedRect({b.x + b.width * 0.3f, b.y + b.height * 0.45f, b.width * 0.4f, b.height * 0.45f},
                      b.width * 0.14f, white);
    p.StrokeRoundedRect({b.x + b.width * 0.3f, b.y + b.height * 0.45f, b.width * 0.4f, b.height * 0.45f},
                        b.width * 0.14f, b.width * 0.025f, ink);
    p.StrokeRoundedRect({b.x + b.width * 0.42f, b.y + b.height * 0.12f, b.width * 0.16f, b.height * 0.5f},
                        b.width * 0.08f, b.width * 0.025f, ink);
    for (float s : {-1.f, 1.f}) {
        // An open chevron whose tip, 0.4 from the middle, points away from the finger on either
        // side.
        const Vector2 arrow[] = {At(b, 0.5f + s * 0.22f, 0.18f), At(b, 0.5f + s * 0.4f, 0.28f),
                                 At(b, 0.5f + s * 0.22f, 0.38f)};
        p.DrawPolyline(arrow, b.width * 0.05f, white);
    }
}

// `draw` is a plain function pointer, so a drawing cannot carry captured data: all it knows is the
// painter, box and tint it is called with.
void Add(const char* name, Vector2 size, void (*draw)(Painter&, const Box&, Color)) {
    engine::SpriteLibrary::Register(name, {size, 100, draw});
}

} // namespace

// The list is built on the first call and lives until the program ends, so the reference may be
// kept. The names repeat those given in Register: a new weapon needs an entry in both, spelt the
// same.
const std::vector<std::string>& ScannerArt::WeaponSprites() {
    static const std::vector<std::string> names{"weapon_knife",    "weapon_pistol", "weapon_knuckles",
                                                "weapon_grenade",  "weapon_razor",  "weapon_taser",
                                                "weapon_nunchucks"};
    return names;
}

// The sizes set the proportions the drawings are made for; the skeleton's 300 by 780 is the 1 :
// 2.6 its bones assume.
void ScannerArt::Register() {
    Add("xray_lens", {400, 400}, DrawLens);
    Add("xray_window", {360, 360}, DrawWindow);
    Add("xray_crosshair", {120, 120}, DrawCrosshair);
    Add("xray_light", {40, 40}, DrawLight);
    Add("xray_skeleton", {300, 780}, DrawSkeleton);
    Add("xray_hint", {200, 200}, DrawHint);
    Add("weapon_knife", {120, 60}, DrawKnife);
    Add("weapon_pistol", {120, 90}, DrawPistol);
    Add("weapon_knuckles", {110, 60}, DrawKnuckles);
    Add("weapon_grenade", {80, 100}, DrawGrenade);
    Add("weapon_razor", {110, 50}, DrawRazor);
    Add("weapon_taser", {110, 80}, DrawTaser);
    Add("weapon_nunchucks", {120, 110}, DrawNunchucks);
}
