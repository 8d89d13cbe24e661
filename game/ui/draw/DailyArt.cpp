/*
 * Draws the pictures of the daily challenge, the daily reward and the gift screen from vector
 * shapes and hands them to the sprite sheet by name. Each draw function gets a painter, a target
 * box and a tint, and places its shapes as fractions of that box, painting back to front, so the
 * order of the calls decides what covers what. Several sprites are thin wrappers that pass colours
 * or a flag to a shared helper. Two of them read the unscaled clock and move; the others depend on
 * the box and tint alone.
 */
#include "game/ui/draw/DailyArt.h"

#include "game/widgets/draw/ArtKit.h"
#include "game/widgets/draw/SpriteSheet.h"

#include "engine/render/Painter.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/time/Time.h"

#include <cmath>
#include <vector>

using engine::Box;
using engine::Color;
using engine::Painter;
using engine::Vector2;

namespace {

// These accents are shared by several sprites. The confetti table in GiftBackdrop spells out the
// same gold and pink as its own literals, so a change here does not reach it.
const Color kGold = Color::Hex(0xffc21c);
const Color kPink = Color::Hex(0xff2a6d);
const Color kViolet = Color::Hex(0x7b3fe4);
const Color kLime = Color::Hex(0x22c965);

/// A wrapped present: box, lid, a cross of ribbon and a bow.
void Present(Painter& p, const Box& b, Color body, Color ribbon, Color tint) {
    // Callers size the gift by passing a smaller box. In a 120 by 120 box at the origin the body
    // runs from y 50.4 to 112.8 and the lid from 36 to 55.2, so the lid overlaps the body by 4.8
    // and juts out 7.2 on either side.
    const float w = b.width, h = b.height;
    // The shadow goes first so that the body hides its upper part and only a rim shows at the
    // foot.
    p.FillSoftEllipse({b.center().x, b.yMax() - h * 0.02f}, {w * 0.42f, h * 0.06f}, h * 0.04f,
                      ArtKit::Mul({0, 0, 0, 0.4f}, tint));
    Box box{b.x + w * 0.14f, b.y + h * 0.42f, w * 0.72f, h * 0.52f};
    // The whole body is laid down in the darker shade and its left half is then covered with the
    // plain colour, which makes two faces out of one rectangle.
    p.FillRoundedRect(box, w * 0.05f, ArtKit::Mul(ArtKit::Shade(body, -0.15f), tint));
    p.FillRoundedRect({box.x, box.y, box.width * 0.5f, box.height}, w * 0.05f, ArtKit::Mul(body, tint));
    Box lid{b.x + w * 0.08f, b.y + h * 0.3f, w * 0.84f, h * 0.16f};
    p.FillRoundedRect(lid, w * 0.05f, ArtKit::Mul(ArtKit::Shade(body, 0.15f), tint));
    const Color rib = ArtKit::Mul(ribbon, tint);
    // The upright ribbon runs from the lid's top to the body's foot in one piece, so it has to
    // follow both of them.
    p.FillRect({b.center().x - w * 0.07f, lid.y, w * 0.14f, box.yMax() - lid.y}, rib);
    p.FillRect({box.x, box.y + box.height * 0.42f, box.width, h * 0.08f},
               ArtKit::Mul(ArtKit::Shade(ribbon, -0.1f), tint));
    const Vector2 knot{b.center().x, lid.y};
    // Each loop's centre is 0.14 of the width from the knot and its radius is 0.15, so the two
    // loops just cross in the middle. The smaller dark ellipses on the same centres read as the
    // openings, and the knot comes after them to hide the crossing.
    p.FillEllipse({knot.x - w * 0.14f, knot.y - h * 0.09f}, {w * 0.15f, h * 0.09f}, rib);
    p.FillEllipse({knot.x + w * 0.14f, knot.y - h * 0.09f}, {w * 0.15f, h * 0.09f}, rib);
    p.FillEllipse({knot.x - w * 0.14f, knot.y - h * 0.09f}, {w * 0.07f, h * 0.045f},
                  ArtKit::Mul(ArtKit::Shade(ribbon, -0.35f), tint));
    p.FillEllipse({knot.x + w * 0.14f, knot.y - h * 0.09f}, {w * 0.07f, h * 0.045f},
                  ArtKit::Mul(ArtKit::Shade(ribbon, -0.35f), tint));
    p.FillCircle(knot, w * 0.06f, ArtKit::Mul(ArtKit::Shade(ribbon, 0.2f), tint));
    p.FillRoundedRect({lid.x + w * 0.04f, lid.y + h * 0.02f, w * 0.2f, h * 0.035f}, h * 0.017f,
                      ArtKit::Mul({1, 1, 1, 0.45f}, tint));
}

void Tick(Painter& p, Vector2 c, float r, Color tint) {
    p.FillCircle(c, r, ArtKit::Mul(kLime, tint));
    p.StrokeCircle(c, r, r * 0.14f, ArtKit::Mul(Color::white(), tint));
    const Color w = ArtKit::Mul(Color::white(), tint);
    // The two strokes share the corner at 0.1r left of and 0.38r below the centre. Move that point
    // in both lines or the mark comes apart.
    p.DrawLine({c.x - r * 0.45f, c.y + r * 0.02f}, {c.x - r * 0.1f, c.y + r * 0.38f}, r * 0.24f, w);
    p.DrawLine({c.x - r * 0.1f, c.y + r * 0.38f}, {c.x + r * 0.5f, c.y - r * 0.35f}, r * 0.24f, w);
}

// --- the home screen's buttons ------------------------------------------------------------------------

/// A target with an arrow in the bull: the day's challenge.
void Target(Painter& p, const Box& b, Color tint) {
    const Vector2 c{b.center().x, b.center().y - b.height * 0.04f};
    // The arrow reaches 1.45r from the centre, which limits r. In a 160 box r is 48 and the centre
    // is at (80, 73.6), so the feathers end 4 units below the top edge and about 10 from the right
    // one.
    const float r = b.width * 0.3f;
    // The rings are full discs, each covering the middle of the one before, so they must go from
    // the largest to the smallest.
    p.FillCircle(c, r, ArtKit::Mul(Color::white(), tint));
    p.FillCircle(c, r * 0.72f, ArtKit::Mul(kPink, tint));
    p.FillCircle(c, r * 0.46f, ArtKit::Mul(Color::white(), tint));
    p.FillCircle(c, r * 0.22f, ArtKit::Mul(kPink, tint));
    p.DrawLine({c.x + r * 1.1f, c.y - r * 1.1f}, c, r * 0.12f, ArtKit::Mul(ArtKit::kInk, tint));
    // The gold triangle is the arrow's tail. It starts just inside the shaft's outer end so the
    // two overlap.
    p.FillPolygon(std::vector<Vector2>{{c.x + r * 1.05f, c.y - r * 1.05f},
                                       {c.x + r * 1.45f, c.y - r * 1.2f},
                                       {c.x + r * 1.2f, c.y - r * 1.45f}},
                  ArtKit::Mul(kGold, tint));
}

void ButtonChallenge(Painter& p, const Box& box, Color tint) {
    const Box b = ArtKit::Square(box);
    ArtKit::RoundButton(p, b, kViolet, tint);
    Target(p, b, tint);
}

void ButtonChallengeDone(Painter& p, const Box& box, Color tint) {
    const Box b = ArtKit::Square(box);
    // Maps the sine from -1..1 to 0..1. The factor 5 gives one pulse for every 2π/5, about 1.26,
    // units of the clock.
    const float pulse = 0.5f + 0.5f * std::sin(static_cast<float>(engine::Time::unscaledTime) * 5.f);
    // The radius swings between 0.62 and 0.68 of the width. Both are more than half the width, so
    // the glow shows around the button that is painted over it.
    ArtKit::Glow(p, b.center(), {b.width * (0.62f + 0.06f * pulse), b.width * (0.62f + 0.06f * pulse)},
                 ArtKit::Mul({1.f, 0.85f, 0.2f, 0.6f}, tint));
    ArtKit::RoundButton(p, b, kGold, tint);
    Target(p, b, tint);
    // The tick's centre is 0.2 of the size from the top and right edges and its radius is 0.16, so
    // it overlaps the button's corner and still stays inside the box.
    Tick(p, {b.xMax() - b.width * 0.2f, b.y + b.height * 0.2f}, b.width * 0.16f, tint);
}

void ButtonDaily(Painter& p, const Box& box, Color tint) {
    const Box b = ArtKit::Square(box);
    ArtKit::RoundButton(p, b, kPink, tint);
    const Box cal{b.x + b.width * 0.24f, b.y + b.height * 0.24f, b.width * 0.52f, b.height * 0.46f};
    p.FillRoundedRect(cal, b.width * 0.06f, ArtKit::Mul(Color::white(), tint));
    p.FillRoundedRect({cal.x, cal.y, cal.width, cal.height * 0.3f}, b.width * 0.06f,
                      ArtKit::Mul(Color::Hex(0xd7263d), tint));
    // Two binder rings at 30% and 70% of the calendar's width. Taking off 0.025 of the button's
    // width, half a ring, centres them there, and they start above the calendar's top edge.
    for (float u : {0.3f, 0.7f})
        p.FillRoundedRect({cal.x + cal.width * u - b.width * 0.025f, cal.y - b.height * 0.05f,
                           b.width * 0.05f, b.height * 0.12f},
                          b.width * 0.02f, ArtKit::Mul(ArtKit::kInk, tint));
    // Two rows of three day cells. The columns start at 0.14, 0.40 and 0.66 of the calendar's
    // width and are 0.2 wide, which leaves gaps of 0.06 and equal margins of 0.14. The last cell
    // is the gold one.
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 3; ++k)
            p.FillRoundedRect({cal.x + cal.width * (0.14f + 0.26f * static_cast<float>(k)),
                               cal.y + cal.height * (0.42f + 0.28f * static_cast<float>(r)), cal.width * 0.2f,
                               cal.height * 0.18f},
                              b.width * 0.01f,
                              ArtKit::Mul(r == 1 && k == 2 ? kGold : Color::Hex(0xc9c3d9), tint));
}

