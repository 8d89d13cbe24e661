/*
 * Paints the start-up, phone and settings pictures from code: each sprite is a function that draws
 * shapes into the box it is given and colours them through a tint. Register hands SpriteSheet a
 * table of names, sizes and painters; the painters are private to the file, so that table is the
 * only way to reach them. They keep no state between calls. Larger pictures are layered back to
 * front from shared pieces: NightSky first, then Skyline, then whatever stands before them. The
 * arrows and social buttons are thin wrappers giving one helper its direction, or its face colour
 * and mark.
 */
#include "game/ui/draw/ScreenSprites.h"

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

using Points = std::vector<Vector2>;

const Color kNight = Color::Hex(0x140c2c);
const Color kPink = Color::Hex(0xff4fa3);
const Color kGold = Color::Hex(0xffc21c);

/// Stars scattered over the upper part of a sky.
void Stars(Painter& p, const Box& box, int count, Color tint, int seed) {
    for (int i = 0; i < count; ++i) {
        // Swapping the arguments gives u and v different hashes from the same star and seed; with
        // equal ones the stars would line up on a diagonal. For hashes between 0 and 1, v ends at
        // 0.55, which keeps stars out of the lower 45% of the box.
        float u = ArtKit::Hash01(i, seed), v = ArtKit::Hash01(seed, i) * 0.55f;
        float r = 1.5f + ArtKit::Hash01(i * 7, seed) * 3.5f;
        p.FillCircle(ArtKit::At(box, u, v), r,
                     ArtKit::Mul({1, 1, 1, 0.35f + ArtKit::Hash01(i, i) * 0.6f}, tint));
    }
}

/// A row of buildings along the bottom of `box`, with lit windows.
void Skyline(Painter& p, const Box& box, float top, Color body, Color tint, int seed) {
    // `top` is a y coordinate, not a height: it marks the highest a roof may reach. In
    // LogoBackdrop's 1080x1920 box it is 1344, leaving 576 pixels, so hashes from 0 to 1 give
    // buildings 259 to 576 tall and 76 to 162 wide.
    float x = box.x;
    int i = 0;
    // A box of zero width draws nothing, and otherwise the 4 added after each building moves x on.
    // The last building keeps its full width even where that passes the box's right edge.
    while (x < box.xMax()) {
        float w = box.width * (0.07f + ArtKit::Hash01(i, seed) * 0.08f);
        float h = (box.yMax() - top) * (0.45f + ArtKit::Hash01(seed, i) * 0.55f);
        Box b{x, box.yMax() - h, w, h};
        p.FillRect(b, ArtKit::Mul(body, tint));
        // The windows sit on a grid of 22 by 26 pixels. Stopping 14 short of the right and bottom
        // edges keeps each 9x12 pane inside the wall, with at least 2 pixels left below it.
        for (float wy = b.y + 14; wy < b.yMax() - 14; wy += 26)
            for (float wx = b.x + 10; wx < b.xMax() - 14; wx += 22)
                if (ArtKit::Hash01(static_cast<int>(wx), static_cast<int>(wy) + seed) > 0.62f)
                    p.FillRect({wx, wy, 9, 12}, ArtKit::Mul({1.f, 0.86f, 0.45f, 0.8f}, tint));
        x += w + 4;
        ++i;
    }
}

// The star count and seed are fixed, so boxes of the same place and size get the same sky. It
// fills the whole box and must be painted before anything standing in front of it.
void NightSky(Painter& p, const Box& box, Color tint) {
    p.FillVerticalGradient(box, ArtKit::Mul(Color::Hex(0x0b0720), tint),
                           ArtKit::Mul(Color::Hex(0x3a1552), tint));
    Stars(p, box, 70, tint, 3);
}

// --- logo and splash --------------------------------------------------------------------------------

void LogoBackdrop(Painter& p, const Box& box, Color tint) {
    NightSky(p, box, tint);
    ArtKit::Glow(p, {box.center().x, box.y + box.height * 0.42f}, {box.width * 0.7f, box.width * 0.7f},
                 ArtKit::Mul({1.f, 0.3f, 0.65f, 0.35f}, tint));
    Skyline(p, box, box.y + box.height * 0.7f, Color::Hex(0x120a22), tint, 11);
}

