#include "game/ui/draw/FlowSprites.h"

#include "game/ui/draw/ArtKit.h"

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

const Color kInk = Color::Hex(0x1d1530);

void Add(const char* name, Vector2 size, void (*draw)(Painter&, const Box&, Color)) {
    engine::SpriteLibrary::Register(name, {size, 100, draw});
}

Color T(Color c, Color tint) {
    return ArtKit::Mul(c, tint);
}

// --- the bouncer's room --------------------------------------------------------------------------------

void NightWindow(Painter& p, const Box& w, Color tint) {
    p.FillSoftShadow({w.x, w.y + 10, w.width, w.height}, 18, 24, {0, 0, 0, 0.45f * tint.a});
    p.FillRoundedRect(w.Inflated(18), 14, T(Color::Hex(0x5a3b2a), tint));
    p.FillVerticalGradient(w, T(Color::Hex(0x0c1238), tint), T(Color::Hex(0x3a1f5c), tint));
    // The city's towers with their lit windows.
    for (int i = 0; i < 9; ++i) {
        float bw = w.width / 9.f;
        float bh = w.height * (0.25f + 0.45f * ArtKit::Hash01(i, 7));
        Box b{w.x + i * bw, w.y + w.height - bh, bw * 0.92f, bh};
        p.FillRect(b, T(Color::Hex(0x161a33), tint));
        for (int r = 0; r < 12; ++r)
            for (int c = 0; c < 3; ++c) {
                if (ArtKit::Hash01(i * 31 + r, c) < 0.55f) continue;
                Box lit{b.x + 8 + c * (b.width - 16) / 3.f, b.y + 14 + r * 26.f, 10, 12};
                if (lit.y + lit.height < b.y + b.height) p.FillRect(lit, T(Color::Hex(0xffd27a), tint));
            }
    }
    p.FillCircle(ArtKit::At(w, 0.8f, 0.16f), w.width * 0.06f, T(Color::Hex(0xfff4d6), tint));
    // The frame's cross.
    p.FillRect({w.x + w.width * 0.5f - 7, w.y, 14, w.height}, T(Color::Hex(0x5a3b2a), tint));
    p.FillRect({w.x, w.y + w.height * 0.45f - 7, w.width, 14}, T(Color::Hex(0x5a3b2a), tint));
}

void HomeRoom(Painter& p, const Box& box, Color tint) {
    const float floorY = box.y + box.height * 0.66f;
    p.FillVerticalGradient({box.x, box.y, box.width, floorY - box.y}, T(Color::Hex(0x3b2456), tint),
                           T(Color::Hex(0x5b3573), tint));
    // Wallpaper stripes.
    for (float x = box.x; x < box.x + box.width; x += 90.f)
        p.FillRect({x, box.y, 34.f, floorY - box.y}, T(Color(1, 1, 1, 0.04f), tint));
    // Skirting board and wooden floor.
    p.FillVerticalGradient({box.x, floorY, box.width, box.y + box.height - floorY},
                           T(Color::Hex(0x7a4a2c), tint), T(Color::Hex(0x3e2416), tint));
    for (int i = 0; i < 7; ++i) {
        float y = floorY + 40.f + i * i * 14.f;
        p.DrawLine({box.x, y}, {box.x + box.width, y}, 3, T(Color(0, 0, 0, 0.22f), tint));
    }
    p.FillRect({box.x, floorY - 24, box.width, 28}, T(Color::Hex(0x2a1830), tint));
    NightWindow(p,
                {box.x + box.width * 0.2f, box.y + box.height * 0.14f, box.width * 0.6f, box.height * 0.25f},
                tint);
    // A rug under the sofa.
    p.FillEllipse(ArtKit::At(box, 0.5f, 0.82f), {box.width * 0.42f, box.height * 0.07f},
                  T(Color::Hex(0x9c2f5a), tint));
    p.StrokeEllipse(ArtKit::At(box, 0.5f, 0.82f), {box.width * 0.36f, box.height * 0.055f}, 6,
                    T(Color::Hex(0xffc24a), tint));
    // A floor lamp's glow on the right.
    p.FillRadialGradient(ArtKit::At(box, 0.88f, 0.36f), {260, 260},
                         std::array<GradientStop, 2>{GradientStop{0, T(Color(1, 0.85f, 0.5f, 0.35f), tint)},
                                                     GradientStop{1, Color(1, 0.85f, 0.5f, 0)}});
    p.FillRect({box.x + box.width * 0.88f - 5, box.y + box.height * 0.36f, 10, box.height * 0.3f},
               T(Color::Hex(0x1a1020), tint));
    std::array<Vector2, 4> shade{Vector2{box.x + box.width * 0.88f - 60, box.y + box.height * 0.38f},
                                 Vector2{box.x + box.width * 0.88f + 60, box.y + box.height * 0.38f},
                                 Vector2{box.x + box.width * 0.88f + 36, box.y + box.height * 0.31f},
                                 Vector2{box.x + box.width * 0.88f - 36, box.y + box.height * 0.31f}};
    p.FillPolygon(shade, T(Color::Hex(0xffd98a), tint));
}

