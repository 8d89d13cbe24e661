/*
 * Draws the club's entrance, the phone, the small window's card and the round and wide buttons of
 * the screens between shifts, then registers them by name. The draw functions work back to front
 * inside the box they are given and pass their colours through the tint. The round buttons share a
 * pattern: square the box, paint the coloured disc, then lay a white symbol slightly above the
 * middle. The entrance mixes fractions of the box with fixed sizes, so it suits boxes near its
 * registered size.
 */
#include "game/ui/draw/FlowSprites.h"

#include "game/widgets/draw/ArtKit.h"
#include "game/widgets/draw/SpriteSheet.h"

#include "engine/render/Painter.h"
#include "engine/render/SpriteLibrary.h"

#include <array>
#include <cmath>
#include <vector>

using engine::Box;
using engine::Color;
using engine::GradientStop;
using engine::Painter;
using engine::Vector2;

namespace {

// --- the club's entrance --------------------------------------------------------------------------------

void ClubFront(Painter& p, const Box& box, Color tint) {
    // The scope ends the clip when the function returns. The clip is needed because the brick rows
    // start left of the box and run past its right edge.
    Painter::Scope scope(p);
    p.PushClip(box);
    p.FillVerticalGradient(box, ArtKit::Mul(Color::Hex(0x0b0820), tint),
                           ArtKit::Mul(Color::Hex(0x2b1240), tint));
    const float groundY = box.y + box.height * 0.78f;
    // Bricks.
    for (int row = 0; row * 44.f < groundY - box.y; ++row)
        for (int col = -1; col * 120.f < box.width; ++col) {
            // Odd rows shift by half a brick, 60 units. Column -1 fills the gap this leaves at the
            // left: it starts at -60 there and lies wholly outside the box in even rows.
            float x = box.x + col * 120.f + (row % 2) * 60.f;
            // The shade depends on row and column alone, so the wall looks the same at each draw.
            Color brick = ArtKit::Shade(Color::Hex(0x4a1f33), (ArtKit::Hash01(row, col) - 0.5f) * 0.3f);
            p.FillRect({x + 3, box.y + row * 44.f + 3, 114, 38}, ArtKit::Mul(brick, tint));
        }
    // The ground must follow the bricks, since the last row can run below the ground line. At 1920
    // high the line is at 1497.6 and row 34 is painted from 1499 to 1537.
    p.FillVerticalGradient({box.x, groundY, box.width, box.y + box.height - groundY},
                           ArtKit::Mul(Color::Hex(0x25202e), tint), ArtKit::Mul(Color::Hex(0x0e0c12), tint));
    // The door with its light.
    Box door{box.x + box.width * 0.32f, box.y + box.height * 0.38f, box.width * 0.36f,
             groundY - box.y - box.height * 0.38f};
    // The outer stop is the same pink with no alpha, so the light fades out without changing its
    // hue.
    p.FillRadialGradient(
        {door.center().x, door.y}, {box.width * 0.5f, box.height * 0.3f},
        std::array<GradientStop, 2>{GradientStop{0, ArtKit::Mul(Color(1, 0.3f, 0.7f, 0.45f), tint)},
                                    GradientStop{1, Color(1, 0.3f, 0.7f, 0)}});
    // The frame is the door's box grown by 16 units; the door painted over it leaves that much
    // showing.
    p.FillRoundedRect(door.Inflated(16), {30, 30, 0, 0}, ArtKit::Mul(Color::Hex(0x141018), tint));
    p.FillVerticalGradient(door, ArtKit::Mul(Color::Hex(0x6b1830), tint),
                           ArtKit::Mul(Color::Hex(0x3a0c1a), tint));
    p.FillRect({door.center().x - 3, door.y, 6, door.height}, ArtKit::Mul(Color(0, 0, 0, 0.5f), tint));
    // The neon sign: a cocktail glass and a frame that glows.
    Box sign{box.x + box.width * 0.2f, box.y + box.height * 0.17f, box.width * 0.6f, box.height * 0.14f};
    p.FillSoftShadow(sign.Inflated(10), 30, 40, ArtKit::Mul(Color(1, 0.2f, 0.8f, 0.6f), tint));
    p.FillRoundedRect(sign, 30, ArtKit::Mul(Color::Hex(0x1a0f24), tint));
    p.StrokeRoundedRect(sign.Inflated(-12), 22, 8, ArtKit::Mul(Color::Hex(0xff4fd8), tint));
    // The glass is drawn in fixed units round the sign's centre, from 50 above to 54 below it. The
    // sign is about 269 high at the registered size, which leaves room for it.
    Vector2 g = sign.center();
    std::array<Vector2, 3> glass{Vector2{g.x - 60, g.y - 50}, Vector2{g.x + 60, g.y - 50},
                                 Vector2{g.x, g.y + 14}};
    p.StrokePolygon(glass, 7, ArtKit::Mul(Color::Hex(0x57e6ff), tint));
    p.DrawLine({g.x, g.y + 14}, {g.x, g.y + 52}, 7, ArtKit::Mul(Color::Hex(0x57e6ff), tint));
    p.DrawLine({g.x - 30, g.y + 54}, {g.x + 30, g.y + 54}, 7, ArtKit::Mul(Color::Hex(0x57e6ff), tint));
    // The velvet rope between two brass posts.
    for (float u : {0.16f, 0.84f}) {
        // The posts stand at 0.16 and 0.84 of the width, and the rope below takes its ends from
        // the same two numbers.
        Vector2 base = ArtKit::At(box, u, 0.86f);
        p.FillEllipse(base, {44, 14}, ArtKit::Mul(Color::Hex(0x8a6a1c), tint));
        p.FillRect({base.x - 9, base.y - 190, 18, 190}, ArtKit::Mul(Color::Hex(0xd8b24a), tint));
        p.FillCircle({base.x, base.y - 196}, 20, ArtKit::Mul(Color::Hex(0xf3d36a), tint));
    }
    std::vector<Vector2> rope;
    for (int i = 0; i <= 24; ++i) {
        float u = i / 24.f;
        float x = box.x + box.width * (0.16f + 0.68f * u);
        // Half a sine wave gives the sag: 0 at both ends and 70 units in the middle. The ends hang
        // 186 above the base, 4 below the post's top, and the rope goes last so that it crosses in
        // front of the posts.
        rope.push_back({x, box.y + box.height * 0.86f - 186 + std::sin(u * 3.14159f) * 70});
    }
    p.DrawPolyline(rope, 18, ArtKit::Mul(Color::Hex(0xb3122e), tint));
}

// --- windows, buttons, counters -------------------------------------------------------------------------

void PhoneDevice(Painter& p, const Box& box, Color tint) {
    ArtKit::Card(p, box, box.width * 0.12f, Color::Hex(0x15121c), tint, 1.5f);
    // The screen is inset by 5% of the width all round and then by a further 4% of the height at
    // top and bottom. At 720 by 1300 that leaves 36 at the sides and 88 above and below, and the
    // upper strip holds the slit painted last.
    Box screen = box.Inflated(-box.width * 0.05f);
    screen.y += box.height * 0.04f;
    screen.height -= box.height * 0.08f;
    p.FillVerticalGradient(screen, ArtKit::Mul(Color::Hex(0x2d1b4e), tint),
                           ArtKit::Mul(Color::Hex(0x5b2a6e), tint));
    p.FillRoundedRect({box.center().x - box.width * 0.12f, box.y + box.height * 0.012f, box.width * 0.24f,
                       box.height * 0.018f},
                      6, ArtKit::Mul(Color::Hex(0x000000), tint));
}

void WindowCard(Painter& p, const Box& box, Color tint) {
    ArtKit::Card(p, box, 46, Color::Hex(0x2b1f45), tint, 1.4f);
    p.StrokeRoundedRect(box.Inflated(-10), 38, 4, ArtKit::Mul(Color(1, 1, 1, 0.12f), tint));
}

void ButtonMenu(Painter& p, const Box& box, Color tint) {
    ArtKit::CandyButton(p, box, box.height * 0.34f, Color::Hex(0x2fc76b), tint);
}

void ButtonGear(Painter& p, const Box& box, Color tint) {
    Box b = ArtKit::Square(box);
    ArtKit::RoundButton(p, b, Color::Hex(0x7b4dff), tint);
    Vector2 c{b.center().x, b.center().y - b.height * 0.03f};
    float r = b.width * 0.2f;
    for (int i = 0; i < 8; ++i) {
        float a = i * 3.14159f / 4.f;
        // Eight thick lines from the centre, 45 degrees apart, reach 1.35r. The disc painted next
        // hides their inner parts and leaves the ends as teeth.
        p.DrawLine(c, {c.x + std::cos(a) * r * 1.35f, c.y + std::sin(a) * r * 1.35f}, r * 0.45f,
                   ArtKit::Mul(Color::white(), tint));
    }
    p.FillCircle(c, r, ArtKit::Mul(Color::white(), tint));
    // The hole is a disc in the button's own colour, so this value has to match the one given to
    // RoundButton.
    p.FillCircle(c, r * 0.45f, ArtKit::Mul(Color::Hex(0x7b4dff), tint));
}

void ButtonHome(Painter& p, const Box& box, Color tint) {
    Box b = ArtKit::Square(box);
    ArtKit::RoundButton(p, b, Color::Hex(0xff8a1f), tint);
    Vector2 c{b.center().x, b.center().y - b.height * 0.03f};
    float s = b.width * 0.22f;
    std::array<Vector2, 3> roof{Vector2{c.x - s * 1.2f, c.y}, Vector2{c.x, c.y - s * 1.1f},
                                Vector2{c.x + s * 1.2f, c.y}};
    p.FillPolygon(roof, ArtKit::Mul(Color::white(), tint));
    // The walls start one unit above the roof's base so that no seam shows between the two shapes.
    p.FillRect({c.x - s * 0.8f, c.y - 1, s * 1.6f, s}, ArtKit::Mul(Color::white(), tint));
    // The doorway is painted in the button's orange to look cut out; keep it equal to the colour
    // above.
    p.FillRect({c.x - s * 0.22f, c.y + s * 0.3f, s * 0.44f, s * 0.7f},
               ArtKit::Mul(Color::Hex(0xff8a1f), tint));
}

void ButtonResume(Painter& p, const Box& box, Color tint) {
    Box b = ArtKit::Square(box);
    ArtKit::RoundButton(p, b, Color::Hex(0x2fc76b), tint);
    // The triangle's centre of mass lies 0.2s, about 0.044 of the width, left of this point. The
    // shift of 0.03 to the right brings the mark nearly back to the middle.
    Vector2 c{b.center().x + b.width * 0.03f, b.center().y - b.height * 0.03f};
    float s = b.width * 0.22f;
    std::array<Vector2, 3> tri{Vector2{c.x - s * 0.8f, c.y - s}, Vector2{c.x + s, c.y},
                               Vector2{c.x - s * 0.8f, c.y + s}};
    p.FillPolygon(tri, ArtKit::Mul(Color::white(), tint));
}

void ButtonReplay(Painter& p, const Box& box, Color tint) {
    Box b = ArtKit::Square(box);
    ArtKit::RoundButton(p, b, Color::Hex(0x3aa0ff), tint);
    Vector2 c{b.center().x, b.center().y - b.height * 0.03f};
    float r = b.width * 0.2f;
    // The arc starts at -60 degrees, which is up and to the right as y grows downwards. The arrow
    // head works out its place from the same angle, so change both together.
    p.DrawArc(c, r, -60, 230, r * 0.36f, ArtKit::Mul(Color::white(), tint));
    // The arrow head at the arc's open end.
    const float a = -60.f * 3.14159f / 180.f;
    Vector2 tip{c.x + std::cos(a) * r, c.y + std::sin(a) * r};
    std::array<Vector2, 3> head{Vector2{tip.x - r * 0.5f, tip.y - r * 0.35f},
                                Vector2{tip.x + r * 0.45f, tip.y - r * 0.5f},
                                Vector2{tip.x + r * 0.1f, tip.y + r * 0.45f}};
    p.FillPolygon(head, ArtKit::Mul(Color::white(), tint));
}

void ButtonSkip(Painter& p, const Box& box, Color tint) {
    Box b = ArtKit::Square(box);
    ArtKit::RoundButton(p, b, Color::Hex(0x2fc76b), tint);
    Vector2 c{b.center().x, b.center().y - b.height * 0.03f};
    float s = b.width * 0.16f;
    // Each triangle is 1.4s wide. The first spans -1.55s to -0.15s and the second -0.15s to 1.25s,
    // so the tip of one touches the base of the next.
    for (float dx : {-s * 0.85f, s * 0.55f}) {
        std::array<Vector2, 3> tri{Vector2{c.x + dx - s * 0.7f, c.y - s}, Vector2{c.x + dx + s * 0.7f, c.y},
                                   Vector2{c.x + dx - s * 0.7f, c.y + s}};
        p.FillPolygon(tri, ArtKit::Mul(Color::white(), tint));
    }
}

} // namespace

void FlowSprites::Register() {
    SpriteSheet::Add({
        {"club_front", {1080, 1920}, ClubFront},
        {"phone_device", {720, 1300}, PhoneDevice},
        {"window_card", {860, 900}, WindowCard},
        {"button_menu", {560, 150}, ButtonMenu},
        {"button_gear", {120, 120}, ButtonGear},
        {"button_home", {160, 160}, ButtonHome},
        {"button_resume", {160, 160}, ButtonResume},
        {"button_replay", {160, 160}, ButtonReplay},
    });
    // On screen all through a shift.
    SpriteSheet::AddSteady("button_skip", {120, 120}, ButtonSkip);
}