/// Two brass stanchions with the red velvet rope slung between them, and a star above.
void LogoMark(Painter& p, const Box& box, Color tint) {
    // Everything below is a fraction of this square's side, so the mark keeps its proportions at
    // any size. At 600 pixels the posts stand at x 108 and 492, 42 wide and 276 tall.
    Box b = ArtKit::Square(box);
    float s = b.width;
    Vector2 l{b.x + s * 0.18f, b.y + s * 0.42f}, r{b.x + s * 0.82f, b.y + s * 0.42f};
    float postH = s * 0.46f, postW = s * 0.07f;
    p.FillSoftEllipse({b.center().x, b.y + s * 0.92f}, {s * 0.42f, s * 0.05f}, s * 0.04f,
                      ArtKit::Mul({0, 0, 0, 0.5f}, tint));
    // The rope's sag, thick and dark red with a light edge.
    Points rope;
    // Twenty-five points follow half a sine wave: the ends hang 0.05 of the side below the post
    // tops and the middle 0.2 lower still. At 600 pixels that is 30 below at the ends and 150 at
    // the middle.
    for (int i = 0; i <= 24; ++i) {
        float t = static_cast<float>(i) / 24.f;
        rope.push_back({l.x + (r.x - l.x) * t, l.y + s * 0.05f + std::sin(t * 3.14159f) * s * 0.2f});
    }
    // The rope goes down before the posts so that they cover its ends. The two strokes share one
    // path, the narrower on top, which leaves the dark colour showing as an edge on both sides.
    p.DrawPolyline(rope, s * 0.075f, ArtKit::Mul(Color::Hex(0x7d0a2a), tint));
    p.DrawPolyline(rope, s * 0.04f, ArtKit::Mul(Color::Hex(0xc2184b), tint));
    for (Vector2 top : {l, r}) {
        Box post{top.x - postW * 0.5f, top.y, postW, postH};
        p.FillRoundedRect(post, postW * 0.4f, ArtKit::Mul(Color::Hex(0xb07d00), tint));
        p.FillRect({post.x + postW * 0.2f, post.y, postW * 0.25f, post.height},
                   ArtKit::Mul(Color::Hex(0xffe08a), tint));
        p.FillEllipse({top.x, top.y + postH}, {s * 0.1f, s * 0.03f}, ArtKit::Mul(Color::Hex(0x8a6100), tint));
        p.FillCircle(top, s * 0.06f, ArtKit::Mul(kGold, tint));
        p.FillCircle({top.x - s * 0.018f, top.y - s * 0.02f}, s * 0.02f,
                     ArtKit::Mul(Color::Hex(0xfff3c4), tint));
    }
    Vector2 star{b.center().x, b.y + s * 0.17f};
    ArtKit::Glow(p, star, {s * 0.22f, s * 0.22f}, ArtKit::Mul({1, 0.85f, 0.3f, 0.5f}, tint));
    ArtKit::Sticker(p, ArtKit::StarPoints(star, s * 0.12f, s * 0.05f), kGold, tint, s * 0.018f, s * 0.006f);
}