void HomeSofa(Painter& p, const Box& box, Color tint) {
    const Color face = Color::Hex(0xd9485f);
    p.FillSoftEllipse(ArtKit::At(box, 0.5f, 0.96f), {box.width * 0.5f, box.height * 0.06f}, 20,
                      {0, 0, 0, 0.45f * tint.a});
    ArtKit::Card(p, {box.x + box.width * 0.06f, box.y, box.width * 0.88f, box.height * 0.62f}, 48, face,
                 tint);
    ArtKit::Card(
        p, {box.x + box.width * 0.04f, box.y + box.height * 0.48f, box.width * 0.92f, box.height * 0.32f}, 30,
        ArtKit::Shade(face, 0.12f), tint);
    for (float u : {0.f, 0.86f})
        ArtKit::Card(
            p, {box.x + box.width * u, box.y + box.height * 0.3f, box.width * 0.14f, box.height * 0.56f}, 34,
            ArtKit::Shade(face, -0.12f), tint);
    for (float u : {0.12f, 0.84f})
        p.FillRoundedRect({box.x + box.width * u, box.y + box.height * 0.86f, 28, box.height * 0.12f}, 6,
                          T(Color::Hex(0x2a1830), tint));
}

void HomeBouncer(Painter& p, const Box& box, Color tint) {
    const Color skin = Color::Hex(0xc98b62), shirt = Color::Hex(0x1f1b2b), jeans = Color::Hex(0x2f4a7a);
    // Legs, resting forward on the cushion.
    p.FillRoundedRect(
        {box.x + box.width * 0.22f, box.y + box.height * 0.62f, box.width * 0.56f, box.height * 0.16f}, 30,
        T(jeans, tint));
    for (float u : {0.22f, 0.62f}) {
        p.FillRoundedRect(
            {box.x + box.width * u, box.y + box.height * 0.7f, box.width * 0.16f, box.height * 0.26f}, 22,
            T(jeans, tint));
        p.FillRoundedRect({box.x + box.width * (u - 0.02f), box.y + box.height * 0.93f, box.width * 0.22f,
                           box.height * 0.07f},
                          16, T(Color::Hex(0x111111), tint));
    }
    // The broad torso in the black shirt, the arms along the backrest.
    p.FillRoundedRect(
        {box.x + box.width * 0.2f, box.y + box.height * 0.28f, box.width * 0.6f, box.height * 0.42f}, 60,
        T(shirt, tint));
    p.DrawLine(ArtKit::At(box, 0.25f, 0.34f), ArtKit::At(box, 0.02f, 0.4f), box.width * 0.12f,
               T(shirt, tint));
    p.DrawLine(ArtKit::At(box, 0.75f, 0.34f), ArtKit::At(box, 0.98f, 0.4f), box.width * 0.12f,
               T(shirt, tint));
    for (float u : {0.0f, 1.0f}) p.FillCircle(ArtKit::At(box, u, 0.41f), box.width * 0.06f, T(skin, tint));
    p.FillRect({box.x + box.width * 0.3f, box.y + box.height * 0.4f, box.width * 0.4f, 10},
               T(Color::Hex(0xffc24a), tint));
    // Head: shaved, sunglasses, a calm grin.
    Vector2 head = ArtKit::At(box, 0.5f, 0.17f);
    float r = box.width * 0.16f;
    p.FillRect({head.x - r * 0.45f, head.y + r * 0.6f, r * 0.9f, r * 0.7f}, T(skin, tint));
    p.FillCircle(head, r, T(skin, tint));
    p.FillRoundedRect({head.x - r * 0.8f, head.y - r * 0.2f, r * 0.72f, r * 0.38f}, r * 0.15f, T(kInk, tint));
    p.FillRoundedRect({head.x + r * 0.08f, head.y - r * 0.2f, r * 0.72f, r * 0.38f}, r * 0.15f,
                      T(kInk, tint));
    p.DrawLine({head.x - r * 0.1f, head.y - r * 0.08f}, {head.x + r * 0.1f, head.y - r * 0.08f}, 5,
               T(kInk, tint));
    p.DrawArc({head.x, head.y + r * 0.3f}, r * 0.35f, 20, 160, 6, T(Color::Hex(0x5a2a1c), tint));
    p.FillCircle({head.x - r * 0.6f, head.y - r * 0.12f}, r * 0.08f, T(Color(1, 1, 1, 0.6f), tint));
}