void ButtonGiftBox(Painter& p, const Box& box, Color tint) {
    const Box b = ArtKit::Square(box);
    ArtKit::RoundButton(p, b, Color::Hex(0x16b3c9), tint);
    // A negative inflation shrinks the box on each side, so the gift gets 66% of the button's
    // width.
    Present(p, b.Inflated(-b.width * 0.17f), kPink, kGold, tint);
}

// --- the daily reward's days --------------------------------------------------------------------------

void GiftNow(Painter& p, const Box& box, Color tint) {
    const Box b = ArtKit::Square(box);
    // The glow's radius is a little over half the box, so it spills past the edges. It and the
    // bright colours set this gift apart from GiftLater, which has the same shape.
    ArtKit::Glow(p, b.center(), {b.width * 0.55f, b.width * 0.55f},
                 ArtKit::Mul({1.f, 0.8f, 0.3f, 0.5f}, tint));
    Present(p, b, kGold, kPink, tint);
}

void GiftLater(Painter& p, const Box& box, Color tint) {
    Present(p, ArtKit::Square(box), Color::Hex(0x8a7fb0), Color::Hex(0xc9c3d9), tint);
}

void Claimed(Painter& p, const Box& box, Color tint) {
    const Box b = ArtKit::Square(box);
    Tick(p, b.center(), b.width * 0.42f, tint);
}

