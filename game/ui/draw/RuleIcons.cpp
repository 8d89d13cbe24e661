/*
 * Paints small vector pictures and registers them with SpriteSheet under sprite names. A drawing
 * function gets a painter, a box and a tint. Except for the clipboard and the plain ID card, Tile
 * (directly or through GarmentTile) paints the background and returns an inner box, and the glyph
 * is laid out in fractions of it. Later shapes cover earlier ones, so the order of calls is part
 * of the picture. Helpers such as PantsGlyph and DrawShirtGlyph take the inner box themselves, so
 * one icon can resize or stack them. The functions share no mutable state.
 */
#include "game/ui/draw/RuleIcons.h"

#include "game/widgets/draw/ArtKit.h"
#include "game/widgets/draw/SpriteSheet.h"

#include "engine/render/Painter.h"
#include "engine/render/SpriteLibrary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

using engine::Box;
using engine::Color;
using engine::Painter;
using engine::Vector2;

namespace {

using Points = std::vector<Vector2>;

// The size is square and the glyphs lean on that: many radii and stroke widths come from the width
// alone, even where they measure along the height.
constexpr Vector2 kIconSize{128, 128};

/// The rounded tile under every icon; returns the box the picture goes in.
Box Tile(Painter& p, const Box& box, Color face, Color tint, bool tintFace) {
    Box s = ArtKit::Square(box);
    Box tile = s.Inflated(-s.width * 0.04f);
    float r = tile.width * 0.26f;
    // With tintFace the rim and the face take the whole tint, so a reddish tint reddens the tile
    // too. Without it they take just the alpha: a tint of {1, 0.5, 0.5, 0.8} becomes {1, 1, 1,
    // 0.8}, and the tile fades while keeping its colours.
    Color rimTint = tintFace ? tint : Color{1, 1, 1, tint.a};
    Color faceTint = tintFace ? tint : Color{1, 1, 1, tint.a};
    // The shadow goes first and sits 5% lower than the tile, so that it shows mainly under the
    // lower edge. Its strength follows the alpha: at 0.5 it is painted with 0.225 instead of 0.45,
    // and a fading icon doesn't leave a heavy shadow behind.
    p.FillSoftShadow({tile.x, tile.y + tile.height * 0.05f, tile.width, tile.height}, r, tile.width * 0.12f,
                     {0, 0, 0, 0.45f * tint.a});
    p.FillRoundedRect(tile, r, ArtKit::Mul(Color::white(), rimTint));
    // The rim is simply the part of the larger rounded rectangle that this smaller face leaves
    // uncovered. The inner radius shrinks as well, to keep the two corner curves close to
    // parallel.
    Box face_ = tile.Inflated(-tile.width * 0.055f);
    float fr = r * 0.82f;
    const std::array<engine::GradientStop, 2> stops{
        engine::GradientStop{0, ArtKit::Mul(ArtKit::Shade(face, 0.18f), faceTint)},
        engine::GradientStop{1, ArtKit::Mul(ArtKit::Shade(face, -0.18f), faceTint)}};
    p.FillPolygonLinearGradient(engine::Tessellator::RoundedRect(face_, fr, 8), {face_.x, face_.y},
                                {face_.x, face_.yMax()}, stops);
    // A soft sheen over the upper half, as on a glossy badge.
    p.FillRoundedRect({face_.x + face_.width * 0.06f, face_.y + face_.height * 0.05f, face_.width * 0.88f,
                       face_.height * 0.4f},
                      fr * 0.8f, ArtKit::Mul({1, 1, 1, 0.12f}, faceTint));
    // This last inset keeps glyph points near 0 and 1 off the rim. A glyph may still overshoot the
    // box a little, as the knife's tip at 1.02 does.
    return face_.Inflated(-face_.width * 0.1f);
}

// Maps points given as fractions of `g` to painter coordinates, {0, 0} being the top left corner
// and {1, 1} the bottom right. The order of the points is kept, so they must be listed along the
// outline.
Points Unit(const Box& g, std::initializer_list<Vector2> pts) {
    Points out;
    for (Vector2 u : pts) out.push_back(ArtKit::At(g, u.x, u.y));
    return out;
}

// The dark outline colour, multiplied by the tint so that outlines fade and redden together with
// the shapes they surround.
Color Ink(Color tint) {
    return ArtKit::Mul(Color::Hex(0x1d1530), tint);
}

// --- the rules ------------------------------------------------------------------------------------

void DrawAge(Painter& p, const Box& box, Color tint) {
    Box g = Tile(p, box, Color::Hex(0x8c4dff), tint, true);
    engine::TextStyle st;
    st.size = g.height * 0.56f;
    st.bold = true;
    st.align = engine::TextAlign::Center;
    st.valign = engine::TextVAlign::Middle;
    st.color = ArtKit::Mul(Color::white(), tint);
    // The text is anchored by its middle and nudged down by 2% of the height. Its outline is a
    // dark violet from the tile's own range and takes the tint as the digits do.
    ArtKit::OutlinedText(p, "21+", {g.center().x, g.center().y + g.height * 0.02f}, st,
                         ArtKit::Mul(Color::Hex(0x3a1380), tint), g.width * 0.045f);
}

/// The ID card glyph shared by the fake-ID icons and the ID button.
void CardGlyph(Painter& p, const Box& g, Color tint, bool forged) {
    // The card is wider than it is high (0.66 of the box height), and everything printed on it is
    // placed in fractions of the card, not of `g`. Changing this box moves the whole print with
    // it.
    Box card{g.x, g.y + g.height * 0.16f, g.width, g.height * 0.66f};
    float r = card.height * 0.14f;
    p.FillRoundedRect({card.x, card.y + card.height * 0.06f, card.width, card.height}, r,
                      ArtKit::Mul({0, 0, 0, 0.3f}, tint));
    p.FillRoundedRect(card, r, ArtKit::Mul(Color::Hex(0xfbf6ea), tint));
    // Just the two top corners are rounded, with the card's own radius: the band follows the
    // card's edge above and ends in a straight line below.
    p.FillRoundedRect({card.x, card.y, card.width, card.height * 0.22f}, {r, r, 0, 0},
                      ArtKit::Mul(Color::Hex(0x3f7bff), tint));
    Box photo{card.x + card.width * 0.08f, card.y + card.height * 0.32f, card.width * 0.3f,
              card.height * 0.56f};
    p.FillRoundedRect(photo, photo.width * 0.12f, ArtKit::Mul(Color::Hex(0xb9c6e4), tint));
    p.FillCircle(ArtKit::At(photo, 0.5f, 0.4f), photo.width * 0.2f, ArtKit::Mul(Color::Hex(0x5a6a90), tint));
    p.FillEllipse(ArtKit::At(photo, 0.5f, 0.98f), {photo.width * 0.36f, photo.height * 0.3f},
                  ArtKit::Mul(Color::Hex(0x5a6a90), tint));
    // Three lines of print at 0.42, 0.58 and 0.74 of the card's height, beside the photo. The last
    // one is shorter, ending at 0.46 + 0.32 = 0.78 of the width where the others end at 0.92.
    for (int i = 0; i < 3; ++i) {
        float y = card.y + card.height * (0.42f + 0.16f * static_cast<float>(i));
        float len = i == 2 ? 0.32f : 0.46f;
        p.DrawLine({card.x + card.width * 0.46f, y}, {card.x + card.width * (0.46f + len), y},
                   card.height * 0.07f, ArtKit::Mul(Color::Hex(0x9aa3b8), tint));
    }
    // Everything past this point is the forgery badge, so a genuine card ends here.
    if (!forged) return;
    Vector2 c = ArtKit::At(g, 0.8f, 0.8f);
    float rr = g.width * 0.2f;
    // The white disc is 12% larger than the red one painted over it, which leaves a thin ring
    // separating the badge from the card.
    p.FillCircle(c, rr * 1.12f, ArtKit::Mul(Color::white(), tint));
    p.FillCircle(c, rr, ArtKit::Mul(Color::Hex(0xff2a55), tint));
    // Half the extent of the cross along each axis. Its arms reach about 0.64 of the radius from
    // the centre (0.45 times the square root of 2), so they stay inside the red disc.
    float d = rr * 0.45f;
    p.DrawLine({c.x - d, c.y - d}, {c.x + d, c.y + d}, rr * 0.28f, ArtKit::Mul(Color::white(), tint));
    p.DrawLine({c.x + d, c.y - d}, {c.x - d, c.y + d}, rr * 0.28f, ArtKit::Mul(Color::white(), tint));
}

void DrawFakeId(Painter& p, const Box& box, Color tint) {
    Box g = Tile(p, box, Color::Hex(0xff8a1f), tint, true);
    CardGlyph(p, g, tint, true);
}

void DrawDrunk(Painter& p, const Box& box, Color tint) {
    Box g = Tile(p, box, Color::Hex(0xf2b01e), tint, true);
    Vector2 c = g.center();
    {
        // The braces bound the rotation: the bottle is drawn tilted by 22 degrees, while the
        // bubbles after the block use the upright coordinates again.
        Painter::Scope scope(p);
        // Moving the centre to the origin, rotating and moving back turns the bottle about the
        // middle of the picture. A bare Rotate would swing it around the painter's origin.
        p.Translate(c);
        p.Rotate(22);
        p.Translate({-c.x, -c.y});
        Box body{g.x + g.width * 0.3f, g.y + g.height * 0.4f, g.width * 0.4f, g.height * 0.58f};
        Box neck{g.x + g.width * 0.42f, g.y + g.height * 0.08f, g.width * 0.16f, g.height * 0.36f};
        Color glass = Color::Hex(0x1f9d55);
        p.FillRoundedRect(neck, neck.width * 0.3f, ArtKit::Mul(ArtKit::Shade(glass, -0.1f), tint));
        p.FillRoundedRect(body, body.width * 0.28f, ArtKit::Mul(glass, tint));
        p.FillRoundedRect(
            {neck.x - neck.width * 0.1f, neck.y - g.height * 0.05f, neck.width * 1.2f, g.height * 0.09f},
            neck.width * 0.2f, ArtKit::Mul(Color::Hex(0x9a5a2a), tint));
        // The label has square corners, so it must stay on the straight part of the sides. The
        // body's corner radius is 0.28 of its width, about 0.19 of its height, and the label
        // starts at 0.3.
        p.FillRect({body.x, body.y + body.height * 0.3f, body.width, body.height * 0.36f},
                   ArtKit::Mul(Color::Hex(0xfbf1d6), tint));
        p.FillRect(
            {body.x + body.width * 0.2f, body.y + body.height * 0.4f, body.width * 0.6f, body.height * 0.06f},
            ArtKit::Mul(Color::Hex(0xd23b3b), tint));
        p.FillRoundedRect({body.x + body.width * 0.12f, body.y + body.height * 0.06f, body.width * 0.14f,
                           body.height * 0.8f},
                          body.width * 0.07f, ArtKit::Mul({1, 1, 1, 0.35f}, tint));
        // The outline comes after the label and the sheen, so that it runs unbroken over the
        // label's two ends.
        p.StrokeRoundedRect(body, body.width * 0.28f, g.width * 0.025f, Ink(tint));
    }
    // Bubbles rising from the neck: the drunk's giddiness.
    p.FillCircle(ArtKit::At(g, 0.18f, 0.24f), g.width * 0.06f, ArtKit::Mul({1, 1, 1, 0.9f}, tint));
    p.FillCircle(ArtKit::At(g, 0.08f, 0.08f), g.width * 0.04f, ArtKit::Mul({1, 1, 1, 0.75f}, tint));
    p.FillCircle(ArtKit::At(g, 0.26f, 0.04f), g.width * 0.03f, ArtKit::Mul({1, 1, 1, 0.6f}, tint));
}

void DrawHomeless(Painter& p, const Box& box, Color tint) {
    Box g = Tile(p, box, Color::Hex(0x9a7048), tint, true);
    // The same segment is drawn twice, wide and dark, then narrow and lighter, which gives the
    // stick a dark edge without a separate outline.
    p.DrawLine(ArtKit::At(g, 0.1f, 0.95f), ArtKit::At(g, 0.78f, 0.18f), g.width * 0.075f,
               ArtKit::Mul(Color::Hex(0x5b3718), tint));
    p.DrawLine(ArtKit::At(g, 0.1f, 0.95f), ArtKit::At(g, 0.78f, 0.18f), g.width * 0.03f,
               ArtKit::Mul(Color::Hex(0x8a5a2e), tint));
    Vector2 c = ArtKit::At(g, 0.66f, 0.38f);
    float r = g.width * 0.27f;
    Points bag;
    // Walks once around the bag in 14 steps without repeating the first point, as a polygon closes
    // itself. The sine of three times the angle swells the radius in three places, between 0.92
    // and 1.08 of r, so the bundle looks lumpy rather than round. The height is squeezed to 0.86
    // and the whole shape is moved down by 0.12 r.
    for (int i = 0; i < 14; ++i) {
        float a = static_cast<float>(i) / 14.f * 6.2831853f;
        float wob = 1.f + 0.08f * std::sin(a * 3.f);
        bag.push_back({c.x + std::cos(a) * r * wob, c.y + std::sin(a) * r * 0.86f * wob + r * 0.12f});
    }
    p.FillPolygon(bag, ArtKit::Mul(Color::Hex(0xe0413a), tint));
    // The dots are offsets in units of r and share the bag's 0.12 r shift. If one shift changes,
    // the other has to follow or the pattern slides off the cloth.
    for (Vector2 d : {Vector2{-0.4f, -0.1f}, Vector2{0.3f, -0.3f}, Vector2{0.05f, 0.35f}, Vector2{0.5f, 0.3f},
                      Vector2{-0.35f, 0.45f}})
        p.FillCircle({c.x + d.x * r, c.y + d.y * r + r * 0.12f}, r * 0.11f,
                     ArtKit::Mul(Color::white(), tint));
    p.StrokePolygon(bag, g.width * 0.025f, Ink(tint));
    // The knot where the cloth is tied to the stick.
    Points knot = Unit(g, {{0.6f, 0.12f}, {0.76f, 0.06f}, {0.8f, 0.2f}, {0.68f, 0.22f}});
    p.FillPolygon(knot, ArtKit::Mul(Color::Hex(0xb02a25), tint));
}

void DrawWeapon(Painter& p, const Box& box, Color tint) {
    Box g = Tile(p, box, Color::Hex(0x434a63), tint, true);
    Vector2 c = g.center();
    // This scope lasts until the function returns, so the glint at the end is turned along with
    // the knife. The points below describe a knife lying flat, handle on the left and tip on the
    // right.
    Painter::Scope scope(p);
    p.Translate(c);
    p.Rotate(-45);
    p.Translate({-c.x, -c.y});
    Points blade = Unit(g, {{0.4f, 0.4f}, {0.78f, 0.4f}, {1.02f, 0.5f}, {0.8f, 0.6f}, {0.4f, 0.6f}});
    p.FillPolygon(blade, ArtKit::Mul(Color::Hex(0xdfe6f0), tint));
    // A lighter strip over the upper part of the blade suggests the bevel. It is painted before
    // the outline, which then covers its edge.
    p.FillPolygon(Unit(g, {{0.4f, 0.4f}, {0.78f, 0.4f}, {0.98f, 0.48f}, {0.4f, 0.48f}}),
                  ArtKit::Mul(Color::white(), tint));
    p.StrokePolygon(blade, g.width * 0.022f, Ink(tint));
    // The guard spans 0.34 to 0.41 of the width, overlapping the blade, which starts at 0.4, and
    // the handle, which ends at 0.35. The overlap prevents gaps between the three parts.
    p.FillRoundedRect({g.x + g.width * 0.34f, g.y + g.height * 0.32f, g.width * 0.07f, g.height * 0.36f},
                      g.width * 0.03f, ArtKit::Mul(Color::Hex(0xc8a040), tint));
    Box handle{g.x - g.width * 0.02f, g.y + g.height * 0.41f, g.width * 0.37f, g.height * 0.18f};
    p.FillRoundedRect(handle, handle.height * 0.45f, ArtKit::Mul(Color::Hex(0x2a1a12), tint));
    for (float u : {0.08f, 0.18f, 0.28f})
        p.FillCircle({g.x + g.width * u, handle.center().y}, g.width * 0.025f,
                     ArtKit::Mul(Color::Hex(0xc8a040), tint));
    // A red glint: this one is dangerous.
    p.FillCircle(ArtKit::At(g, 0.86f, 0.44f), g.width * 0.03f, ArtKit::Mul(Color::Hex(0xff4060), tint));
}

/// A fist seen from the front, knuckles up, in unit coordinates of `g`.
void Fist(Painter& p, const Box& g, Color skin, Color tint) {
    Color line = Ink(tint);
    Box palm{g.x + g.width * 0.24f, g.y + g.height * 0.4f, g.width * 0.52f, g.height * 0.44f};
    p.FillRoundedRect(palm, palm.width * 0.22f, ArtKit::Mul(skin, tint));
    // The knuckles are 0.12 apart with a radius of 0.078, so neighbours overlap and each ring cuts
    // into the one before it. The second knuckle loop below tidies that up.
    for (int i = 0; i < 4; ++i) {
        Vector2 c = ArtKit::At(g, 0.32f + 0.12f * static_cast<float>(i), 0.42f);
        p.FillCircle(c, g.width * 0.078f, ArtKit::Mul(skin, tint));
        p.StrokeCircle(c, g.width * 0.078f, g.width * 0.02f, line);
    }
    p.StrokeRoundedRect(palm, palm.width * 0.22f, g.width * 0.022f, line);
    // A second pass of slightly smaller discs, without outlines, wipes the palm's top edge and the
    // ring arcs inside the hand. What stays visible is mainly the upper curve of each knuckle. It
    // has to follow the palm's stroke, or that line would cut across the fingers.
    for (int i = 0; i < 4; ++i) {
        Vector2 c = ArtKit::At(g, 0.32f + 0.12f * static_cast<float>(i), 0.42f);
        p.FillCircle({c.x, c.y + g.height * 0.02f}, g.width * 0.06f, ArtKit::Mul(skin, tint));
    }
    // The thumb is drawn last because it lies across the front of the fist. Its slightly different
    // shade sets it apart from the palm.
    Box thumb{g.x + g.width * 0.22f, g.y + g.height * 0.58f, g.width * 0.44f, g.height * 0.14f};
    p.FillRoundedRect(thumb, thumb.height * 0.5f, ArtKit::Mul(ArtKit::Shade(skin, 0.08f), tint));
    p.StrokeRoundedRect(thumb, thumb.height * 0.5f, g.width * 0.02f, line);
}

void DrawFight(Painter& p, const Box& box, Color tint) {
    Box g = Tile(p, box, Color::Hex(0xff3b3b), tint, true);
    // The outer radius of 0.52 lets the burst reach a little past the inner box, and the fist
    // painted afterwards hides its middle.
    Points burst = ArtKit::StarPoints(ArtKit::At(g, 0.5f, 0.5f), g.width * 0.52f, g.width * 0.3f, 10);
    p.FillPolygon(burst, ArtKit::Mul(Color::Hex(0xffd23c), tint));
    p.StrokePolygon(burst, g.width * 0.02f, ArtKit::Mul(Color::Hex(0xc2410c), tint));
    Fist(p, g, Color::Hex(0xf2b48a), tint);
}

void DrawBonus(Painter& p, const Box& box, Color tint) {
    Box g = Tile(p, box, Color::Hex(0xff62b0), tint, true);
    // The inner radius is 0.44 of the outer one, which makes deeper notches than the burst of
    // DrawFight has at about 0.58.
    Points star = ArtKit::StarPoints(ArtKit::At(g, 0.5f, 0.54f), g.width * 0.5f, g.width * 0.22f);
    p.FillPolygon(star, ArtKit::Mul(Color::Hex(0xffd23c), tint));
    p.StrokePolygon(star, g.width * 0.03f, ArtKit::Mul(Color::Hex(0xb86e00), tint));
    p.FillCircle(ArtKit::At(g, 0.86f, 0.1f), g.width * 0.05f, ArtKit::Mul(Color::white(), tint));
    p.FillCircle(ArtKit::At(g, 0.1f, 0.2f), g.width * 0.035f, ArtKit::Mul(Color::white(), tint));
}

void DrawXray(Painter& p, const Box& box, Color tint) {
    Box g = Tile(p, box, Color::Hex(0x0f3c57), tint, true);
    Color cyan = ArtKit::Mul(Color::Hex(0x37e6ff), tint);
    float w = g.width * 0.06f, L = 0.26f;
    for (Vector2 c : {Vector2{0, 0}, Vector2{1, 0}, Vector2{0, 1}, Vector2{1, 1}}) {
        // The signs point from the corner towards the inside of the box. For the top right corner
        // {1, 0} they are -1 and +1, giving the points {0.74, 0}, {1, 0} and {1, 0.26}: one
        // bracket with its bend in the corner.
        float sx = c.x == 0 ? 1.f : -1.f, sy = c.y == 0 ? 1.f : -1.f;
        Vector2 corner = ArtKit::At(g, c.x, c.y);
        const Vector2 pts[3] = {
            {corner.x + sx * g.width * L, corner.y}, corner, {corner.x, corner.y + sy * g.height * L}};
        p.DrawPolyline(pts, w, cyan);
    }
    Color bone = ArtKit::Mul(Color::Hex(0xf4fbff), tint);
    // The sockets, nose and teeth use the tile's base colour, so they read as holes in the bone.
    // Change it together with the face colour passed to Tile.
    Color hole = ArtKit::Mul(Color::Hex(0x0f3c57), tint);
    p.FillCircle(ArtKit::At(g, 0.5f, 0.42f), g.width * 0.27f, bone);
    p.FillRoundedRect({g.x + g.width * 0.34f, g.y + g.height * 0.52f, g.width * 0.32f, g.height * 0.26f},
                      g.width * 0.07f, bone);
    p.FillEllipse(ArtKit::At(g, 0.4f, 0.45f), {g.width * 0.075f, g.width * 0.09f}, hole);
    p.FillEllipse(ArtKit::At(g, 0.6f, 0.45f), {g.width * 0.075f, g.width * 0.09f}, hole);
    p.FillPolygon(Unit(g, {{0.5f, 0.55f}, {0.46f, 0.62f}, {0.54f, 0.62f}}), hole);
    for (float u : {0.42f, 0.5f, 0.58f})
        p.DrawLine(ArtKit::At(g, u, 0.68f), ArtKit::At(g, u, 0.77f), g.width * 0.025f, hole);
    // The scan line sweeping across.
    p.FillRect({g.x - g.width * 0.05f, g.y + g.height * 0.6f, g.width * 1.1f, g.height * 0.035f}, cyan);
    // The glow is centred on the scan line, whose middle lies at about 0.6 + 0.035 / 2 = 0.62, and
    // comes last so that it also lights the bone.
    ArtKit::Glow(p, ArtKit::At(g, 0.5f, 0.62f), {g.width * 0.6f, g.height * 0.12f},
                 ArtKit::Mul({0.2f, 0.9f, 1, 0.4f}, tint));
}

// --- garments ----------------------------------------------------------------------------------------

/// The dark tile of the dress code's icons: its colours stay as they are, so the garment's tint is what
/// changes.
Box GarmentTile(Painter& p, const Box& box, Color tint) {
    // The tint's colour is dropped here and just its alpha is passed on. The caller therefore
    // still has to give the full tint to the garment glyph.
    return Tile(p, box, Color::Hex(0x2f2a4a), {1, 1, 1, tint.a}, false);
}

// Drops the alpha from a garment's colour. The fade is handed to ArtKit::Sticker as a separate
// colour instead, so fill and fade stay two independent inputs.
Color Opaque(Color tint) {
    return {tint.r, tint.g, tint.b, 1};
}

// The width of the white sticker border. It depends on the glyph's own box, so a garment drawn
// smaller, as in DrawOutfit, gets a proportionally thinner border.
float Border(const Box& g) {
    return g.width * 0.05f;
}

// Half of the points mirror the other half about 0.5, with the neckline's lowest point {0.5, 0.24}
// on the axis. A change on one side needs its twin on the other.
Points ShirtOutline(const Box& g) {
    return Unit(g, {{0.36f, 0.1f},
                    {0.16f, 0.18f},
                    {0.0f, 0.4f},
                    {0.16f, 0.5f},
                    {0.22f, 0.42f},
                    {0.22f, 0.94f},
                    {0.78f, 0.94f},
                    {0.78f, 0.42f},
                    {0.84f, 0.5f},
                    {1.0f, 0.4f},
                    {0.84f, 0.18f},
                    {0.64f, 0.1f},
                    {0.5f, 0.24f}});
}

// Draws the body of a garment as a sticker. Seams and other details must be drawn after this call,
// since the fill would cover them.
void Garment(Painter& p, const Points& outline, Color tint, const Box& g) {
    Color fill = Opaque(tint);
    Color a{1, 1, 1, tint.a};
    ArtKit::Sticker(p, outline, fill, a, Border(g), g.width * 0.022f);
}

/// Seams and folds over a garment, a little darker than its colour.
Color Seam(Color tint) {
    // A seam darker than a nearly black garment would vanish, so the shade's sign flips for dark
    // colours. Black sums to 0 and gets +0.35; white sums to 3 and gets -0.35; a grey of 0.2 per
    // channel sums to 0.6 and already counts as light. The tint's alpha is put back because Opaque
    // has set it to 1.
    Color c = ArtKit::Shade(Opaque(tint), tint.r + tint.g + tint.b < 0.5f ? 0.35f : -0.35f);
    c.a = tint.a;
    return c;
}

void DrawShirtGlyph(Painter& p, const Box& g, Color tint) {
    Garment(p, ShirtOutline(g), tint, g);
    // These are the three neckline points of ShirtOutline, repeated so that the collar runs
    // exactly along the cut. Move them together.
    const Vector2 collar[3] = {ArtKit::At(g, 0.36f, 0.1f), ArtKit::At(g, 0.5f, 0.24f),
                               ArtKit::At(g, 0.64f, 0.1f)};
    p.DrawPolyline(collar, g.width * 0.035f, Seam(tint));
}

void DrawShirt(Painter& p, const Box& box, Color tint) {
    DrawShirtGlyph(p, GarmentTile(p, box, tint), tint);
}

// Trousers and shorts share this outline, and `legEnd` is the height of the hems in fractions of
// `g`. It must stay below the crotch on screen, that is above 0.34, or the legs turn inside out.
void PantsGlyph(Painter& p, const Box& g, Color tint, float legEnd) {
    Points pants = Unit(g, {{0.2f, 0.06f},
                            {0.8f, 0.06f},
                            {0.84f, legEnd},
                            {0.56f, legEnd},
                            {0.5f, 0.34f},
                            {0.44f, legEnd},
                            {0.16f, legEnd}});
    Garment(p, pants, tint, g);
    p.DrawLine(ArtKit::At(g, 0.2f, 0.17f), ArtKit::At(g, 0.8f, 0.17f), g.width * 0.03f, Seam(tint));
    // The fly starts on the waistband's line and stops at 0.3, just short of the crotch at 0.34.
    p.DrawLine(ArtKit::At(g, 0.5f, 0.17f), ArtKit::At(g, 0.5f, 0.3f), g.width * 0.025f, Seam(tint));
}

void DrawPants(Painter& p, const Box& box, Color tint) {
    PantsGlyph(p, GarmentTile(p, box, tint), tint, 0.96f);
}

void DrawShorts(Painter& p, const Box& box, Color tint) {
    Box g = GarmentTile(p, box, tint);
    // Shorter legs alone would leave the shorts high on the tile, so the box is moved down too.
    // The waist comes to 0.15 + 0.9 * 0.06 = 0.204 and the hems to 0.15 + 0.9 * 0.66 = 0.744 of
    // the tile's inner box.
    PantsGlyph(p, {g.x, g.y + g.height * 0.15f, g.width, g.height * 0.9f}, tint, 0.66f);
}

void DrawDress(Painter& p, const Box& box, Color tint) {
    Box g = GarmentTile(p, box, tint);
    Points dress = Unit(g, {{0.36f, 0.02f},
                            {0.4f, 0.02f},
                            {0.42f, 0.2f},
                            {0.58f, 0.2f},
                            {0.6f, 0.02f},
                            {0.64f, 0.02f},
                            {0.66f, 0.36f},
                            {0.6f, 0.46f},
                            {0.92f, 0.96f},
                            {0.08f, 0.96f},
                            {0.4f, 0.46f},
                            {0.34f, 0.36f}});
    Garment(p, dress, tint, g);
    // The waist seam joins the outline's two points at 0.46, where the bodice meets the skirt.
    p.DrawLine(ArtKit::At(g, 0.4f, 0.46f), ArtKit::At(g, 0.6f, 0.46f), g.width * 0.035f, Seam(tint));
}

void DrawBlazer(Painter& p, const Box& box, Color tint) {
    Box g = GarmentTile(p, box, tint);
    Points jacket = Unit(g, {{0.34f, 0.06f},
                             {0.14f, 0.16f},
                             {0.04f, 0.92f},
                             {0.22f, 0.94f},
                             {0.26f, 0.5f},
                             {0.26f, 0.96f},
                             {0.74f, 0.96f},
                             {0.74f, 0.5f},
                             {0.78f, 0.94f},
                             {0.96f, 0.92f},
                             {0.86f, 0.16f},
                             {0.66f, 0.06f},
                             {0.5f, 0.5f}});
    Garment(p, jacket, tint, g);
    // The shirt showing in the V and the lapels.
    p.FillPolygon(Unit(g, {{0.4f, 0.1f}, {0.6f, 0.1f}, {0.5f, 0.44f}}), {0.97f, 0.97f, 0.97f, tint.a});
    // The lapels start at the jacket's neck points and meet at the bottom of its V, {0.5, 0.5}.
    // Their middle points lie outside the V's straight edge, so the lines bend over the cloth. The
    // shirt above keeps a fixed near-white whatever the tint, which separates it from a dark
    // jacket.
    const Vector2 lapelL[3] = {ArtKit::At(g, 0.34f, 0.06f), ArtKit::At(g, 0.4f, 0.32f),
                               ArtKit::At(g, 0.5f, 0.5f)};
    const Vector2 lapelR[3] = {ArtKit::At(g, 0.66f, 0.06f), ArtKit::At(g, 0.6f, 0.32f),
                               ArtKit::At(g, 0.5f, 0.5f)};
    p.DrawPolyline(lapelL, g.width * 0.03f, Seam(tint));
    p.DrawPolyline(lapelR, g.width * 0.03f, Seam(tint));
    // The buttons sit below the V and slightly right of the middle, as on a jacket whose one side
    // overlaps the other.
    for (float v : {0.62f, 0.76f}) p.FillCircle(ArtKit::At(g, 0.55f, v), g.width * 0.03f, Seam(tint));
}

void HatGlyph(Painter& p, const Box& g, Color tint) {
    Color fill = Opaque(tint);
    Color a{1, 1, 1, tint.a};
    Points crown = Unit(g, {{0.26f, 0.66f},
                            {0.3f, 0.28f},
                            {0.42f, 0.2f},
                            {0.5f, 0.28f},
                            {0.58f, 0.2f},
                            {0.7f, 0.28f},
                            {0.74f, 0.66f}});
    std::vector<Vector2> brim =
        engine::Tessellator::Ellipse(ArtKit::At(g, 0.5f, 0.7f), {g.width * 0.48f, g.height * 0.13f}, 40);
    // The brim goes first and the crown over it, so that the brim's far edge passes behind the
    // crown. The two outlines overlap between 0.57 and 0.66 of the height, and the band is laid
    // over the crown last.
    ArtKit::Sticker(p, brim, fill, a, Border(g), g.width * 0.022f);
    ArtKit::Sticker(p, crown, fill, a, Border(g), g.width * 0.022f);
    p.FillPolygon(Unit(g, {{0.27f, 0.54f}, {0.73f, 0.54f}, {0.74f, 0.64f}, {0.26f, 0.64f}}), Seam(tint));
}

void DrawHat(Painter& p, const Box& box, Color tint) {
    HatGlyph(p, GarmentTile(p, box, tint), tint);
}

void DrawOutfit(Painter& p, const Box& box, Color tint) {
    Box g = GarmentTile(p, box, tint);
    // The trousers are drawn before the shirt, which hides their waist. Their top lies at 0.38 +
    // 0.64 * 0.06 = 0.42 of the height and the shirt's hem at -0.04 + 0.6 * 0.94 = 0.52, so about
    // a tenth overlaps and no tile shows between them.
    PantsGlyph(p, {g.x + g.width * 0.18f, g.y + g.height * 0.38f, g.width * 0.64f, g.height * 0.64f}, tint,
               0.96f);
    DrawShirtGlyph(p, {g.x + g.width * 0.1f, g.y - g.height * 0.04f, g.width * 0.8f, g.height * 0.6f}, tint);
}

void DrawClothing(Painter& p, const Box& box, Color tint) {
    Box g = GarmentTile(p, box, tint);
    Color metal{0.92f, 0.92f, 0.96f, tint.a};
    // The hook is three quarters of a circle, 270 degrees, and stays open. Its lowest point, 0.1 +
    // 0.07 = 0.17, is where the hanger's apex begins.
    p.DrawArc(ArtKit::At(g, 0.5f, 0.1f), g.width * 0.07f, 180, 450, g.width * 0.04f, metal);
    // A polyline doesn't close itself, so the apex is repeated as the last point to finish the
    // triangle.
    const Vector2 hanger[4] = {ArtKit::At(g, 0.5f, 0.17f), ArtKit::At(g, 0.06f, 0.4f),
                               ArtKit::At(g, 0.94f, 0.4f), ArtKit::At(g, 0.5f, 0.17f)};
    p.DrawPolyline(hanger, g.width * 0.04f, metal);
    // The shirt comes last and covers the middle of the hanger, while the bar's ends stay visible
    // above the shoulders.
    DrawShirtGlyph(p, {g.x + g.width * 0.1f, g.y + g.height * 0.3f, g.width * 0.8f, g.height * 0.72f}, tint);
}

void DrawClipboardGlyph(Painter& p, const Box& box, Color tint) {
    // This glyph has no tile behind it, so it makes its own margin. The margin is taken from the
    // box's width, which suits the square icon size.
    Box g = ArtKit::Square(box).Inflated(-box.width * 0.14f);
    Box board{g.x + g.width * 0.12f, g.y + g.height * 0.06f, g.width * 0.76f, g.height * 0.92f};
    p.FillRoundedRect({board.x, board.y + g.height * 0.04f, board.width, board.height}, board.width * 0.12f,
                      ArtKit::Mul({0, 0, 0, 0.3f}, tint));
    p.FillRoundedRect(board, board.width * 0.12f, ArtKit::Mul(Color::Hex(0x9b6a3c), tint));
    Box paper = board.Inflated(-board.width * 0.1f);
    // The sheet moves down by 0.06 of the board's height and loses 0.04 of it, so its lower edge
    // drops by just 0.02 while the top makes room for the clip.
    paper.y += board.height * 0.06f;
    paper.height -= board.height * 0.04f;
    p.FillRoundedRect(paper, paper.width * 0.06f, ArtKit::Mul(Color::white(), tint));
    // Three entries at 0.32, 0.54 and 0.76 of the sheet's height, each a green dot with a line of
    // writing beside it.
    for (int i = 0; i < 3; ++i) {
        float y = paper.y + paper.height * (0.32f + 0.22f * static_cast<float>(i));
        p.FillCircle({paper.x + paper.width * 0.18f, y}, paper.width * 0.07f,
                     ArtKit::Mul(Color::Hex(0x2dbd6e), tint));
        p.DrawLine({paper.x + paper.width * 0.34f, y}, {paper.x + paper.width * 0.86f, y},
                   paper.width * 0.08f, ArtKit::Mul(Color::Hex(0x9aa3b8), tint));
    }
    Box clip{board.x + board.width * 0.3f, board.y - board.height * 0.04f, board.width * 0.4f,
             board.height * 0.14f};
    p.FillRoundedRect(clip, clip.height * 0.35f, ArtKit::Mul(Color::Hex(0xc9ced8), tint));
    p.StrokeRoundedRect(clip, clip.height * 0.35f, g.width * 0.02f, ArtKit::Mul(Color::Hex(0x5b6170), tint));
}

// Every icon is a picture of its box and tint alone: its drawing is kept while the rules stay on screen.
void Add(const char* name, void (*draw)(Painter&, const Box&, Color)) {
    // A drawing passed here must depend on nothing but its arguments. One that read the time or
    // game state could go on showing a stale picture.
    SpriteSheet::AddSteady(name, kIconSize, draw);
}

} // namespace

