/*
 * Paints the cards, badges, row icons, buttons and switch parts of a consent screen from shapes in
 * code, with no image files. Register hands each drawing to the sprite sheet under a name with a
 * size, and a drawing then receives a painter, a box to fill and a tint. Shapes are laid out as
 * fractions of that box, apart from some fixed margins and stroke widths, and painted back to
 * front, so the order of calls decides what covers what. Colours are multiplied by the tint, so
 * its alpha fades a whole sprite; ToggleTrack alone takes the tint as its own face colour. The
 * drawings keep no state between calls.
 */
#include "game/ui/draw/ConsentSprites.h"

#include "game/widgets/draw/ArtKit.h"
#include "game/widgets/draw/SpriteSheet.h"

#include "engine/render/Painter.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Tessellator.h"

#include <algorithm>
#include <array>
#include <vector>

using engine::Box;
using engine::Color;
using engine::GradientStop;
using engine::Painter;
using engine::Vector2;

namespace {

const Color kNight = Color::Hex(0x231541);
const Color kPink = Color::Hex(0xff4fa3);
// Amber marks everything that warns: the warning card's rim, its badge and sign, and the marker's
// outline.
const Color kAmber = Color::Hex(0xffb020);

// --- cards -----------------------------------------------------------------------------------------------

void CardWithRim(Painter& p, const Box& box, Color tint, Color rim) {
    // The corner is a tenth of the height, capped at 56: a card 900 high would get 90 and takes
    // 56, and only cards under 560 high get less.
    float r = std::min(56.f, box.height * 0.1f);
    // The glow goes down before the card, so it shows as a halo around the upper part: on a card
    // 960 wide it reaches 672 to each side of the centre, 192 past the edge.
    ArtKit::Glow(p, {box.center().x, box.y + 120}, {box.width * 0.7f, 300},
                 ArtKit::Mul({1.f, 0.3f, 0.7f, 0.22f}, tint));
    ArtKit::Card(p, box, r, kNight, tint, 1.5f);
    // The stroke is 6 wide on a box grown by 3, so its inner edge meets the card's edge and the
    // rim lies wholly outside. The radius grows by the same 3 to keep the corners parallel.
    p.StrokeRoundedRect(box.Inflated(3), r + 3, 6, ArtKit::Mul(ArtKit::WithAlpha(rim, 0.85f), tint));
    // A soft band at the top of the card, where the badge and the title sit.
    Box band{box.x + 24, box.y + 24, box.width - 48, std::min(300.f, box.height * 0.4f)};
    // The lower stop has zero alpha, so the band melts into the card with no visible bottom edge.
    const std::array<GradientStop, 2> stops{GradientStop{0, ArtKit::Mul({0.55f, 0.22f, 0.9f, 0.45f}, tint)},
                                            GradientStop{1, ArtKit::Mul({0.3f, 0.1f, 0.55f, 0.f}, tint)}};
    // The band's radius is 16 less than the card's, 40 on a full-size card. It stays above zero
    // only while the box is more than 160 high.
    p.FillPolygonLinearGradient(engine::Tessellator::RoundedRect(band, r - 16, 8), {band.x, band.y},
                                {band.x, band.yMax()}, stops);
    for (float u : {0.07f, 0.93f})
        p.FillPolygon(ArtKit::StarPoints({box.x + box.width * u, box.y + 70}, 20, 8),
                      ArtKit::Mul({1.f, 0.85f, 0.3f, 0.9f}, tint));
}

void ConsentCard(Painter& p, const Box& box, Color tint) {
    CardWithRim(p, box, tint, kPink);
}

void WarningCard(Painter& p, const Box& box, Color tint) {
    CardWithRim(p, box, tint, kAmber);
}

// At 0.72 alpha the layer darkens what lies under it but leaves it recognisable.
void Scrim(Painter& p, const Box& box, Color tint) {
    p.FillRect(box, ArtKit::Mul({0.03f, 0.02f, 0.06f, 0.72f}, tint));
}

// --- badges: a round plate with a picture ------------------------------------------------------------------

/// The plate every badge sits on; returns the picture's square.
Box Plate(Painter& p, const Box& box, Color tint, Color face) {
    Box b = ArtKit::Square(box);
    Vector2 c = b.center();
    float r = b.width * 0.5f;
    // The shadow is as wide as the plate but sits 0.12 of the radius lower, so it shows mainly
    // below. It has to come before the opaque discs.
    p.FillSoftEllipse({c.x, c.y + r * 0.12f}, {r, r}, r * 0.3f, ArtKit::Mul({0, 0, 0, 0.45f}, tint));
    p.FillCircle(c, r, ArtKit::Mul(face, tint));
    // The dark disc leaves a ring of the face colour 0.14 of the radius wide: 14 units on a badge
    // of 200.
    p.FillCircle(c, r * 0.86f, ArtKit::Mul(Color::Hex(0x1b1446), tint));
    // Taking 0.22 off each side leaves 0.56 of the width, 112 out of 200. Half its diagonal is
    // about 79, inside the dark disc's radius of 86, so a picture may use the corners without
    // touching the ring.
    return b.Inflated(-b.width * 0.22f);
}

void BadgeFree(Painter& p, const Box& box, Color tint) {
    Box b = Plate(p, box, tint, kPink);
    // A club ticket with a heart punched in it.
    Box ticket{b.x, b.y + b.height * 0.18f, b.width, b.height * 0.64f};
    p.FillRoundedRect(ticket, ticket.height * 0.16f, ArtKit::Mul(Color::Hex(0xffd27a), tint));
    // The notches at the ticket's ends are discs in the colour of Plate's inner disc, so they read
    // as holes. Change one colour and the other must follow.
    for (float u : {0.f, 1.f})
        p.FillCircle({ticket.x + ticket.width * u, ticket.center().y}, ticket.height * 0.16f,
                     ArtKit::Mul(Color::Hex(0x1b1446), tint));
    Vector2 c{ticket.center().x, ticket.center().y + ticket.height * 0.04f};
    // The heart is two discs and a triangle, all measured in s. The discs sit half an s either
    // side of the centre with radius 0.55 s, so they overlap slightly in the middle, and the
    // triangle's upper corners meet their outer edges.
    float s = ticket.height * 0.24f;
    p.FillCircle({c.x - s * 0.5f, c.y - s * 0.25f}, s * 0.55f, ArtKit::Mul(kPink, tint));
    p.FillCircle({c.x + s * 0.5f, c.y - s * 0.25f}, s * 0.55f, ArtKit::Mul(kPink, tint));
    const Vector2 tip[3] = {
        {c.x - s * 1.02f, c.y - s * 0.05f}, {c.x + s * 1.02f, c.y - s * 0.05f}, {c.x, c.y + s * 1.05f}};
    p.FillPolygon(tip, ArtKit::Mul(kPink, tint));
}

void BadgeData(Painter& p, const Box& box, Color tint) {
    Box b = Plate(p, box, tint, Color::Hex(0x3f7bff));
    Color bar = ArtKit::Mul(Color::Hex(0x8fd3ff), tint);
    // The bars share a bottom line and rise by 0.2 of the height: 0.3, 0.5 and 0.7. The last one
    // ends at 0.78 of the width.
    for (int i = 0; i < 3; ++i) {
        float h = b.height * (0.3f + 0.2f * static_cast<float>(i));
        float w = b.width * 0.18f;
        float x = b.x + b.width * (0.08f + 0.26f * static_cast<float>(i));
        p.FillRoundedRect({x, b.yMax() - h, w, h}, w * 0.3f, bar);
    }
    Vector2 lens{b.x + b.width * 0.62f, b.y + b.height * 0.36f};
    float r = b.width * 0.24f;
    // The glass is only a quarter opaque and drawn after the bars, so the tallest bar stays
    // visible through the lens.
    p.FillCircle(lens, r, ArtKit::Mul({1, 1, 1, 0.25f}, tint));
    p.StrokeCircle(lens, r, b.width * 0.07f, ArtKit::Mul(Color::white(), tint));
    // The handle starts at 0.7 of the radius along both axes, which on the diagonal is almost
    // exactly the rim, so no gap opens between them.
    p.DrawLine({lens.x + r * 0.7f, lens.y + r * 0.7f}, {lens.x + r * 1.5f, lens.y + r * 1.5f},
               b.width * 0.09f, ArtKit::Mul(Color::white(), tint));
}

void BadgePrivacy(Painter& p, const Box& box, Color tint) {
    Box b = Plate(p, box, tint, Color::Hex(0x22c965));
    // The outline is one continuous path: from the bottom tip up the left side, over the top
    // point, then down the right side to the same tip. Reversing either curve would make the
    // polygon cross itself.
    std::vector<Vector2> shield = engine::Tessellator::QuadraticBezier(
        ArtKit::At(b, 0.5f, 1.02f), ArtKit::At(b, 0.08f, 0.75f), ArtKit::At(b, 0.1f, 0.14f), 10);
    shield.push_back(ArtKit::At(b, 0.5f, 0.f));
    std::vector<Vector2> right = engine::Tessellator::QuadraticBezier(
        ArtKit::At(b, 0.9f, 0.14f), ArtKit::At(b, 0.92f, 0.75f), ArtKit::At(b, 0.5f, 1.02f), 10);
    shield.insert(shield.end(), right.begin(), right.end());
    p.FillPolygon(shield, ArtKit::Mul(Color::Hex(0x22c965), tint));
    // The lock.
    Box body{b.x + b.width * 0.33f, b.y + b.height * 0.46f, b.width * 0.34f, b.height * 0.28f};
    // The shackle is a half ring centred on the body's top edge. The body is painted after it and
    // covers the ends of the stroke.
    p.DrawArc({body.center().x, body.y}, b.width * 0.11f, 180, 360, b.width * 0.06f,
              ArtKit::Mul(Color::white(), tint));
    p.FillRoundedRect(body, body.height * 0.18f, ArtKit::Mul(Color::white(), tint));
    p.FillCircle({body.center().x, body.center().y}, body.height * 0.14f,
                 ArtKit::Mul(Color::Hex(0x138a43), tint));
}

// Shared by the warning badge and the marker, which both pass a square box.
void WarningSign(Painter& p, const Box& b, Color tint) {
    const Vector2 tri[3] = {ArtKit::At(b, 0.5f, 0.04f), ArtKit::At(b, 0.98f, 0.9f),
                            ArtKit::At(b, 0.02f, 0.9f)};
    // A stroke in the fill's own colour pushes each edge out by 0.04 of the width, so the sign
    // reaches slightly past the box at its lower corners.
    p.StrokePolygon(tri, b.width * 0.08f, ArtKit::Mul(kAmber, tint));
    p.FillPolygon(tri, ArtKit::Mul(kAmber, tint));
    p.DrawLine(ArtKit::At(b, 0.5f, 0.34f), ArtKit::At(b, 0.5f, 0.62f), b.width * 0.1f,
               ArtKit::Mul(ArtKit::kInk, tint));
    p.FillCircle(ArtKit::At(b, 0.5f, 0.76f), b.width * 0.06f, ArtKit::Mul(ArtKit::kInk, tint));
}

void BadgeWarning(Painter& p, const Box& box, Color tint) {
    // The plate is painted first, because the argument is evaluated before WarningSign runs.
    WarningSign(p, Plate(p, box, tint, kAmber), tint);
}

// --- rows
// ---------------------------------------------------------------------------------------------------

void Row(Painter& p, const Box& box, Color tint) {
    // A row 200 high would get a radius of 60 and is held to 36; below 120 high the radius follows
    // the height.
    float r = std::min(box.height * 0.3f, 36.f);
    p.FillRoundedRect(box, r, ArtKit::Mul({1, 1, 1, 0.07f}, tint));
    p.StrokeRoundedRect(box, r, 2, ArtKit::Mul({1, 1, 1, 0.12f}, tint));
}

void IconAnalytics(Painter& p, const Box& box, Color tint) {
    Box b = ArtKit::Square(box);
    p.FillRoundedRect(b, b.width * 0.24f, ArtKit::Mul(Color::Hex(0x3f7bff), tint));
    Box in = b.Inflated(-b.width * 0.2f);
    const Vector2 line[4] = {ArtKit::At(in, 0.f, 0.8f), ArtKit::At(in, 0.35f, 0.45f),
                             ArtKit::At(in, 0.6f, 0.62f), ArtKit::At(in, 1.f, 0.1f)};
    p.DrawPolyline(line, b.width * 0.09f, ArtKit::Mul(Color::white(), tint));
    // The dots have a radius of 0.07 against the line's half width of 0.045, so they stand out as
    // beads at the bends and both ends.
    for (const Vector2& v : line) p.FillCircle(v, b.width * 0.07f, ArtKit::Mul(Color::white(), tint));
}

void IconAds(Painter& p, const Box& box, Color tint) {
    Box b = ArtKit::Square(box);
    p.FillRoundedRect(b, b.width * 0.24f, ArtKit::Mul(kPink, tint));
    Box screen = b.Inflated(-b.width * 0.18f);
    // Only the height shrinks, so the screen keeps its top edge and frees the space beneath for
    // the bar drawn last. The screen ends at about 0.68 of the icon and the bar starts at 0.8.
    screen.height *= 0.78f;
    p.FillRoundedRect(screen, b.width * 0.08f, ArtKit::Mul(Color::white(), tint));
    Vector2 c = screen.center();
    float s = screen.height * 0.26f;
    const Vector2 play[3] = {{c.x - s * 0.7f, c.y - s}, {c.x + s, c.y}, {c.x - s * 0.7f, c.y + s}};
    p.FillPolygon(play, ArtKit::Mul(kPink, tint));
    p.FillRoundedRect({b.x + b.width * 0.36f, b.yMax() - b.height * 0.2f, b.width * 0.28f, b.height * 0.06f},
                      b.height * 0.03f, ArtKit::Mul(Color::white(), tint));
}

// --- buttons
// ------------------------------------------------------------------------------------------------

void ButtonSecondary(Painter& p, const Box& box, Color tint) {
    float r = box.height * 0.42f;
    p.FillRoundedRect(box, r, ArtKit::Mul({1, 1, 1, 0.08f}, tint));
    // Insetting by half the stroke's width keeps the outline inside the box; the radius drops by
    // the same 2 so the corners stay parallel.
    p.StrokeRoundedRect(box.Inflated(-2), r - 2, 4, ArtKit::Mul({1, 1, 1, 0.55f}, tint));
}

void ButtonClose(Painter& p, const Box& box, Color tint) {
    Box b = ArtKit::Square(box);
    ArtKit::RoundButton(p, b, Color::Hex(0xff2a6d), tint);
    Color w = ArtKit::Mul(Color::white(), tint);
    float k = 0.33f;
    // Both strokes are raised by 0.03 of the side, so the cross centres at 0.47 of the height: 3.3
    // units above the middle on a button of 110.
    p.DrawLine(ArtKit::At(b, k, k - 0.03f), ArtKit::At(b, 1 - k, 1 - k - 0.03f), b.width * 0.1f, w);
    p.DrawLine(ArtKit::At(b, 1 - k, k - 0.03f), ArtKit::At(b, k, 1 - k - 0.03f), b.width * 0.1f, w);
}

void Marker(Painter& p, const Box& box, Color tint) {
    float r = box.height * 0.5f;
    p.FillSoftShadow({box.x, box.y + 4, box.width, box.height}, r, 12, ArtKit::Mul({0, 0, 0, 0.45f}, tint));
    p.FillRoundedRect(box, r, ArtKit::Mul(Color::Hex(0x1b1446, 0.92f), tint));
    p.StrokeRoundedRect(box.Inflated(-1.5f), r - 1.5f, 3, ArtKit::Mul(ArtKit::WithAlpha(kAmber, 0.9f), tint));
    // The icon is a square of 0.68 of the height with 0.16 above and below, which centres it
    // vertically: 40.8 units on a marker 60 high.
    Box icon{box.x + box.height * 0.2f, box.y + box.height * 0.16f, box.height * 0.68f, box.height * 0.68f};
    WarningSign(p, icon, tint);
}

// --- the switch
// ---------------------------------------------------------------------------------------------

void ToggleTrack(Painter& p, const Box& box, Color tint) {
    float r = box.height * 0.5f;
    // The shadow and the outline take only the tint's alpha: they fade with the track but stay
    // black and white whatever its colour.
    p.FillRoundedRect({box.x, box.y + 4, box.width, box.height}, r, {0, 0, 0, 0.35f * tint.a});
    // The top is darker than the tint and the bottom lighter, which makes the track look sunken.
    const std::array<GradientStop, 2> stops{GradientStop{0, ArtKit::Shade(tint, -0.2f)},
                                            GradientStop{1, ArtKit::Shade(tint, 0.1f)}};
    p.FillPolygonLinearGradient(engine::Tessellator::RoundedRect(box, r, 10), {box.x, box.y},
                                {box.x, box.yMax()}, stops);
    p.StrokeRoundedRect(box.Inflated(-1.5f), r - 1.5f, 3, {1, 1, 1, 0.25f * tint.a});
}

void ToggleKnob(Painter& p, const Box& box, Color tint) {
    Box b = ArtKit::Square(box);
    Vector2 c = b.center();
    float r = b.width * 0.5f;
    p.FillSoftEllipse({c.x, c.y + r * 0.15f}, {r, r}, r * 0.25f, ArtKit::Mul({0, 0, 0, 0.4f}, tint));
    // White at the top falling to a pale grey at the bottom, the reverse of the track's shading,
    // makes the knob look raised.
    const std::array<GradientStop, 2> stops{GradientStop{0, ArtKit::Mul(Color::white(), tint)},
                                            GradientStop{1, ArtKit::Mul(Color::Hex(0xd9d4e6), tint)}};
    p.FillPolygonLinearGradient(engine::Tessellator::Ellipse(c, {r, r}, 40), {c.x, c.y - r}, {c.x, c.y + r},
                                stops);
}

void ToggleOn(Painter& p, const Box& box, Color tint) {
    Box b = ArtKit::Square(box);
    const Vector2 tick[3] = {ArtKit::At(b, 0.18f, 0.52f), ArtKit::At(b, 0.42f, 0.76f),
                             ArtKit::At(b, 0.84f, 0.26f)};
    p.DrawPolyline(tick, b.width * 0.16f, ArtKit::Mul(Color::white(), tint));
}

void ToggleOff(Painter& p, const Box& box, Color tint) {
    Box b = ArtKit::Square(box);
    // The cross is slightly see-through, so it is fainter than the fully white tick of ToggleOn.
    Color w = ArtKit::Mul({1, 1, 1, 0.85f}, tint);
    p.DrawLine(ArtKit::At(b, 0.24f, 0.24f), ArtKit::At(b, 0.76f, 0.76f), b.width * 0.14f, w);
    p.DrawLine(ArtKit::At(b, 0.76f, 0.24f), ArtKit::At(b, 0.24f, 0.76f), b.width * 0.14f, w);
}

} // namespace