void DailyTile(Painter& p, const Box& box, Color tint) {
    // The corner radius is a fixed 28 units rather than a share of the box, so it does not grow
    // with the tile.
    ArtKit::Card(p, box, 28, Color::Hex(0x33215c), tint, 0.8f);
}

void IconVideo(Painter& p, const Box& box, Color tint) {
    const Box b = ArtKit::Square(box);
    const Box cam{b.x + b.width * 0.06f, b.y + b.height * 0.26f, b.width * 0.6f, b.height * 0.48f};
    p.FillRoundedRect(cam, b.width * 0.1f, ArtKit::Mul(Color::white(), tint));
    // The lens triangle's point is tucked 0.02 of the width into the camera body, so no gap opens
    // between the two white shapes.
    p.FillPolygon(std::vector<Vector2>{{cam.xMax() - b.width * 0.02f, b.center().y},
                                       {b.xMax() - b.width * 0.04f, cam.y},
                                       {b.xMax() - b.width * 0.04f, cam.yMax()}},
                  ArtKit::Mul(Color::white(), tint));
    // The play mark lies on the white body and must follow it.
    p.FillPolygon(std::vector<Vector2>{{cam.x + cam.width * 0.36f, cam.y + cam.height * 0.25f},
                                       {cam.x + cam.width * 0.36f, cam.y + cam.height * 0.75f},
                                       {cam.x + cam.width * 0.7f, cam.center().y}},
                  ArtKit::Mul(kLime, tint));
}

