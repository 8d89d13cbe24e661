/*
 * Draws the pieces laid over the door scene and its windows: buttons, progress bar, stars, signs,
 * speech bubble, swipe labels, panels and veils. Each function paints back to front into the box
 * it is given, and helpers such as SignBadge, BoardHeading and SwipeBanner serve pairs of sprites
 * that differ in colour or mark. The tint plays two parts: in most sprites it multiplies their own
 * colours, while in the bar, the pill and the veils it is the main colour or lends just its alpha.
 * Register adds the sprites as steady ones, except the results veil, which follows the clock.
 */
#include "game/ui/draw/HudSprites.h"

#include "game/widgets/draw/ArtKit.h"
#include "game/widgets/draw/SpriteSheet.h"

#include "engine/render/Painter.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/time/Time.h"

#include <algorithm>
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

// --- buttons ----------------------------------------------------------------------------------------

void ButtonId(Painter& p, const Box& box, Color tint) {
    Box b = ArtKit::Square(box);
    ArtKit::CandyButton(p, b, b.width * 0.26f, Color::Hex(0x3f7bff), tint);
    // The icon is fitted to the upper 93% of the button, which places it slightly above the
    // middle.
    Box face{b.x, b.y, b.width, b.height * 0.93f};
    // This looks up another sprite by name while drawing, so icon_id_card has to be registered
    // before the button is first drawn, though not before the button is registered.
    engine::SpriteLibrary::Draw("icon_id_card", p, face.Inflated(-b.width * 0.04f), tint);
}

void ButtonRules(Painter& p, const Box& box, Color tint) {
    Box b = ArtKit::Square(box);
    ArtKit::CandyButton(p, b, b.width * 0.26f, Color::Hex(0xff9f1c), tint);
}

void ButtonPlay(Painter& p, const Box& box, Color tint) {
    ArtKit::CandyButton(p, box, box.height * 0.42f, Color::Hex(0x22c965), tint);
}

void ButtonHint(Painter& p, const Box& box, Color tint) {
    Box b = ArtKit::Square(box);
    ArtKit::RoundButton(p, b, Color::Hex(0xffc21c), tint);
    Vector2 c{b.center().x, b.center().y - b.height * 0.06f};
    float r = b.width * 0.2f;
    ArtKit::Glow(p, c, {r * 2.f, r * 2.f}, ArtKit::Mul({1, 1, 0.8f, 0.55f}, tint));
    p.FillCircle(c, r, ArtKit::Mul(Color::Hex(0xfffbe6), tint));
    // The socket starts 0.75r below the bulb's centre, so it overlaps the glass. The bulb's
    // outline is stroked last and stays whole across that overlap.
    p.FillRoundedRect({c.x - r * 0.5f, c.y + r * 0.75f, r, r * 0.7f}, r * 0.18f,
                      ArtKit::Mul(Color::Hex(0x6b6f80), tint));
    p.DrawLine({c.x - r * 0.45f, c.y + r * 1.05f}, {c.x + r * 0.45f, c.y + r * 1.05f}, r * 0.12f,
               ArtKit::Mul(Color::Hex(0xc9ced8), tint));
    // Angles from 180 to 270 lie in the upper left, so this arc is a glint on that side of the
    // glass.
    p.DrawArc(c, r * 0.55f, 200, 260, r * 0.14f, ArtKit::Mul(Color::white(), tint));
    p.StrokeCircle(c, r, r * 0.1f, ArtKit::Mul(Color::Hex(0xb07d00), tint));
}

void ButtonPause(Painter& p, const Box& box, Color tint) {
    Box b = ArtKit::Square(box);
    ArtKit::RoundButton(p, b, Color::Hex(0x7b4dff), tint);
    Vector2 c{b.center().x, b.center().y - b.height * 0.03f};
    float h = b.height * 0.34f, w = b.width * 0.11f;
    // The bars' centres are 1.9w apart and each is w wide, leaving a gap of 0.9w. In a 120 box w
    // is 13.2 and the gap about 11.9.
    for (float dx : {-w * 0.95f, w * 0.95f})
        p.FillRoundedRect({c.x + dx - w * 0.5f, c.y - h * 0.5f, w, h}, w * 0.35f,
                          ArtKit::Mul(Color::white(), tint));
}