// The wall covers the skyline below 0.48 of the height, so only roofs rising above that line
// remain visible. Wall and door both run down to the box's bottom edge; resizing either means
// keeping its offset and height fractions adding up to 1.
void SplashBackdrop(Painter& p, const Box& box, Color tint) {
    NightSky(p, box, tint);
    Skyline(p, box, box.y + box.height * 0.5f, Color::Hex(0x1a0f30), tint, 5);
    // The club's front: a dark wall with a neon frame round its door.
    Box wall{box.x + box.width * 0.12f, box.y + box.height * 0.48f, box.width * 0.76f, box.height * 0.52f};
    p.FillRect(wall, ArtKit::Mul(Color::Hex(0x22143a), tint));
    Box door{wall.center().x - wall.width * 0.17f, wall.y + wall.height * 0.3f, wall.width * 0.34f,
             wall.height * 0.7f};
    ArtKit::Glow(p, door.center(), {door.width, door.height * 0.7f},
                 ArtKit::Mul({1, 0.3f, 0.7f, 0.4f}, tint));
    p.FillRect(door, ArtKit::Mul(Color::Hex(0x0c0618), tint));
    p.StrokeRect(door.Inflated(10), 8, ArtKit::Mul(kPink, tint));
    // The sign is left as a blank plate, since wording comes from a label. It ends at 0.22 of the
    // wall's height, clear of the door, which starts at 0.3.
    Box sign{wall.x + wall.width * 0.04f, wall.y + wall.height * 0.07f, wall.width * 0.92f,
             wall.height * 0.15f};
    p.FillRoundedRect(sign, 24, ArtKit::Mul(Color::Hex(0x100822), tint));
    p.StrokeRoundedRect(sign, 24, 6, ArtKit::Mul(Color::Hex(0x5cf2ff), tint));
}

// --- phone view --------------------------------------------------------------------------------------

void PhoneRoom(Painter& p, const Box& box, Color tint) {
    p.FillVerticalGradient(box, ArtKit::Mul(Color::Hex(0x2b1846), tint),
                           ArtKit::Mul(Color::Hex(0x140b24), tint));
    // A window on the city at night.
    Box win{box.x + box.width * 0.1f, box.y + box.height * 0.08f, box.width * 0.8f, box.height * 0.3f};
    // The sky and skyline painters take any box, so here they fill just the window. The frame and
    // its middle bar are stroked after them and so lie on top of the view.
    NightSky(p, win, tint);
    Skyline(p, win, win.y + win.height * 0.45f, Color::Hex(0x0e0820), tint, 21);
    p.StrokeRect(win, 18, ArtKit::Mul(Color::Hex(0x4a2d6b), tint));
    p.DrawLine({win.center().x, win.y}, {win.center().x, win.yMax()}, 12,
               ArtKit::Mul(Color::Hex(0x4a2d6b), tint));
    // The lamp's warm light on the wall.
    ArtKit::Glow(p, {box.x + box.width * 0.85f, box.y + box.height * 0.55f},
                 {box.width * 0.45f, box.width * 0.45f}, ArtKit::Mul({1.f, 0.7f, 0.35f, 0.25f}, tint));
    // The floor strip comes last, over the wall gradient and the lamp's glow. Its 0.86 offset and
    // 0.14 height together reach the bottom of the box.
    p.FillRect({box.x, box.y + box.height * 0.86f, box.width, box.height * 0.14f},
               ArtKit::Mul(Color::Hex(0x1a0e2c), tint));
}

// The case, shadow, screen and fittings are layered in that order. Only the corner radius follows
// the box, 103 pixels at a width of 860; the insets and fittings are fixed pixels and do not scale
// with it.
void PhoneBody(Painter& p, const Box& box, Color tint) {
    float r = box.width * 0.12f;
    p.FillSoftShadow({box.x, box.y + 24, box.width, box.height}, r, 40, ArtKit::Mul({0, 0, 0, 0.55f}, tint));
    p.FillRoundedRect(box, r, ArtKit::Mul(Color::Hex(0x15121c), tint));
    p.StrokeRoundedRect(box.Inflated(-4), r - 4, 6, ArtKit::Mul(Color::Hex(0x3b3548), tint));
    Box screen = box.Inflated(-26);
    // Moving the top down by 40 and cutting the height by 70 also lifts the bottom by 30. The
    // border is thus 10 pixels thicker above the screen than below, which makes room for the
    // speaker slot and camera.
    screen.y += 40;
    screen.height -= 70;
    p.FillVerticalGradient(screen, ArtKit::Mul(Color::Hex(0xf4f1ff), tint),
                           ArtKit::Mul(Color::Hex(0xe1dcf5), tint));
    // The speaker slot and the camera.
    p.FillRoundedRect({box.center().x - 60, box.y + 26, 120, 14}, 7, ArtKit::Mul(Color::Hex(0x2d2838), tint));
    p.FillCircle({box.center().x + 90, box.y + 33}, 8, ArtKit::Mul(Color::Hex(0x2d2838), tint));
}