// --- the club's entrance --------------------------------------------------------------------------------

void ClubFront(Painter& p, const Box& box, Color tint) {
    Painter::Scope scope(p);
    p.PushClip(box);
    p.FillVerticalGradient(box, T(Color::Hex(0x0b0820), tint), T(Color::Hex(0x2b1240), tint));
    const float groundY = box.y + box.height * 0.78f;
    // Bricks.
    for (int row = 0; row * 44.f < groundY - box.y; ++row)
        for (int col = -1; col * 120.f < box.width; ++col) {
            float x = box.x + col * 120.f + (row % 2) * 60.f;
            Color brick = ArtKit::Shade(Color::Hex(0x4a1f33), (ArtKit::Hash01(row, col) - 0.5f) * 0.3f);
            p.FillRect({x + 3, box.y + row * 44.f + 3, 114, 38}, T(brick, tint));
        }
    p.FillVerticalGradient({box.x, groundY, box.width, box.y + box.height - groundY},
                           T(Color::Hex(0x25202e), tint), T(Color::Hex(0x0e0c12), tint));
    // The door with its light.
    Box door{box.x + box.width * 0.32f, box.y + box.height * 0.38f, box.width * 0.36f,
             groundY - box.y - box.height * 0.38f};
    p.FillRadialGradient({door.center().x, door.y}, {box.width * 0.5f, box.height * 0.3f},
                         std::array<GradientStop, 2>{GradientStop{0, T(Color(1, 0.3f, 0.7f, 0.45f), tint)},
                                                     GradientStop{1, Color(1, 0.3f, 0.7f, 0)}});
    p.FillRoundedRect(door.Inflated(16), {30, 30, 0, 0}, T(Color::Hex(0x141018), tint));
    p.FillVerticalGradient(door, T(Color::Hex(0x6b1830), tint), T(Color::Hex(0x3a0c1a), tint));
    p.FillRect({door.center().x - 3, door.y, 6, door.height}, T(Color(0, 0, 0, 0.5f), tint));
    // The neon sign: a cocktail glass and a frame that glows.
    Box sign{box.x + box.width * 0.2f, box.y + box.height * 0.17f, box.width * 0.6f, box.height * 0.14f};
    p.FillSoftShadow(sign.Inflated(10), 30, 40, T(Color(1, 0.2f, 0.8f, 0.6f), tint));
    p.FillRoundedRect(sign, 30, T(Color::Hex(0x1a0f24), tint));
    p.StrokeRoundedRect(sign.Inflated(-12), 22, 8, T(Color::Hex(0xff4fd8), tint));
    Vector2 g = sign.center();
    std::array<Vector2, 3> glass{Vector2{g.x - 60, g.y - 50}, Vector2{g.x + 60, g.y - 50},
                                 Vector2{g.x, g.y + 14}};
    p.StrokePolygon(glass, 7, T(Color::Hex(0x57e6ff), tint));
    p.DrawLine({g.x, g.y + 14}, {g.x, g.y + 52}, 7, T(Color::Hex(0x57e6ff), tint));
    p.DrawLine({g.x - 30, g.y + 54}, {g.x + 30, g.y + 54}, 7, T(Color::Hex(0x57e6ff), tint));
    // The velvet rope between two brass posts.
    for (float u : {0.16f, 0.84f}) {
        Vector2 base = ArtKit::At(box, u, 0.86f);
        p.FillEllipse(base, {44, 14}, T(Color::Hex(0x8a6a1c), tint));
        p.FillRect({base.x - 9, base.y - 190, 18, 190}, T(Color::Hex(0xd8b24a), tint));
        p.FillCircle({base.x, base.y - 196}, 20, T(Color::Hex(0xf3d36a), tint));
    }
    std::vector<Vector2> rope;
    for (int i = 0; i <= 24; ++i) {
        float u = i / 24.f;
        float x = box.x + box.width * (0.16f + 0.68f * u);
        rope.push_back({x, box.y + box.height * 0.86f - 186 + std::sin(u * 3.14159f) * 70});
    }
    p.DrawPolyline(rope, 18, T(Color::Hex(0xb3122e), tint));
}