// --- the progress bar --------------------------------------------------------------------------------

void BarBackground(Painter& p, const Box& box, Color tint) {
    float r = box.height * 0.5f;
    // The frame is painted outside the given box, by 14% of its height on each side: about 6 units
    // for a bar 44 high. This lets a fill with the same box as the track sit exactly inside the
    // frame.
    Box outer = box.Inflated(box.height * 0.14f);
    p.FillSoftShadow({outer.x, outer.y + 6, outer.width, outer.height}, outer.height * 0.5f, 16,
                     {0, 0, 0, 0.5f * tint.a});
    // The frame keeps its own dark and white and takes just the alpha of the tint; the track
    // further down takes the whole tint.
    p.FillRoundedRect(outer, outer.height * 0.5f, {0.05f, 0.03f, 0.09f, 0.92f * tint.a});
    p.StrokeRoundedRect(outer, outer.height * 0.5f, 3, {1, 1, 1, 0.22f * tint.a});
    p.FillRoundedRect(box, r, tint);
    // The track's inner shadow along its top edge.
    p.FillRoundedRect({box.x, box.y, box.width, box.height * 0.45f}, {r, r, 0, 0}, {0, 0, 0, 0.3f * tint.a});
}

void BarFill(Painter& p, const Box& box, Color tint) {
    // An empty bar draws nothing.
    if (box.width < 1) return;
    // Half the smaller side keeps the corners valid when the bar is nearly empty. At 44 high a
    // fill 20 wide gets a radius of 10 instead of 22.
    float r = std::min(box.height, box.width) * 0.5f;
    Points outline = engine::Tessellator::RoundedRect(box, r, 8);
    const std::array<GradientStop, 3> stops{GradientStop{0, ArtKit::Shade(tint, 0.35f)},
                                            GradientStop{0.5f, tint},
                                            GradientStop{1, ArtKit::Shade(tint, -0.25f)}};
    p.FillPolygonLinearGradient(outline, {box.x, box.y}, {box.x, box.yMax()}, stops);
    // Candy stripes, clipped to the fill.
    {
        // The inner block ends the clip before the gloss is painted. The clip is the rectangle of
        // the box, not its rounded outline.
        Painter::Scope scope(p);
        p.PushClip(box);
        float step = box.height * 1.1f;
        // A stripe leans right and ends one bar height beyond its start, so the loop begins one
        // height before the left edge to catch any stripe that could reach into the box.
        for (float x = box.x - box.height; x < box.xMax(); x += step) {
            const Vector2 stripe[4] = {{x, box.yMax()},
                                       {x + box.height * 0.5f, box.yMax()},
                                       {x + box.height * 1.0f, box.y},
                                       {x + box.height * 0.5f, box.y}};
            p.FillPolygon(stripe, {1, 1, 1, 0.12f * tint.a});
        }
    }
    float inset = box.height * 0.18f;
    // The gloss is left out until the fill is wider than it is high. Beyond that r is half the
    // height, so the gloss is at least 0.4 of the height long.
    if (box.width > box.height)
        p.FillRoundedRect({box.x + r * 0.6f, box.y + inset * 0.7f, box.width - r * 1.2f, box.height * 0.24f},
                          box.height * 0.12f, {1, 1, 1, 0.4f * tint.a});
}

// --- stars ----------------------------------------------------------------------------------------------