// --- the gift screen ----------------------------------------------------------------------------------

/// The gift screen's ground: the club's violet night with a spotlight where the gift and the preview stand.
void GiftBackdrop(Painter& p, const Box& box, Color tint) {
    // The gradient covers the whole box, so it has to come before the glows and the confetti.
    p.FillVerticalGradient(box, ArtKit::Mul(Color::Hex(0x2a0f4f), tint),
                           ArtKit::Mul(Color::Hex(0x0b0517), tint));
    ArtKit::Glow(p, ArtKit::At(box, 0.5f, 0.2f), {box.width * 0.7f, box.height * 0.25f},
                 ArtKit::Mul({1.f, 0.35f, 0.7f, 0.3f}, tint));
    ArtKit::Glow(p, ArtKit::At(box, 0.5f, 0.62f), {box.width * 0.6f, box.height * 0.3f},
                 ArtKit::Mul({0.55f, 0.4f, 1.f, 0.25f}, tint));
    // Confetti that stays where it fell.
    static const Color kConfetti[] = {Color::Hex(0xffc21c), Color::Hex(0xff2a6d), Color::Hex(0x16b3c9),
                                      Color::Hex(0xb6ff3b)};
    for (int i = 0; i < 70; ++i) {
        // Place and size come from hashes of the index with fixed second arguments, so every
        // redraw puts each piece in the same spot. The arguments differ so that x, y and size do
        // not follow one another.
        const Vector2 at = ArtKit::At(box, ArtKit::Hash01(i, 21), ArtKit::Hash01(i, 22));
        const float s = box.width * (0.006f + 0.008f * ArtKit::Hash01(i, 23));
        // The index modulo 4 must match the number of colours in the table.
        p.FillRoundedRect({at.x, at.y, s * 2.f, s}, s * 0.3f,
                          ArtKit::Mul(ArtKit::WithAlpha(kConfetti[i % 4], 0.55f), tint));
    }
}

void VipGift(Painter& p, const Box& box, Color tint) {
    const Box b = ArtKit::Square(box);
    const float t = static_cast<float>(engine::Time::unscaledTime);
    constexpr int kRays = 12;
    for (int i = 0; i < kRays; ++i) {
        // Twelve rays start 30 degrees apart and are 12 wide, leaving gaps of 18. The wheel turns
        // 20 degrees per unit of the clock, a full turn in 18.
        const float a0 = t * 20.f + static_cast<float>(i) * 360.f / kRays;
        p.FillPie(b.center(), {b.width * 0.6f, b.width * 0.6f}, a0, a0 + 12.f,
                  ArtKit::Mul({1.f, 0.85f, 0.3f, 0.18f}, tint));
    }
    ArtKit::Glow(p, b.center(), {b.width * 0.45f, b.width * 0.45f},
                 ArtKit::Mul({1.f, 0.4f, 0.7f, 0.5f}, tint));
    // The shrunken box puts the top of the bow at about 0.21 of the height. The star above it ends
    // at 0.19, so the two do not touch.
    Present(p, b.Inflated(-b.width * 0.12f), kViolet, kGold, tint);
    p.FillPolygon(ArtKit::StarPoints({b.center().x, b.y + b.height * 0.1f}, b.width * 0.09f, b.width * 0.04f),
                  ArtKit::Mul(kGold, tint));
}