void OfferCard(Painter& p, const Box& box, Color tint) {
    ArtKit::Card(p, box, 36, Color::white(), tint, 0.6f);
    p.StrokeRoundedRect(box, 36, 3, ArtKit::Mul(Color::Hex(0xd6cff0), tint));
}

void OfferBadge(Painter& p, const Box& box, Color tint) {
    Box b = ArtKit::Square(box);
    Vector2 c = b.center();
    float r = b.width * 0.5f;
    ArtKit::Glow(p, c, {r * 1.1f, r * 1.1f}, ArtKit::Mul({1, 0.8f, 0.2f, 0.5f}, tint));
    // Twelve points with an inner radius close to the outer one, 78 against 95 in a 200 pixel box,
    // give a scalloped seal rather than a spiky star. The white star on it uses 45 and 20, so its
    // points are far deeper.
    ArtKit::Sticker(p, ArtKit::StarPoints(c, r * 0.95f, r * 0.78f, 12), kGold, tint, r * 0.08f, r * 0.03f);
    p.FillPolygon(ArtKit::StarPoints(c, r * 0.45f, r * 0.2f), ArtKit::Mul(Color::white(), tint));
}

void OfferDot(Painter& p, const Box& box, Color tint) {
    // The tint is used directly as the dot's colour, so the image showing it decides how it looks.
    // Taking the shorter side keeps the dot round and inside a box that is not square.
    p.FillCircle(box.center(), std::min(box.width, box.height) * 0.5f, tint);
}

// Draws both directions: `dir` is 1 or -1 and mirrors the chevron's horizontal offsets about its
// centre. In a 130 pixel box the tip lies 14 pixels to one side and the two tails 11.7 to the
// other.
void Arrow(Painter& p, const Box& box, Color tint, bool right) {
    Box b = ArtKit::Square(box);
    ArtKit::RoundButton(p, b, Color::Hex(0x7b4dff), tint);
    // The mark sits 3% of the height above the centre, as it does in ButtonBack and ButtonClose.
    // Change the lift in all three together, or marks on neighbouring round buttons will stop
    // lining up.
    Vector2 c{b.center().x, b.center().y - b.height * 0.03f};
    float s = b.width * 0.18f, dir = right ? 1.f : -1.f;
    Points chevron{
        {c.x - s * 0.5f * dir, c.y - s}, {c.x + s * 0.6f * dir, c.y}, {c.x - s * 0.5f * dir, c.y + s}};
    p.DrawPolyline(chevron, b.width * 0.09f, ArtKit::Mul(Color::white(), tint));
}
void ArrowNext(Painter& p, const Box& box, Color tint) {
    Arrow(p, box, tint, true);
}
void ArrowPrev(Painter& p, const Box& box, Color tint) {
    Arrow(p, box, tint, false);
}

void ButtonVideo(Painter& p, const Box& box, Color tint) {
    ArtKit::CandyButton(p, box, box.height * 0.42f, Color::Hex(0xff8a1f), tint);
    // A play mark at the left end, in a white circle.
    float r = box.height * 0.26f;
    // Placement follows the height, not the width, so the mark stays at the left end of a button
    // of any length. At 560x150 the circle spans x 43.5 to 121.5, leaving the rest free for a
    // label.
    Vector2 c{box.x + box.height * 0.55f, box.center().y - box.height * 0.04f};
    p.FillCircle(c, r, ArtKit::Mul(Color::white(), tint));
    // The tip reaches farther from the centre than the back edge, 0.55 against 0.35 of the radius,
    // because a triangle's weight lies toward its base and it would otherwise look pushed to the
    // left.
    Points tri{{c.x - r * 0.35f, c.y - r * 0.5f}, {c.x + r * 0.55f, c.y}, {c.x - r * 0.35f, c.y + r * 0.5f}};
    p.FillPolygon(tri, ArtKit::Mul(Color::Hex(0xff8a1f), tint));
}