void StarOn(Painter& p, const Box& box, Color tint) {
    Box b = ArtKit::Square(box);
    Vector2 c{b.center().x, b.center().y + b.height * 0.03f};
    float R = b.width * 0.5f;
    // Three stars are nested here: a dark one at R, a bright face at 0.84R and a pale shine at
    // 0.4R. Each has an inner radius of half its outer one, so they keep the same shape. In a 128
    // box R is 64 and the dark rim is about 10 wide at the points.
    Points outer = ArtKit::StarPoints(c, R, R * 0.5f);
    p.FillSoftShadow({b.x, b.y + R * 0.2f, b.width, b.height}, R * 0.5f, R * 0.4f,
                     ArtKit::Mul({0, 0, 0, 0.35f}, tint));
    p.FillPolygon(outer, ArtKit::Mul(Color::Hex(0xa85a00), tint));
    Points face = ArtKit::StarPoints(c, R * 0.84f, R * 0.42f);
    const std::array<GradientStop, 2> stops{GradientStop{0, ArtKit::Mul(Color::Hex(0xfff27a), tint)},
                                            GradientStop{1, ArtKit::Mul(Color::Hex(0xffa800), tint)}};
    p.FillPolygonLinearGradient(face, {c.x, c.y - R}, {c.x, c.y + R}, stops);
    Points shine = ArtKit::StarPoints({c.x - R * 0.08f, c.y - R * 0.1f}, R * 0.4f, R * 0.2f);
    p.FillPolygon(shine, ArtKit::Mul({1, 1, 0.85f, 0.55f}, tint));
    p.FillEllipse({c.x - R * 0.25f, c.y - R * 0.3f}, {R * 0.12f, R * 0.07f},
                  ArtKit::Mul({1, 1, 1, 0.8f}, tint));
}

void StarOff(Painter& p, const Box& box, Color tint) {
    Box b = ArtKit::Square(box);
    // The centre and outer radius match StarOn, so a star does not jump when one sprite replaces
    // the other.
    Vector2 c{b.center().x, b.center().y + b.height * 0.03f};
    float R = b.width * 0.5f;
    p.FillPolygon(ArtKit::StarPoints(c, R, R * 0.5f), ArtKit::Mul({0.1f, 0.08f, 0.16f, 0.9f}, tint));
    p.FillPolygon(ArtKit::StarPoints(c, R * 0.8f, R * 0.4f), ArtKit::Mul({0.55f, 0.55f, 0.6f, 0.8f}, tint));
}

// --- the rule strip's sign --------------------------------------------------------------------------

void SignBadge(Painter& p, const Box& box, Color tint, Color face) {
    // In a 100 box the badge shrinks to 92 across. The coloured disc has 0.88 of its radius, about
    // 40.5 of 46, which leaves a white ring 5.5 wide.
    Box b = ArtKit::Square(box).Inflated(-box.width * 0.04f);
    Vector2 c = b.center();
    float r = b.width * 0.5f;
    p.FillSoftEllipse({c.x, c.y + r * 0.1f}, {r, r}, r * 0.3f, ArtKit::Mul({0, 0, 0, 0.45f}, tint));
    p.FillCircle(c, r, ArtKit::Mul(Color::white(), tint));
    const std::array<GradientStop, 2> stops{GradientStop{0, ArtKit::Mul(ArtKit::Shade(face, 0.2f), tint)},
                                            GradientStop{1, ArtKit::Mul(ArtKit::Shade(face, -0.2f), tint)}};
    p.FillPolygonLinearGradient(engine::Tessellator::Ellipse(c, {r * 0.88f, r * 0.88f}, 48), {c.x, c.y - r},
                                {c.x, c.y + r}, stops);
}

void StripAccept(Painter& p, const Box& box, Color tint) {
    SignBadge(p, box, tint, Color::Hex(0x22c965));
    Box b = ArtKit::Square(box);
    // The points are fractions of the full square, not of the shrunken badge. Both have the same
    // centre, so the mark still sits in the middle. StripReject does the same.
    const Vector2 tick[3] = {ArtKit::At(b, 0.28f, 0.52f), ArtKit::At(b, 0.44f, 0.68f),
                             ArtKit::At(b, 0.73f, 0.35f)};
    p.DrawPolyline(tick, b.width * 0.12f, ArtKit::Mul(Color::white(), tint));
}