/// The bouncer's head and neck over the shirt's place; `female` gives her long hair and a softer jaw.
void Bouncer(Painter& p, const Box& box, Color tint, bool female) {
    // Only the head and neck are drawn here; Shirt supplies the body in a box of the same size. In
    // a 400 by 500 box the neck ends at y 270 and the shirt starts at 260, so the shirt has to lie
    // over this layer to hide the neck's end.
    const float w = box.width, h = box.height;
    const Vector2 head{box.center().x, box.y + h * 0.3f};
    const Color skin = ArtKit::Mul(Color::Hex(0xc98d66), tint);
    const Color hair = ArtKit::Mul(female ? Color::Hex(0x3a2418) : Color::Hex(0x1b1411), tint);
    // The long hair goes down before the neck and face, which cover its middle and leave it
    // showing at the sides.
    if (female)
        p.FillRoundedRect({head.x - w * 0.2f, head.y - h * 0.12f, w * 0.4f, h * 0.36f}, w * 0.16f, hair);
    p.FillRect({head.x - w * 0.07f, head.y + h * 0.1f, w * 0.14f, h * 0.14f}, ArtKit::Shade(skin, -0.15f));
    p.FillEllipse(head, {w * (female ? 0.15f : 0.17f), h * 0.16f}, skin);
    p.FillEllipse({head.x - w * 0.165f, head.y + h * 0.01f}, {w * 0.025f, h * 0.035f}, skin);
    p.FillEllipse({head.x + w * 0.165f, head.y + h * 0.01f}, {w * 0.025f, h * 0.035f}, skin);
    // The hair on top follows the face, because it has to cover the crown.
    if (female)
        p.FillEllipse({head.x, head.y - h * 0.1f}, {w * 0.16f, h * 0.08f}, hair);
    else
        p.FillRoundedRect({head.x - w * 0.16f, head.y - h * 0.165f, w * 0.32f, h * 0.07f}, w * 0.03f, hair);
    // With y growing downwards, 90 degrees is the lowest point of the circle, so this arc curves
    // as a smile.
    p.DrawArc({head.x, head.y + h * 0.06f}, w * 0.05f, 20, 160, w * 0.012f, ArtKit::Mul(ArtKit::kInk, tint));
}

void PreviewMale(Painter& p, const Box& box, Color tint) {
    Bouncer(p, box, tint, false);
}
void PreviewFemale(Painter& p, const Box& box, Color tint) {
    Bouncer(p, box, tint, true);
}

/// The glasses sit on the eye line of the bouncer's box (the preview lays them over the whole figure).
void Glasses(Painter& p, const Box& box, Color tint, bool vip) {
    const float w = box.width, h = box.height;
    // The same 0.3 of the height as the head's centre in Bouncer; move them together or the
    // glasses slip off the eyes.
    const float y = box.y + h * 0.3f;
    const Color frame = ArtKit::Mul(vip ? kGold : ArtKit::kInk, tint);
    // The sign mirrors the lens about the middle. A lens centre is 0.075 of the width out and its
    // radius is 0.055, so its inner edge is at 0.02, which is where the bridge below ends.
    for (float s : {-1.f, 1.f}) {
        const Vector2 c{box.center().x + s * w * 0.075f, y};
        // The star is wider than the lens and is painted first, so its points stick out as the
        // frame.
        if (vip) p.FillPolygon(ArtKit::StarPoints(c, w * 0.075f, w * 0.04f), frame);
        p.FillEllipse(c, {w * 0.055f, h * 0.03f}, ArtKit::Mul(vip ? kPink : Color::Hex(0x2b2f3a), tint));
        // The glint is shifted left on both lenses, not mirrored, so the light seems to come from
        // one side.
        p.FillEllipse({c.x - w * 0.015f, c.y - h * 0.01f}, {w * 0.015f, h * 0.008f},
                      ArtKit::Mul({1, 1, 1, 0.6f}, tint));
    }
    p.DrawLine({box.center().x - w * 0.02f, y}, {box.center().x + w * 0.02f, y}, w * 0.012f, frame);
}