// --- windows, buttons, counters -------------------------------------------------------------------------

void PhoneDevice(Painter& p, const Box& box, Color tint) {
    ArtKit::Card(p, box, box.width * 0.12f, Color::Hex(0x15121c), tint, 1.5f);
    Box screen = box.Inflated(-box.width * 0.05f);
    screen.y += box.height * 0.04f;
    screen.height -= box.height * 0.08f;
    p.FillVerticalGradient(screen, T(Color::Hex(0x2d1b4e), tint), T(Color::Hex(0x5b2a6e), tint));
    p.FillRoundedRect({box.center().x - box.width * 0.12f, box.y + box.height * 0.012f, box.width * 0.24f,
                       box.height * 0.018f},
                      6, T(Color::Hex(0x000000), tint));
}

void WindowCard(Painter& p, const Box& box, Color tint) {
    ArtKit::Card(p, box, 46, Color::Hex(0x2b1f45), tint, 1.4f);
    p.StrokeRoundedRect(box.Inflated(-10), 38, 4, T(Color(1, 1, 1, 0.12f), tint));
}

void ButtonMenu(Painter& p, const Box& box, Color tint) {
    ArtKit::CandyButton(p, box, box.height * 0.34f, Color::Hex(0x2fc76b), tint);
}

void CounterPill(Painter& p, const Box& box, Color tint) {
    p.FillSoftShadow({box.x, box.y + 6, box.width, box.height}, box.height * 0.5f, 14,
                     {0, 0, 0, 0.45f * tint.a});
    p.FillRoundedRect(box, box.height * 0.5f, T(Color(0.06f, 0.04f, 0.1f, 0.85f), tint));
    p.StrokeRoundedRect(box, box.height * 0.5f, 3, T(Color(1, 1, 1, 0.25f), tint));
}

void IconCoin(Painter& p, const Box& box, Color tint) {
    Box b = ArtKit::Square(box);
    Vector2 c = b.center();
    float r = b.width * 0.46f;
    p.FillCircle({c.x, c.y + r * 0.08f}, r, T(Color::Hex(0xb77a12), tint));
    p.FillCircle(c, r, T(Color::Hex(0xffc83a), tint));
    p.StrokeCircle(c, r * 0.72f, r * 0.1f, T(Color::Hex(0xe09a1a), tint));
    p.FillRoundedRect({c.x - r * 0.12f, c.y - r * 0.42f, r * 0.24f, r * 0.84f}, r * 0.08f,
                      T(Color::Hex(0xe09a1a), tint));
}

void ButtonGear(Painter& p, const Box& box, Color tint) {
    Box b = ArtKit::Square(box);
    ArtKit::RoundButton(p, b, Color::Hex(0x7b4dff), tint);
    Vector2 c{b.center().x, b.center().y - b.height * 0.03f};
    float r = b.width * 0.2f;
    for (int i = 0; i < 8; ++i) {
        float a = i * 3.14159f / 4.f;
        p.DrawLine(c, {c.x + std::cos(a) * r * 1.35f, c.y + std::sin(a) * r * 1.35f}, r * 0.45f,
                   T(Color::white(), tint));
    }
    p.FillCircle(c, r, T(Color::white(), tint));
    p.FillCircle(c, r * 0.45f, T(Color::Hex(0x7b4dff), tint));
}