void StripReject(Painter& p, const Box& box, Color tint) {
    SignBadge(p, box, tint, Color::Hex(0xff2a6d));
    Box b = ArtKit::Square(box);
    Color w = ArtKit::Mul(Color::white(), tint);
    p.DrawLine(ArtKit::At(b, 0.32f, 0.32f), ArtKit::At(b, 0.68f, 0.68f), b.width * 0.12f, w);
    p.DrawLine(ArtKit::At(b, 0.68f, 0.32f), ArtKit::At(b, 0.32f, 0.68f), b.width * 0.12f, w);
}

// --- speech bubble, hint hand, footer ------------------------------------------------------------------

void SpeechBubble(Painter& p, const Box& box, Color tint) {
    // The tail takes the lowest fifth of the box and the body the rest. At 640 by 150 the tail is
    // 30 high, the body 120, the corner radius 60 and the outline 5.25.
    float tailH = box.height * 0.2f;
    Box body{box.x, box.y, box.width, box.height - tailH};
    float r = std::min(body.height * 0.5f, 70.f);
    float line = std::max(3.f, box.height * 0.035f);
    // The tail's base is raised into the body by the outline's width so that the two white shapes
    // overlap.
    Vector2 t0{box.x + box.width * 0.42f, body.yMax() - line},
        t1{box.x + box.width * 0.56f, body.yMax() - line};
    Vector2 tip{box.x + box.width * 0.47f, box.yMax()};
    const Vector2 tail[3] = {t0, tip, t1};
    p.FillSoftShadow({body.x, body.y + 10, body.width, body.height}, r, 24,
                     ArtKit::Mul({0, 0, 0, 0.4f}, tint));
    // Both ink shapes go down before both white ones. If the body were filled before the tail's
    // ink, a dark line would close off the tail where it meets the body.
    p.FillRoundedRect(body.Inflated(line), r + line, ArtKit::Mul(ArtKit::kInk, tint));
    // The stroke is twice the outline's width because half of it falls inside the tail, where the
    // white fill covers it.
    p.StrokePolygon(tail, line * 2.f, ArtKit::Mul(ArtKit::kInk, tint));
    p.FillPolygon(tail, ArtKit::Mul(ArtKit::kInk, tint));
    p.FillRoundedRect(body, r, ArtKit::Mul(Color::white(), tint));
    p.FillPolygon(tail, ArtKit::Mul(Color::white(), tint));
}

void HintHand(Painter& p, const Box& box, Color tint) {
    Box b = ArtKit::Square(box);
    Color skin = ArtKit::Mul(Color::white(), tint);
    Color line = ArtKit::Mul(ArtKit::kInk, tint);
    float lw = b.width * 0.035f;
    Box finger{b.x + b.width * 0.4f, b.y + b.height * 0.06f, b.width * 0.17f, b.height * 0.5f};
    Box palm{b.x + b.width * 0.3f, b.y + b.height * 0.42f, b.width * 0.48f, b.height * 0.46f};
    p.FillSoftShadow({palm.x, palm.y + 8, palm.width, palm.height}, palm.width * 0.3f, 18,
                     ArtKit::Mul({0, 0, 0, 0.4f}, tint));
    // The grown ink shapes of finger, palm and thumb are all painted before any skin. The skin
    // then covers the ink where the parts meet, and the hand gets one outer outline with no lines
    // across its joints.
    p.FillRoundedRect(finger.Inflated(lw), finger.width * 0.5f + lw, line);
    p.FillRoundedRect(palm.Inflated(lw), palm.width * 0.3f + lw, line);
    Box thumb{b.x + b.width * 0.18f, b.y + b.height * 0.5f, b.width * 0.2f, b.height * 0.14f};
    p.FillRoundedRect(thumb.Inflated(lw), thumb.height * 0.5f + lw, line);
    p.FillRoundedRect(finger, finger.width * 0.5f, skin);
    p.FillRoundedRect(palm, palm.width * 0.3f, skin);
    p.FillRoundedRect(thumb, thumb.height * 0.5f, skin);
    for (int i = 0; i < 2; ++i) {
        // Two short lines at 0.52 and 0.74 of the palm's width suggest the folded fingers; they
        // lie on the skin and so follow it.
        float x = palm.x + palm.width * (0.52f + 0.22f * static_cast<float>(i));
        p.DrawLine({x, palm.y + palm.height * 0.05f}, {x, palm.y + palm.height * 0.3f}, lw * 0.8f, line);
    }
    // A tap ring at the fingertip.
    p.StrokeCircle({finger.center().x, finger.y + finger.width * 0.2f}, b.width * 0.16f, lw,
                   ArtKit::Mul({1, 1, 1, 0.6f}, tint));
}