void ConsentSprites::Register() {
    // The sizes set the proportions the drawings are made for. The card's glow, band and stars use
    // fixed offsets, so changing a card's size moves them relative to its edges, while the badges
    // and icons simply scale.
    SpriteSheet::Add({
        {"consent_card", {960, 1400}, ConsentCard},
        {"consent_warning_card", {900, 900}, WarningCard},
        {"consent_scrim", {1080, 1920}, Scrim},
        {"consent_badge_free", {200, 200}, BadgeFree},
        {"consent_badge_data", {200, 200}, BadgeData},
        {"consent_badge_privacy", {200, 200}, BadgePrivacy},
        {"consent_badge_warning", {200, 200}, BadgeWarning},
        {"consent_icon_analytics", {96, 96}, IconAnalytics},
        {"consent_icon_ads", {96, 96}, IconAds},
        {"consent_row", {840, 200}, Row},
        {"button_secondary", {520, 120}, ButtonSecondary},
        {"button_close", {110, 110}, ButtonClose},
        {"consent_marker", {300, 60}, Marker},
        {"toggle_track", {170, 86}, ToggleTrack},
        {"toggle_knob", {72, 72}, ToggleKnob},
        {"toggle_on", {44, 44}, ToggleOn},
        {"toggle_off", {44, 44}, ToggleOff},
    });
}