void ButtonBack(Painter& p, const Box& box, Color tint) {
    Box b = ArtKit::Square(box);
    ArtKit::RoundButton(p, b, Color::Hex(0x5a5170), tint);
    Vector2 c{b.center().x, b.center().y - b.height * 0.03f};
    float s = b.width * 0.2f;
    p.DrawLine({c.x - s, c.y}, {c.x + s, c.y}, b.width * 0.08f, ArtKit::Mul(Color::white(), tint));
    // The head's middle point is the shaft's left end, so the two join at the tip. Both strokes
    // have the same width; change them together.
    p.DrawPolyline(Points{{c.x - s * 0.1f, c.y - s * 0.8f}, {c.x - s, c.y}, {c.x - s * 0.1f, c.y + s * 0.8f}},
                   b.width * 0.08f, ArtKit::Mul(Color::white(), tint));
}

// --- settings ----------------------------------------------------------------------------------------

void SettingsPanel(Painter& p, const Box& box, Color tint) {
    float r = 56;
    // The glow is painted before the card, which then covers its middle and leaves light only
    // around the panel's upper edges.
    ArtKit::Glow(p, {box.center().x, box.y + 120}, {box.width * 0.7f, 260},
                 ArtKit::Mul({1.f, 0.3f, 0.7f, 0.22f}, tint));
    ArtKit::Card(p, box, r, Color::Hex(0x231541), tint, 1.5f);
    p.StrokeRoundedRect(box.Inflated(3), r + 3, 6, ArtKit::Mul({1.f, 0.31f, 0.64f, 0.85f}, tint));
    Box header{box.x + 28, box.y + 28, box.width - 56, 130};
    // The gradient call takes no tint, so the tint is multiplied into each stop here. Both stops
    // are translucent and let the card's purple show through, more strongly toward the header's
    // bottom.
    const std::array<GradientStop, 2> stops{GradientStop{0, ArtKit::Mul({0.55f, 0.22f, 0.9f, 0.55f}, tint)},
                                            GradientStop{1, ArtKit::Mul({0.3f, 0.1f, 0.55f, 0.25f}, tint)}};
    p.FillPolygonLinearGradient(engine::Tessellator::RoundedRect(header, 36, 8), {header.x, header.y},
                                {header.x, header.yMax()}, stops);
}

void ButtonClose(Painter& p, const Box& box, Color tint) {
    Box b = ArtKit::Square(box);
    ArtKit::RoundButton(p, b, Color::Hex(0xff3b5c), tint);
    Vector2 c{b.center().x, b.center().y - b.height * 0.03f};
    float s = b.width * 0.16f, w = b.width * 0.09f;
    p.DrawLine({c.x - s, c.y - s}, {c.x + s, c.y + s}, w, ArtKit::Mul(Color::white(), tint));
    p.DrawLine({c.x - s, c.y + s}, {c.x + s, c.y - s}, w, ArtKit::Mul(Color::white(), tint));
}

void ButtonSmall(Painter& p, const Box& box, Color tint) {
    ArtKit::CandyButton(p, box, box.height * 0.4f, Color::Hex(0x7b4dff), tint);
}

// The body takes the tint as its plain colour, which is how one sprite shows both states of the
// switch. The shadow and rim use only the tint's alpha: they stay black and white but fade along
// with the track.
void ToggleTrack(Painter& p, const Box& box, Color tint) {
    float r = box.height * 0.5f;
    p.FillRoundedRect({box.x, box.y + 4, box.width, box.height}, r, {0, 0, 0, 0.35f * tint.a});
    p.FillRoundedRect(box, r, tint);
    p.StrokeRoundedRect(box.Inflated(-2), r - 2, 3, {1, 1, 1, 0.3f * tint.a});
}

// Unlike the track, the knob multiplies white by the tint. Its radius of 0.46 of the side gives 33
// pixels in the 72 pixel box.
void ToggleKnob(Painter& p, const Box& box, Color tint) {
    Box b = ArtKit::Square(box);
    p.FillSoftEllipse({b.center().x, b.center().y + 4}, {b.width * 0.5f, b.height * 0.5f}, 8,
                      {0, 0, 0, 0.35f * tint.a});
    p.FillCircle(b.center(), b.width * 0.46f, ArtKit::Mul(Color::white(), tint));
    p.StrokeCircle(b.center(), b.width * 0.46f, 2, ArtKit::Mul(Color::Hex(0xd6cff0), tint));
}