void Footer(Painter& p, const Box& box, Color tint) {
    // A shade that deepens towards the screen's bottom edge rather than a solid bar: the door's buttons
    // sit over its upper half and stay bright.
    const std::array<GradientStop, 3> stops{GradientStop{0, ArtKit::WithAlpha(tint, 0)},
                                            GradientStop{0.55f, ArtKit::WithAlpha(tint, tint.a * 0.7f)},
                                            GradientStop{1, ArtKit::Shade(tint, -0.4f)}};
    p.FillLinearGradient(box, {box.x, box.y}, {box.x, box.yMax()}, stops);
    p.FillLinearGradient({box.x, box.yMax() - 5, box.width, 5}, {box.x, 0}, {box.xMax(), 0},
                         std::array<GradientStop, 3>{GradientStop{0, {1.f, 0.31f, 0.64f, 0}},
                                                     GradientStop{0.5f, {1.f, 0.31f, 0.64f, 0.8f * tint.a}},
                                                     GradientStop{1, {1.f, 0.31f, 0.64f, 0}}});
}

// --- the rule board's headings ---------------------------------------------------------------------------

void BoardHeading(Painter& p, const Box& box, Color tint, Color face, bool find) {
    float r = box.height * 0.3f;
    p.FillRoundedRect({box.x, box.y + 3, box.width, box.height}, r, ArtKit::Mul({0, 0, 0, 0.25f}, tint));
    const std::array<GradientStop, 2> stops{GradientStop{0, ArtKit::Mul(ArtKit::Shade(face, 0.15f), tint)},
                                            GradientStop{1, ArtKit::Mul(ArtKit::Shade(face, -0.15f), tint)}};
    p.FillPolygonLinearGradient(engine::Tessellator::RoundedRect(box, r, 6), {box.x, box.y},
                                {box.x, box.yMax()}, stops);
    Color w = ArtKit::Mul(Color::white(), tint);
    // The ornaments are sized from the height, so a wider heading spreads them apart without
    // enlarging them. At 44 high s is about 12.3.
    float s = box.height * 0.28f;
    if (!find) {
        // The club's letterhead: a velvet rope between two brass posts, and a star at each end.
        Vector2 a = ArtKit::At(box, 0.36f, 0.62f), b = ArtKit::At(box, 0.64f, 0.62f);
        for (Vector2 post : {a, b}) {
            p.FillRoundedRect({post.x - s * 0.18f, post.y - s * 0.9f, s * 0.36f, s * 1.3f}, s * 0.1f,
                              ArtKit::Mul(Color::Hex(0xffd27a), tint));
            p.FillCircle({post.x, post.y - s * 0.95f}, s * 0.3f, ArtKit::Mul(Color::Hex(0xffe9a8), tint));
        }
        // The curve goes halfway towards its control point. Its ends are 0.6s above the anchor and
        // the control point 0.5s below, so the middle is 0.05s above the anchor, a sag of 0.55s.
        std::vector<Vector2> rope = engine::Tessellator::QuadraticBezier(
            {a.x, a.y - s * 0.6f}, {(a.x + b.x) * 0.5f, a.y + s * 0.5f}, {b.x, b.y - s * 0.6f}, 16);
        p.DrawPolyline(rope, s * 0.3f, ArtKit::Mul(Color::Hex(0xd0103a), tint));
        for (float u : {0.12f, 0.88f})
            p.FillPolygon(ArtKit::StarPoints(ArtKit::At(box, u, 0.5f), s * 1.1f, s * 0.5f), w);
    } else {
        for (float u : {0.2f, 0.5f, 0.8f}) {
            Vector2 c = ArtKit::At(box, u, 0.45f);
            p.StrokeCircle(c, s * 0.9f, s * 0.3f, w);
            // The handle starts 0.65s along each axis, about 0.92s from the centre, which is on
            // the ring's line at 0.9s, so it joins without entering the glass.
            p.DrawLine({c.x + s * 0.65f, c.y + s * 0.65f}, {c.x + s * 1.4f, c.y + s * 1.4f}, s * 0.35f, w);
        }
    }
}

