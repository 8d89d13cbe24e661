/*
 * Paints the sprites of the results screen and the level picker from plain shapes, and registers
 * them by name. Register hands SpriteSheet a table of name, size and paint function; each function
 * receives a painter, the box to fill and a tint. Most shapes are placed as fractions of the box
 * or of a square taken from it, so they scale with it. Within a function the order of calls is the
 * stacking order, later shapes covering earlier ones.
 */
#include "game/ui/draw/ResultsSprites.h"

#include "game/widgets/draw/ArtKit.h"
#include "game/widgets/draw/SpriteSheet.h"

#include "engine/render/Painter.h"
#include "engine/render/SpriteLibrary.h"

#include <array>
#include <cmath>
#include <vector>

using engine::Box;
using engine::Color;
using engine::Painter;
using engine::Vector2;

namespace {

// The card colour doubles as the keyhole in LevelLock, so the hole looks cut through to a card
// behind it.
const Color kCard = Color::Hex(0x231541);
const Color kPink = Color::Hex(0xff4fa3);
const Color kGreen = Color::Hex(0x22c965);

void ResultsCard(Painter& p, const Box& box, Color tint) {
    const float r = 48;
    ArtKit::Card(p, box, r, kCard, tint, 1.4f);
    // The outline runs 3 outside the card, and its radius grows by the same 3, to 51, so the two
    // corners share a centre. The colour is kPink written as fractions (0x4f / 255 is about 0.31,
    // 0xa3 / 255 about 0.64) at 0.8 opacity.
    p.StrokeRoundedRect(box.Inflated(3), r + 3, 5, ArtKit::Mul({1.f, 0.31f, 0.64f, 0.8f}, tint));
}

void ResultsRow(Painter& p, const Box& box, Color tint) {
    const float r = box.height * 0.3f;
    p.FillRoundedRect(box, r, ArtKit::Mul({1, 1, 1, 0.08f}, tint));
    p.StrokeRoundedRect(box, r, 2, ArtKit::Mul({1, 1, 1, 0.12f}, tint));
}

// The disc behind Tick and Cross, painted as shadow, face, then a pale ring just inside the edge.
// The shadow is shifted down by 0.12 of the radius so it shows below the disc.
void Badge(Painter& p, const Box& box, Color face, Color tint) {
    Box b = ArtKit::Square(box).Inflated(-box.width * 0.05f);
    Vector2 c = b.center();
    const float r = b.width * 0.5f;
    p.FillSoftEllipse({c.x, c.y + r * 0.12f}, {r, r}, r * 0.3f, ArtKit::Mul({0, 0, 0, 0.4f}, tint));
    p.FillCircle(c, r, ArtKit::Mul(face, tint));
    p.StrokeCircle(c, r * 0.92f, r * 0.1f, ArtKit::Mul({1, 1, 1, 0.9f}, tint));
}

/// Status sprites are drawn white: the row tints them with its own colour.
void Tick(Painter& p, const Box& box, Color tint) {
    // The disc gets the row's colour at 35% of its opacity, while the mark below takes only the
    // tint's opacity. A green tint thus gives a faint green disc with a pure white tick that still
    // fades along with the row.
    Badge(p, box, Color::white(), ArtKit::WithAlpha(tint, tint.a * 0.35f));
    Box b = ArtKit::Square(box);
    const std::array<Vector2, 3> pts{ArtKit::At(b, 0.28f, 0.52f), ArtKit::At(b, 0.44f, 0.68f),
                                     ArtKit::At(b, 0.74f, 0.34f)};
    p.DrawPolyline(pts, b.width * 0.12f, ArtKit::Mul(Color::white(), {1, 1, 1, tint.a}));
}

void Cross(Painter& p, const Box& box, Color tint) {
    Badge(p, box, Color::white(), ArtKit::WithAlpha(tint, tint.a * 0.35f));
    Box b = ArtKit::Square(box);
    // Built from the tint's opacity alone, as in Tick, so the cross stays white whatever colour
    // the row passes.
    const Color white{1, 1, 1, tint.a};
    p.DrawLine(ArtKit::At(b, 0.32f, 0.32f), ArtKit::At(b, 0.68f, 0.68f), b.width * 0.12f, white);
    p.DrawLine(ArtKit::At(b, 0.68f, 0.32f), ArtKit::At(b, 0.32f, 0.68f), b.width * 0.12f, white);
}

// A bare ring with no badge. Unlike the marks of Tick and Cross, it takes the tint's full colour.
// The wider inset of 0.12 makes it smaller than their disc.
void Empty(Painter& p, const Box& box, Color tint) {
    Box b = ArtKit::Square(box).Inflated(-box.width * 0.12f);
    p.StrokeCircle(b.center(), b.width * 0.5f, b.width * 0.08f, ArtKit::Mul({1, 1, 1, 0.35f}, tint));
}

// Only the blue button face; the white icons below are sprites of their own.
void ButtonRound(Painter& p, const Box& box, Color tint) {
    ArtKit::RoundButton(p, ArtKit::Square(box), Color::Hex(0x3f7bff), tint);
}

void IconReplay(Painter& p, const Box& box, Color tint) {
    Box b = ArtKit::Square(box);
    Vector2 c = b.center();
    const float r = b.width * 0.26f;
    const Color ink = ArtKit::Mul(Color::white(), tint);
    p.DrawArc(c, r, 40, 330, b.width * 0.09f, ink);
    // The arrow head at the arc's open end.
    const float a = 40.f * 3.14159265f / 180.f;
    // Arc angles run counter-clockwise while y grows downwards, hence the minus before the sine.
    // In a 100 by 100 box the radius is 26 and this point lands near (70, 33). It must use the
    // same 40 degrees as the arc's start, or the head comes away from the line.
    Vector2 tip{c.x + r * std::cos(a), c.y - r * std::sin(a)};
    const std::array<Vector2, 3> head{Vector2{tip.x - b.width * 0.14f, tip.y - b.width * 0.02f},
                                      Vector2{tip.x + b.width * 0.08f, tip.y - b.width * 0.12f},
                                      Vector2{tip.x + b.width * 0.06f, tip.y + b.width * 0.12f}};
    p.FillPolygon(head, ink);
}

void IconHome(Painter& p, const Box& box, Color tint) {
    Box b = ArtKit::Square(box);
    const Color ink = ArtKit::Mul(Color::white(), tint);
    const std::array<Vector2, 3> roof{ArtKit::At(b, 0.5f, 0.2f), ArtKit::At(b, 0.2f, 0.48f),
                                      ArtKit::At(b, 0.8f, 0.48f)};
    p.FillPolygon(roof, ink);
    // The walls start at 0.46, slightly above the roof's base at 0.48, so no gap shows between
    // them. The door ends at 0.78, level with the walls' foot.
    p.FillRect({b.x + b.width * 0.28f, b.y + b.height * 0.46f, b.width * 0.44f, b.height * 0.32f}, ink);
    p.FillRect({b.x + b.width * 0.44f, b.y + b.height * 0.58f, b.width * 0.12f, b.height * 0.2f},
               ArtKit::Mul(Color::Hex(0x2a5bd8), tint));
}

void IconNext(Painter& p, const Box& box, Color tint) {
    Box b = ArtKit::Square(box);
    const Color ink = ArtKit::Mul(Color::white(), tint);
    // Each triangle is 0.22 wide, so the first one's tip at 0.52 touches the base of the second,
    // which starts there.
    for (float u : {0.3f, 0.52f}) {
        const std::array<Vector2, 3> tri{ArtKit::At(b, u, 0.25f), ArtKit::At(b, u + 0.22f, 0.5f),
                                         ArtKit::At(b, u, 0.75f)};
        p.FillPolygon(tri, ink);
    }
}

void IconVideo(Painter& p, const Box& box, Color tint) {
    Box b = ArtKit::Square(box).Inflated(-box.width * 0.08f);
    p.FillRoundedRect(b, b.width * 0.22f, ArtKit::Mul(Color::white(), tint));
    // The corners' x values average (0.38 + 0.38 + 0.74) / 3 = 0.5, so the triangle's weight sits
    // in the middle although its outline leans right.
    const std::array<Vector2, 3> tri{ArtKit::At(b, 0.38f, 0.28f), ArtKit::At(b, 0.74f, 0.5f),
                                     ArtKit::At(b, 0.38f, 0.72f)};
    p.FillPolygon(tri, ArtKit::Mul(kPink, tint));
}

// Shared base of MoneyPill and StarPill, not registered itself because of its extra rim colour. A
// radius of half the height makes the ends full half circles.
void Pill(Painter& p, const Box& box, Color tint, Color rim) {
    const float r = box.height * 0.5f;
    // Takes only the tint's opacity, so the shadow stays black under a coloured tint yet fades
    // with the pill.
    p.FillSoftShadow({box.x, box.y + 5, box.width, box.height}, r, 14, {0, 0, 0, 0.45f * tint.a});
    p.FillRoundedRect(box, r, ArtKit::Mul(Color::Hex(0x140d26, 0.92f), tint));
    // Box and radius shrink by the same 2 (45 to 43 on a pill 90 high), keeping the rim parallel
    // to the edge.
    p.StrokeRoundedRect(box.Inflated(-2), r - 2, 4, ArtKit::Mul(rim, tint));
}

void MoneyPill(Painter& p, const Box& box, Color tint) {
    Pill(p, box, tint, kGreen);
    const float r = box.height * 0.36f;
    // Half the height in from the left is the centre of the pill's round end, so the coin sits
    // concentric with it. At height 90 the coin's radius is 32.4, leaving 12.6 to the edge, clear
    // of the rim.
    Vector2 c{box.x + box.height * 0.5f, box.center().y};
    p.FillCircle(c, r, ArtKit::Mul(kGreen, tint));
    p.StrokeCircle(c, r * 0.78f, r * 0.12f, ArtKit::Mul({1, 1, 1, 0.7f}, tint));
    // The coin says what it counts, as the home screen's does.
    p.DrawText("$", {c.x, c.y + r * 0.06f},
               {r * 1.2f, ArtKit::Mul({1, 1, 1, 1}, tint), true, engine::TextAlign::Center,
                engine::TextVAlign::Middle});
}

void StarPill(Painter& p, const Box& box, Color tint) {
    Pill(p, box, tint, Color::Hex(0xffc21c));
    const float r = box.height * 0.42f;
    Vector2 c{box.x + box.height * 0.5f, box.center().y};
    p.FillPolygon(ArtKit::StarPoints(c, r, r * 0.5f), ArtKit::Mul(Color::Hex(0xffc21c), tint));
}

void LevelButtonSprite(Painter& p, const Box& box, Color tint) {
    Box b = ArtKit::Square(box);
    ArtKit::CandyButton(p, b, b.width * 0.24f, kPink, tint);
}

void LevelLock(Painter& p, const Box& box, Color tint) {
    Box b = ArtKit::Square(box);
    const Color ink = ArtKit::Mul(Color::Hex(0xf2e9ff), tint);
    // The shackle is the upper half circle, centred at 0.42, exactly where the body's top edge
    // lies. Move one and the other must follow, or the lock comes apart.
    p.DrawArc(ArtKit::At(b, 0.5f, 0.42f), b.width * 0.18f, 0, 180, b.width * 0.08f, ink);
    p.FillRoundedRect({b.x + b.width * 0.26f, b.y + b.height * 0.42f, b.width * 0.48f, b.height * 0.36f},
                      b.width * 0.06f, ink);
    p.FillCircle(ArtKit::At(b, 0.5f, 0.58f), b.width * 0.05f, ArtKit::Mul(kCard, tint));
}

void DayPanel(Painter& p, const Box& box, Color tint) {
    const float r = 34;
    ArtKit::Card(p, box, r, Color::Hex(0x2b1a4f), tint, 1.f);
    // The pink block at the left end is 180.5 wide on a panel 190 high. It reuses the card's
    // radius so that its left corners follow the card's.
    p.FillRoundedRect({box.x, box.y, box.height * 0.95f, box.height}, r,
                      ArtKit::Mul({1.f, 0.31f, 0.64f, 0.25f}, tint));
}

void ArrowLeft(Painter& p, const Box& box, Color tint) {
    Box b = ArtKit::Square(box);
    ArtKit::RoundButton(p, b, Color::Hex(0x3f7bff), tint);
    const std::array<Vector2, 3> tri{ArtKit::At(b, 0.62f, 0.28f), ArtKit::At(b, 0.34f, 0.48f),
                                     ArtKit::At(b, 0.62f, 0.68f)};
    p.FillPolygon(tri, ArtKit::Mul(Color::white(), tint));
}

// Mirror image of ArrowLeft: each x is 1 minus its counterpart, such as 0.34 and 0.66. Change both
// together to keep the pair matched.
void ArrowRight(Painter& p, const Box& box, Color tint) {
    Box b = ArtKit::Square(box);
    ArtKit::RoundButton(p, b, Color::Hex(0x3f7bff), tint);
    const std::array<Vector2, 3> tri{ArtKit::At(b, 0.38f, 0.28f), ArtKit::At(b, 0.66f, 0.48f),
                                     ArtKit::At(b, 0.38f, 0.68f)};
    p.FillPolygon(tri, ArtKit::Mul(Color::white(), tint));
}

void WeekDot(Painter& p, const Box& box, Color tint) {
    Box b = ArtKit::Square(box);
    // Has no colour of its own: the tint is used directly and decides the dot's whole look.
    p.FillCircle(b.center(), b.width * 0.5f, tint);
}

} // namespace

// The sizes matter to the painters: corner radii such as 48 and 34, and rim widths, are fixed
// numbers chosen against them, and the icons and badges expect square entries.
void ResultsSprites::Register() {
    SpriteSheet::Add({
        {"results_card", {960, 900}, ResultsCard},
        {"results_row", {860, 96}, ResultsRow},
        {"results_tick", {72, 72}, Tick},
        {"results_cross", {72, 72}, Cross},
        {"results_empty", {72, 72}, Empty},
        {"button_round", {150, 150}, ButtonRound},
        {"icon_replay", {100, 100}, IconReplay},
        {"icon_home", {100, 100}, IconHome},
        {"icon_next", {100, 100}, IconNext},
        {"icon_video", {100, 100}, IconVideo},
        {"money_pill", {330, 90}, MoneyPill},
        {"star_pill", {260, 90}, StarPill},
        {"level_button", {200, 200}, LevelButtonSprite},
        {"level_lock", {100, 100}, LevelLock},
        {"day_panel", {960, 190}, DayPanel},
        {"week_arrow_left", {120, 120}, ArrowLeft},
        {"week_arrow_right", {120, 120}, ArrowRight},
        {"week_dot", {32, 32}, WeekDot},
    });
}