// Binds the names to the drawings. Two pairs of names share one drawing each, DrawFakeId and
// DrawDrunk, so a change to either shows under both of its names.
void RuleIcons::Register() {
    Add("rule_age", DrawAge);
    Add("rule_fake_id", DrawFakeId);
    Add("icon_fake_id", DrawFakeId);
    Add("rule_drunk", DrawDrunk);
    Add("icon_sober", DrawDrunk);
    Add("rule_homeless", DrawHomeless);
    Add("rule_weapon", DrawWeapon);
    Add("rule_fight", DrawFight);
    Add("rule_bonus", DrawBonus);
    Add("rule_xray", DrawXray);
    Add("rule_shirt", DrawShirt);
    Add("rule_pants", DrawPants);
    Add("rule_shorts", DrawShorts);
    Add("rule_dress", DrawDress);
    Add("rule_blazer", DrawBlazer);
    Add("rule_hat", DrawHat);
    Add("rule_outfit", DrawOutfit);
    Add("rule_clothing", DrawClothing);
    Add("icon_clipboard", DrawClipboardGlyph);
    // The lambda captures nothing, which is what lets it convert to the plain function pointer Add
    // expects. It draws the card without a tile and without the forgery badge.
    Add("icon_id_card", [](Painter& p, const Box& box, Color tint) {
        CardGlyph(p, ArtKit::Square(box).Inflated(-box.width * 0.12f), tint, false);
    });
}