// --- the swipe label and the glow ------------------------------------------------------------------------

void SwipeBanner(Painter& p, const Box& box, Color tint, Color face) {
    float r = box.height * 0.3f;
    // The glow reaches past the box on every side and goes first, so it shows as a halo round the
    // label.
    ArtKit::Glow(p, box.center(), {box.width * 0.7f, box.height * 0.9f},
                 ArtKit::Mul(ArtKit::WithAlpha(face, 0.5f), tint));
    p.FillSoftShadow({box.x, box.y + 10, box.width, box.height}, r, 30, ArtKit::Mul({0, 0, 0, 0.4f}, tint));
    p.FillRoundedRect(box, r, ArtKit::Mul(ArtKit::WithAlpha(ArtKit::Shade(face, -0.1f), 0.92f), tint));
    p.StrokeRoundedRect(box.Inflated(-box.height * 0.07f), r * 0.8f, box.height * 0.035f,
                        ArtKit::Mul(Color::white(), tint));
}

void SwipeYes(Painter& p, const Box& box, Color tint) {
    SwipeBanner(p, box, tint, Color::Hex(0x22c965));
}

void SwipeNo(Painter& p, const Box& box, Color tint) {
    SwipeBanner(p, box, tint, Color::Hex(0xff2a6d));
}

void DoorGlow(Painter& p, const Box& box, Color tint) {
    Painter::Scope scope(p);
    p.PushClip(box);
    Color warm = ArtKit::Mul(Color::Hex(0xfff3d6), tint);
    // The light is clear in the centre and grows outwards. With a radius of 0.75 of each side, the
    // middle of an edge lies at 0.67 of the way and gets about 31% of the strength, while a corner
    // lies at 0.94 and gets about 86%.
    const std::array<GradientStop, 4> stops{GradientStop{0, ArtKit::WithAlpha(warm, 0)},
                                            GradientStop{0.55f, ArtKit::WithAlpha(warm, warm.a * 0.12f)},
                                            GradientStop{0.82f, ArtKit::WithAlpha(warm, warm.a * 0.55f)},
                                            GradientStop{1, warm}};
    p.FillRadialGradient(box.center(), {box.width * 0.75f, box.height * 0.75f}, stops);
}

// --- windows ------------------------------------------------------------------------------------------