void IconMusic(Painter& p, const Box& box, Color tint) {
    Box b = ArtKit::Square(box);
    Color c = ArtKit::Mul(Color::white(), tint);
    float s = b.width;
    p.FillEllipse({b.x + s * 0.3f, b.y + s * 0.75f}, {s * 0.14f, s * 0.11f}, c);
    p.FillEllipse({b.x + s * 0.72f, b.y + s * 0.65f}, {s * 0.14f, s * 0.11f}, c);
    // Each stem stands just inside its note head's right edge, at 0.42 where the head ends at
    // 0.44, so the two shapes join without a gap.
    p.DrawLine({b.x + s * 0.42f, b.y + s * 0.75f}, {b.x + s * 0.42f, b.y + s * 0.2f}, s * 0.07f, c);
    p.DrawLine({b.x + s * 0.84f, b.y + s * 0.65f}, {b.x + s * 0.84f, b.y + s * 0.12f}, s * 0.07f, c);
    // The beam is 0.16 of the side thick at both ends and slants up to the right. It overlaps the
    // tops of both stems; move a stem and its end of the beam must follow.
    p.FillPolygon(Points{{b.x + s * 0.42f, b.y + s * 0.18f},
                         {b.x + s * 0.86f, b.y + s * 0.08f},
                         {b.x + s * 0.86f, b.y + s * 0.24f},
                         {b.x + s * 0.42f, b.y + s * 0.34f}},
                  c);
}

void IconSound(Painter& p, const Box& box, Color tint) {
    Box b = ArtKit::Square(box);
    Color c = ArtKit::Mul(Color::white(), tint);
    float s = b.width;
    p.FillPolygon(Points{{b.x + s * 0.12f, b.y + s * 0.38f},
                         {b.x + s * 0.3f, b.y + s * 0.38f},
                         {b.x + s * 0.52f, b.y + s * 0.18f},
                         {b.x + s * 0.52f, b.y + s * 0.82f},
                         {b.x + s * 0.3f, b.y + s * 0.62f},
                         {b.x + s * 0.12f, b.y + s * 0.62f}},
                  c);
    // Both arcs share a centre on the cone's wide edge, so the waves are concentric. The outer
    // one, at 0.34, reaches 0.86 of the side.
    p.DrawArc({b.x + s * 0.52f, b.center().y}, s * 0.18f, -50, 50, s * 0.06f, c);
    p.DrawArc({b.x + s * 0.52f, b.center().y}, s * 0.34f, -50, 50, s * 0.06f, c);
}

void IconVibration(Painter& p, const Box& box, Color tint) {
    Box b = ArtKit::Square(box);
    Color c = ArtKit::Mul(Color::white(), tint);
    float s = b.width;
    Box phone{b.x + s * 0.32f, b.y + s * 0.14f, s * 0.36f, s * 0.72f};
    p.StrokeRoundedRect(phone, s * 0.06f, s * 0.06f, c);
    // One loop draws both zigzags as mirror images. The outer points stand 0.1 of the side away
    // from the phone and the inner ones are pulled 0.06 back toward it, leaving 0.04: in an 80
    // pixel icon, 8 and 3.2 pixels.
    for (float dir : {-1.f, 1.f}) {
        float x = dir < 0 ? phone.x - s * 0.1f : phone.xMax() + s * 0.1f;
        p.DrawPolyline(Points{{x, b.y + s * 0.3f},
                              {x - dir * s * 0.06f, b.y + s * 0.4f},
                              {x, b.y + s * 0.5f},
                              {x - dir * s * 0.06f, b.y + s * 0.6f},
                              {x, b.y + s * 0.7f}},
                       s * 0.05f, c);
    }
}