void PreviewGlasses0(Painter& p, const Box& box, Color tint) {
    Glasses(p, box, tint, false);
}
void PreviewGlasses5(Painter& p, const Box& box, Color tint) {
    Glasses(p, box, tint, true);
}

void Shirt(Painter& p, const Box& box, Color tint, bool vip) {
    const float w = box.width, h = box.height;
    const Box torso{box.x + w * 0.12f, box.y + h * 0.52f, w * 0.76f, h * 0.48f};
    const Color face = vip ? kGold : Color::Hex(0x1f1f26);
    // Only the two upper corners are rounded, as shoulders; the lower edge is cut straight at the
    // bottom of the box.
    p.FillRoundedRect(torso, engine::CornerRadii{w * 0.2f, w * 0.2f, 0, 0}, ArtKit::Mul(face, tint));
    if (vip) {
        // Sequins: a steady scatter of light dots.
        for (int i = 0; i < 60; ++i) {
            // The offsets hold the dots inside the torso's edges, and the hashes put them in the
            // same places at each draw. The star comes later so that no dot lies on it.
            const Vector2 at =
                ArtKit::At(torso, 0.08f + 0.84f * ArtKit::Hash01(i, 3), 0.1f + 0.85f * ArtKit::Hash01(i, 9));
            p.FillCircle(at, w * 0.008f, ArtKit::Mul({1, 1, 0.85f, 0.85f}, tint));
        }
        p.FillPolygon(ArtKit::StarPoints(ArtKit::At(torso, 0.5f, 0.45f), w * 0.08f, w * 0.035f),
                      ArtKit::Mul(kPink, tint));
    } else {
        p.DrawLine(ArtKit::At(torso, 0.5f, 0.05f), ArtKit::At(torso, 0.5f, 1.f), w * 0.006f,
                   ArtKit::Mul({1, 1, 1, 0.15f}, tint));
    }
    // The neckline is in the same skin colour as Bouncer and covers the collar's edge, which makes
    // neck and shirt look joined. Change both colours together.
    p.FillEllipse({box.center().x, torso.y + h * 0.01f}, {w * 0.09f, h * 0.035f},
                  ArtKit::Mul(Color::Hex(0xc98d66), tint));
}

void PreviewShirt0(Painter& p, const Box& box, Color tint) {
    Shirt(p, box, tint, false);
}
void PreviewShirt5(Painter& p, const Box& box, Color tint) {
    Shirt(p, box, tint, true);
}

} // namespace

void DailyArt::Register() {
    // Each entry gives a name, a size and a draw function. The bouncer, glasses and shirt previews
    // share 400 by 500 because they are laid over one another and have to line up.
    SpriteSheet::Add({
        {"home_button_challenge", {160, 160}, ButtonChallenge},
        {"home_button_challenge_done", {160, 160}, ButtonChallengeDone},
        {"home_button_daily", {160, 160}, ButtonDaily},
        {"home_button_giftbox", {160, 160}, ButtonGiftBox},
        {"gift_now", {120, 120}, GiftNow},
        {"gift_later", {120, 120}, GiftLater},
        {"daily_claimed", {80, 80}, Claimed},
        {"daily_tile", {200, 280}, DailyTile},
        {"icon_video", {80, 80}, IconVideo},
        {"vip_gift", {300, 300}, VipGift},
        {"gift_backdrop", {1080, 1920}, GiftBackdrop},
        {"bouncer_preview_male", {400, 500}, PreviewMale},
        {"bouncer_preview_female", {400, 500}, PreviewFemale},
        {"preview_glasses_0", {400, 500}, PreviewGlasses0},
        {"preview_glasses_5", {400, 500}, PreviewGlasses5},
        {"preview_shirt_0", {400, 500}, PreviewShirt0},
        {"preview_shirt_5", {400, 500}, PreviewShirt5},
    });
}