void RulesPanel(Painter& p, const Box& box, Color tint) {
    p.FillRect(box, tint);
    // The card keeps its own colours; the panel's alpha fades it with the window.
    float a = std::clamp(tint.a / 0.8f, 0.f, 1.f);
    Color fade{1, 1, 1, a};
    // The margins are fixed units, and the 100 at the top leaves room for the badge, whose centre
    // is on the card's upper edge and whose shadow has a radius of 62.
    Box card{box.x + 44, box.y + 100, box.width - 88, box.height - 130};
    float r = 56;
    ArtKit::Glow(p, {card.center().x, card.y + 160}, {card.width * 0.7f, 320}, {1.f, 0.3f, 0.7f, 0.25f * a});
    ArtKit::Card(p, card, r, Color::Hex(0x231541), fade, 1.5f);
    // The rim's box and radius both grow by 3, so it runs parallel to the card's corners.
    p.StrokeRoundedRect(card.Inflated(3), r + 3, 6, {1.f, 0.31f, 0.64f, 0.85f * a});
    // The header band where the night and the time are written.
    Box header{card.x + 28, card.y + 34, card.width - 56, 190};
    const std::array<GradientStop, 2> stops{GradientStop{0, {0.55f, 0.22f, 0.9f, 0.55f * a}},
                                            GradientStop{1, {0.3f, 0.1f, 0.55f, 0.25f * a}}};
    p.FillPolygonLinearGradient(engine::Tessellator::RoundedRect(header, 36, 8), {header.x, header.y},
                                {header.x, header.yMax()}, stops);
    for (float u : {0.08f, 0.92f})
        p.FillPolygon(ArtKit::StarPoints(ArtKit::At(header, u, 0.5f), 26, 11), {1.f, 0.85f, 0.3f, a});
    // A small moon badge over the card's top edge.
    Vector2 badge{card.center().x, card.y};
    p.FillSoftEllipse({badge.x, badge.y + 8}, {62, 62}, 20, {0, 0, 0, 0.45f * a});
    p.FillCircle(badge, 58, {1.f, 0.31f, 0.64f, a});
    p.FillCircle(badge, 50, Color::Hex(0x1b1446, a));
    p.FillCircle(badge, 30, Color::Hex(0xfff1c9, a));
    // This disc in the badge's dark colour covers the upper right of the pale one and leaves a
    // crescent. Its colour has to match the disc under the moon, or the bite becomes visible.
    p.FillCircle({badge.x + 13, badge.y - 9}, 27, Color::Hex(0x1b1446, a));
    p.FillCircle({badge.x + 26, badge.y + 18}, 5, Color::Hex(0xfff1c9, a));
    // A divider over the button.
    p.FillRect({card.x + 70, card.yMax() - 178.f, card.width - 140, 3}, {1, 1, 1, 0.12f * a});
}

/// The pill behind the rules window's heading, in the heading's colour.
void StatusPill(Painter& p, const Box& box, Color tint) {
    float r = box.height * 0.5f;
    p.FillSoftShadow({box.x, box.y + 6, box.width, box.height}, r, 18, {0, 0, 0, 0.4f * tint.a});
    // The tint is the pill's face colour here, lightened at the top and darkened at the bottom;
    // shadow and rim use just its alpha.
    const std::array<GradientStop, 2> stops{GradientStop{0, ArtKit::Shade(tint, 0.25f)},
                                            GradientStop{1, ArtKit::Shade(tint, -0.15f)}};
    p.FillPolygonLinearGradient(engine::Tessellator::RoundedRect(box, r, 10), {box.x, box.y},
                                {box.x, box.yMax()}, stops);
    p.StrokeRoundedRect(box.Inflated(-2), r - 2, 3, {1, 1, 1, 0.35f * tint.a});
}

/// One rule's row on the rules window's card.
void RuleRow(Painter& p, const Box& box, Color tint) {
    float r = box.height * 0.3f;
    p.FillRoundedRect(box, r, ArtKit::Mul({1, 1, 1, 0.07f}, tint));
    p.StrokeRoundedRect(box, r, 2, ArtKit::Mul({1, 1, 1, 0.1f}, tint));
}

void ScreenScrim(Painter& p, const Box& box, Color tint) {
    // The veil has an even layer at 85% of the tint's alpha and a black one that deepens from
    // nothing in the centre towards the edges.
    p.FillRect(box, ArtKit::WithAlpha(tint, tint.a * 0.85f));
    const std::array<GradientStop, 2> stops{GradientStop{0, {0, 0, 0, 0}},
                                            GradientStop{1, {0, 0, 0, 0.5f * tint.a}}};
    // The radial gradient's radii are 0.8 of the width and 0.7 of the height, more than half of
    // each, so it needs the clip to stay in the box.
    Painter::Scope scope(p);
    p.PushClip(box);
    p.FillRadialGradient(box.center(), {box.width * 0.8f, box.height * 0.7f}, stops);
}