// The narrow ellipse has the same height as the circle, so its ends meet the rim and read as
// meridians. MarkGlobe reuses this drawing, passing its finished colour as the tint.
void IconLanguage(Painter& p, const Box& box, Color tint) {
    Box b = ArtKit::Square(box);
    Color c = ArtKit::Mul(Color::white(), tint);
    float s = b.width, w = s * 0.055f;
    Vector2 ctr = b.center();
    p.StrokeCircle(ctr, s * 0.38f, w, c);
    p.StrokeEllipse(ctr, {s * 0.16f, s * 0.38f}, w, c);
    p.DrawLine({ctr.x - s * 0.38f, ctr.y}, {ctr.x + s * 0.38f, ctr.y}, w, c);
    p.DrawLine({ctr.x, ctr.y - s * 0.38f}, {ctr.x, ctr.y + s * 0.38f}, w, c);
}

void ChoiceOn(Painter& p, const Box& box, Color tint) {
    ArtKit::CandyButton(p, box, box.height * 0.4f, Color::Hex(0xff4fa3), tint);
}

// Uses the same corner radius as ChoiceOn, 0.4 of the height, so switching between the two keeps
// the corners alike. The fill is nearly clear, letting the panel behind show.
void ChoiceOff(Painter& p, const Box& box, Color tint) {
    float r = box.height * 0.4f;
    p.FillRoundedRect(box, r, ArtKit::Mul({1, 1, 1, 0.08f}, tint));
    p.StrokeRoundedRect(box.Inflated(-2), r, 4, ArtKit::Mul({1, 1, 1, 0.35f}, tint));
}

void Social(Painter& p, const Box& box, Color tint, Color face, void (*mark)(Painter&, const Box&, Color)) {
    Box b = ArtKit::Square(box);
    ArtKit::RoundButton(p, b, face, tint);
    // The mark's area is 0.44 of the button, centred across it but at 0.47 of its height, the same
    // 3% lift as the other round buttons. A 120 pixel button leaves about 53 pixels for it.
    Box inner{b.x + b.width * 0.28f, b.y + b.height * 0.25f, b.width * 0.44f, b.height * 0.44f};
    // The colour handed over already contains the tint, so a mark must use it as it is;
    // multiplying by the tint again would darken or fade it twice.
    mark(p, inner, ArtKit::Mul(Color::white(), tint));
}

// Plain marks: a thumb-up, a speech bubble, a globe, a play screen and a camera.
void MarkThumb(Painter& p, const Box& b, Color c) {
    p.FillRoundedRect({b.x, b.y + b.height * 0.42f, b.width * 0.22f, b.height * 0.58f}, b.width * 0.05f, c);
    p.FillRoundedRect({b.x + b.width * 0.3f, b.y + b.height * 0.4f, b.width * 0.7f, b.height * 0.6f},
                      b.width * 0.12f, c);
    // The thumb runs down to 0.55 of the height while the fist begins at 0.4, and that overlap
    // fuses them into one hand.
    p.FillRoundedRect({b.x + b.width * 0.38f, b.y, b.width * 0.24f, b.height * 0.55f}, b.width * 0.1f, c);
}
void MarkBubble(Painter& p, const Box& b, Color c) {
    p.FillEllipse({b.center().x, b.y + b.height * 0.42f}, {b.width * 0.5f, b.height * 0.38f}, c);
    // The tail's two upper corners lie inside the ellipse, so no gap shows between bubble and
    // tail; only the third corner reaches the bottom of the box.
    p.FillPolygon(Points{{b.x + b.width * 0.2f, b.y + b.height * 0.65f},
                         {b.x + b.width * 0.1f, b.yMax()},
                         {b.x + b.width * 0.45f, b.y + b.height * 0.75f}},
                  c);
}
void MarkGlobe(Painter& p, const Box& b, Color c) {
    // The globe's circle fills just 0.76 of its box, so the box is enlarged first to bring it
    // nearer the other marks in size.
    IconLanguage(p, b.Inflated(b.width * 0.1f), c);
}
void MarkPlay(Painter& p, const Box& b, Color c) {
    Box screen{b.x, b.y + b.height * 0.12f, b.width, b.height * 0.76f};
    p.FillRoundedRect(screen, b.width * 0.2f, c);
    Vector2 m = screen.center();
    float s = b.width * 0.18f;
    // This red equals the face colour SocialYoutube passes, so with a white tint the triangle
    // reads as a hole through the screen. Change the two together.
    p.FillPolygon(Points{{m.x - s * 0.7f, m.y - s}, {m.x + s, m.y}, {m.x - s * 0.7f, m.y + s}},
                  Color::Hex(0xe0245e));
}
void MarkCamera(Painter& p, const Box& b, Color c) {
    p.StrokeRoundedRect(b, b.width * 0.28f, b.width * 0.1f, c);
    p.StrokeCircle(b.center(), b.width * 0.22f, b.width * 0.1f, c);
    p.FillCircle({b.x + b.width * 0.76f, b.y + b.height * 0.24f}, b.width * 0.06f, c);
}