void ButtonHome(Painter& p, const Box& box, Color tint) {
    Box b = ArtKit::Square(box);
    ArtKit::RoundButton(p, b, Color::Hex(0xff8a1f), tint);
    Vector2 c{b.center().x, b.center().y - b.height * 0.03f};
    float s = b.width * 0.22f;
    std::array<Vector2, 3> roof{Vector2{c.x - s * 1.2f, c.y}, Vector2{c.x, c.y - s * 1.1f},
                                Vector2{c.x + s * 1.2f, c.y}};
    p.FillPolygon(roof, T(Color::white(), tint));
    p.FillRect({c.x - s * 0.8f, c.y - 1, s * 1.6f, s}, T(Color::white(), tint));
    p.FillRect({c.x - s * 0.22f, c.y + s * 0.3f, s * 0.44f, s * 0.7f}, T(Color::Hex(0xff8a1f), tint));
}

void ButtonResume(Painter& p, const Box& box, Color tint) {
    Box b = ArtKit::Square(box);
    ArtKit::RoundButton(p, b, Color::Hex(0x2fc76b), tint);
    Vector2 c{b.center().x + b.width * 0.03f, b.center().y - b.height * 0.03f};
    float s = b.width * 0.22f;
    std::array<Vector2, 3> tri{Vector2{c.x - s * 0.8f, c.y - s}, Vector2{c.x + s, c.y},
                               Vector2{c.x - s * 0.8f, c.y + s}};
    p.FillPolygon(tri, T(Color::white(), tint));
}

void ButtonReplay(Painter& p, const Box& box, Color tint) {
    Box b = ArtKit::Square(box);
    ArtKit::RoundButton(p, b, Color::Hex(0x3aa0ff), tint);
    Vector2 c{b.center().x, b.center().y - b.height * 0.03f};
    float r = b.width * 0.2f;
    p.DrawArc(c, r, -60, 230, r * 0.36f, T(Color::white(), tint));
    // The arrow head at the arc's open end.
    const float a = -60.f * 3.14159f / 180.f;
    Vector2 tip{c.x + std::cos(a) * r, c.y + std::sin(a) * r};
    std::array<Vector2, 3> head{Vector2{tip.x - r * 0.5f, tip.y - r * 0.35f},
                                Vector2{tip.x + r * 0.45f, tip.y - r * 0.5f},
                                Vector2{tip.x + r * 0.1f, tip.y + r * 0.45f}};
    p.FillPolygon(head, T(Color::white(), tint));
}

void ButtonSkip(Painter& p, const Box& box, Color tint) {
    Box b = ArtKit::Square(box);
    ArtKit::RoundButton(p, b, Color::Hex(0x2fc76b), tint);
    Vector2 c{b.center().x, b.center().y - b.height * 0.03f};
    float s = b.width * 0.16f;
    for (float dx : {-s * 0.85f, s * 0.55f}) {
        std::array<Vector2, 3> tri{Vector2{c.x + dx - s * 0.7f, c.y - s}, Vector2{c.x + dx + s * 0.7f, c.y},
                                   Vector2{c.x + dx - s * 0.7f, c.y + s}};
        p.FillPolygon(tri, T(Color::white(), tint));
    }
}

} // namespace

void FlowSprites::Register() {
    Add("home_room", {1080, 1920}, HomeRoom);
    Add("home_sofa", {820, 420}, HomeSofa);
    Add("home_bouncer", {520, 640}, HomeBouncer);
    Add("club_front", {1080, 1920}, ClubFront);
    Add("phone_device", {720, 1300}, PhoneDevice);
    Add("window_card", {860, 900}, WindowCard);
    Add("button_menu", {560, 150}, ButtonMenu);
    Add("counter_pill", {300, 90}, CounterPill);
    Add("icon_coin", {72, 72}, IconCoin);
    Add("button_gear", {120, 120}, ButtonGear);
    Add("button_home", {160, 160}, ButtonHome);
    Add("button_resume", {160, 160}, ButtonResume);
    Add("button_replay", {160, 160}, ButtonReplay);
    Add("button_skip", {120, 120}, ButtonSkip);
}