/// The results window's veil: the screen darkened, with slow rays of light turning behind its stars.
void ResultsVeil(Painter& p, const Box& box, Color tint) {
    ScreenScrim(p, box, tint);
    // The scope inside ScreenScrim has already ended, so the rays need a clip of their own. Their
    // radius is 0.85 of the width from a centre in the middle, which goes well past both sides.
    Painter::Scope scope(p);
    p.PushClip(box);
    // The stars of the results window sit a little under the top third of the screen.
    Vector2 c = ArtKit::At(box, 0.5f, 600.f / 1920.f);
    // The rays reach full strength at a veil alpha of 0.9 and fade with it below that.
    float a = std::clamp(tint.a / 0.9f, 0.f, 1.f);
    // Eight degrees per unit of the clock, so a full turn takes 45.
    float turn = static_cast<float>(engine::Time::unscaledTime) * 8.f;
    float R = box.width * 0.85f;
    constexpr int kRays = 14;
    for (int i = 0; i < kRays; ++i) {
        // The rays start about 25.7 degrees apart, and each fills 45% of its step, about 11.6
        // degrees.
        float a0 = turn + static_cast<float>(i) * 360.f / kRays;
        p.FillPie(c, {R, R}, a0, a0 + 360.f / kRays * 0.45f, {1.f, 0.85f, 0.4f, 0.045f * a});
    }
    ArtKit::Glow(p, c, {box.width * 0.5f, box.width * 0.42f}, {1.f, 0.75f, 0.3f, 0.28f * a});
}

} // namespace

void HudSprites::Register() {
    // All but the results' veil, whose rays turn, draw the same into the same box: kept.
    SpriteSheet::AddSteady("button_id", {180, 180}, ButtonId);
    SpriteSheet::AddSteady("button_rules", {180, 180}, ButtonRules);
    SpriteSheet::AddSteady("button_play", {520, 150}, ButtonPlay);
    SpriteSheet::AddSteady("button_hint", {140, 140}, ButtonHint);
    SpriteSheet::AddSteady("button_pause", {120, 120}, ButtonPause);
    // The track and the fill are registered at the same size, so a full bar covers its track
    // exactly.
    SpriteSheet::AddSteady("bar_background", {760, 44}, BarBackground);
    SpriteSheet::AddSteady("bar_fill", {760, 44}, BarFill);
    SpriteSheet::AddSteady("star_on", {128, 128}, StarOn);
    SpriteSheet::AddSteady("star_off", {128, 128}, StarOff);
    SpriteSheet::AddSteady("strip_accept", {100, 100}, StripAccept);
    SpriteSheet::AddSteady("strip_reject", {100, 100}, StripReject);
    SpriteSheet::AddSteady("speech_bubble", {640, 150}, SpeechBubble);
    SpriteSheet::AddSteady("hint_hand", {160, 160}, HintHand);
    SpriteSheet::AddSteady("footer", {1080, 120}, Footer);
    // The lambdas supply the face colour and the flag that BoardHeading needs beyond the three
    // arguments of a draw function.
    SpriteSheet::AddSteady("board_heading", {280, 44}, [](Painter& p, const Box& b, Color t) {
        BoardHeading(p, b, t, Color::Hex(0xd0103a), false);
    });
    SpriteSheet::AddSteady("board_heading_find", {280, 44}, [](Painter& p, const Box& b, Color t) {
        BoardHeading(p, b, t, Color::Hex(0x1593c9), true);
    });
    SpriteSheet::AddSteady("SwipeMaskYes", {640, 220}, SwipeYes);
    SpriteSheet::AddSteady("SwipeMaskNo", {640, 220}, SwipeNo);
    SpriteSheet::AddSteady("door_glow", {1080, 1920}, DoorGlow);
    SpriteSheet::AddSteady("rules_panel", {1080, 1060}, RulesPanel);
    SpriteSheet::AddSteady("status_pill", {460, 64}, StatusPill);
    SpriteSheet::AddSteady("rule_row", {860, 62}, RuleRow);
    SpriteSheet::AddSteady("screen_scrim", {1080, 1920}, ScreenScrim);
    // Added without being kept: a stored picture would freeze the turning rays.
    SpriteSheet::Add("results_veil", {1080, 1920}, ResultsVeil);
}