void SocialFacebook(Painter& p, const Box& box, Color tint) {
    Social(p, box, tint, Color::Hex(0x3f66d6), MarkThumb);
}
void SocialTwitter(Painter& p, const Box& box, Color tint) {
    Social(p, box, tint, Color::Hex(0x1fa1f2), MarkBubble);
}
void SocialWebsite(Painter& p, const Box& box, Color tint) {
    Social(p, box, tint, Color::Hex(0x22c965), MarkGlobe);
}
void SocialYoutube(Painter& p, const Box& box, Color tint) {
    Social(p, box, tint, Color::Hex(0xe0245e), MarkPlay);
}
void SocialInstagram(Painter& p, const Box& box, Color tint) {
    Social(p, box, tint, Color::Hex(0xb23fd6), MarkCamera);
}

void CreditsPanel(Painter& p, const Box& box, Color tint) {
    p.FillRoundedRect(box, 30, ArtKit::Mul({0, 0, 0, 0.25f}, tint));
    p.StrokeRoundedRect(box, 30, 2, ArtKit::Mul({1, 1, 1, 0.12f}, tint));
}

} // namespace

// Each row ties a name to a size and a painter. Names are the keys images ask for, so renaming one
// means changing its users too. Before changing a size, check its painter for fixed pixel offsets,
// as in PhoneBody and SettingsPanel, which will not scale.
void ScreenSprites::Register() {
    SpriteSheet::Add({
        {"logo_backdrop", {1080, 1920}, LogoBackdrop},
        {"logo_mark", {600, 600}, LogoMark},
        {"splash_backdrop", {1080, 1920}, SplashBackdrop},
        {"phone_room", {1080, 1920}, PhoneRoom},
        {"phone_body", {860, 1500}, PhoneBody},
        {"offer_card", {740, 900}, OfferCard},
        {"offer_badge", {200, 200}, OfferBadge},
        {"offer_dot", {28, 28}, OfferDot},
        {"arrow_next", {130, 130}, ArrowNext},
        {"arrow_prev", {130, 130}, ArrowPrev},
        {"button_video", {560, 150}, ButtonVideo},
        {"button_back", {130, 130}, ButtonBack},
        {"settings_panel", {960, 1500}, SettingsPanel},
        {"button_close", {120, 120}, ButtonClose},
        {"button_small", {380, 120}, ButtonSmall},
        {"toggle_track", {180, 84}, ToggleTrack},
        {"toggle_knob", {72, 72}, ToggleKnob},
        {"icon_music", {80, 80}, IconMusic},
        {"icon_sound", {80, 80}, IconSound},
        {"icon_vibration", {80, 80}, IconVibration},
        {"icon_language", {80, 80}, IconLanguage},
        {"settings_choice_on", {260, 100}, ChoiceOn},
        {"settings_choice_off", {260, 100}, ChoiceOff},
        {"social_facebook", {120, 120}, SocialFacebook},
        {"social_twitter", {120, 120}, SocialTwitter},
        {"social_website", {120, 120}, SocialWebsite},
        {"social_youtube", {120, 120}, SocialYoutube},
        {"social_instagram", {120, 120}, SocialInstagram},
        {"credits_panel", {800, 900}, CreditsPanel},
    });
}
