/*
 * Draws a seated bouncer from simple shapes and registers him as named sprites, both in separate
 * layers and as ready-made close-ups. Body, Shirt, Face, Beard, the two hair functions and Glasses
 * each draw one layer through a HomeArtPen, placing parts by shares of one common 440 x 600 box,
 * so layers drawn in the same box line up. Hair and beards are painted white and take their colour
 * from the pen's tint, while the other layers carry their own colours. Register wraps these
 * functions in closures and names them by sex and item number. Where layers are combined, the
 * order is body, shirt, face, then hair or other head items.
 */
#include "game/home/draw/BouncerArt.h"

#include "game/home/draw/HomeArtPen.h"
#include "game/widgets/draw/ArtKit.h"
#include "game/widgets/draw/SpriteSheet.h"

#include "engine/render/Painter.h"
#include "engine/render/SpriteLibrary.h"

#include <cmath>
#include <functional>
#include <string>

using engine::Box;
using engine::Color;
using engine::Painter;
using engine::Vector2;

namespace {

const Color kSkinM = Color::Hex(0xb07850);
const Color kSkinF = Color::Hex(0xd89a70);

// The position in this table is the hair colour number used by Face and by the "face_m_<i>" and
// "face_f_<i>" sprites, and the colour lists returned below keep the same order. If kItems grows
// without a new entry here, the language fills the gap with 0, which is 0x000000.
const unsigned kHair[BouncerArt::kItems] = {0x1f1a1a, 0x6b3f22, 0xe6c068, 0xb5402a, 0xb8b8c0, 0xff5fa0};

// The base fills torso, shoulders and sleeves, and the accent is there for the pattern that Shirt
// adds on top.
struct ShirtStyle {
    unsigned base, accent;
};
// Entry i goes with case i of the switch in Shirt, so reordering one means reordering the other.
// SleeveColors reads the base colours from here too.
const ShirtStyle kShirts[BouncerArt::kItems] = {{0x1c1c24, 0x3a3a46}, {0xf4f4f0, 0x2a5fc4},
                                                {0xc8283c, 0x8a1020}, {0x2fb0a0, 0xffd23a},
                                                {0x24408e, 0xf4f4f0}, {0xd6a630, 0xfff0b0}};

// The figure, in units of its box (440 x 600).
constexpr float kHeadU = 0.5f, kHeadV = 0.2f, kHeadRU = 0.15f, kHeadRV = 0.125f;

// Leaves the torso undrawn: the neck ends at 0.38 down the box and the thighs start at 0.6, and
// the shirt layer, which spans 0.38 to 0.66, fills the space between. A full figure therefore
// needs a shirt over the body.
void Body(const HomeArtPen& d, bool female) {
    const Color skin = female ? kSkinF : kSkinM;
    const Color legs = female ? Color::Hex(0x2a1634) : Color::Hex(0x22222c);
    d.Shadow(0.5f, 0.97f, 0.36f, 0.03f);
    // Seated: the thighs come towards us, the shins go down to the shoes.
    const float hip = female ? 0.2f : 0.24f;
    // The hip value is a half width, so 0.24 gives a block from 0.26 to 0.74 across.
    d.Rect(0.5f - hip, 0.6f, 0.5f + hip, 0.8f, legs, 30);
    // The shins sit 55% of the hip's half width from the middle. With a hip of 0.24 that is 0.368
    // and 0.632, each 0.096 to either side, which leaves a gap between the legs from 0.464 to
    // 0.536.
    for (float u : {0.5f - hip * 0.55f, 0.5f + hip * 0.55f}) {
        // The shins start at 0.74, above the thighs' lower edge at 0.8, so the overlap leaves no
        // gap at the knee.
        d.Rect(u - hip * 0.4f, 0.74f, u + hip * 0.4f, 0.95f, ArtKit::Shade(legs, 0.06f), 18);
        // The shoe comes after the shin to cover its lower end: it spans 0.93 to 0.99 while the
        // shin stops at 0.95.
        d.Ellipse(u, 0.96f, hip * 0.5f, 0.03f, female ? Color::Hex(0xd01050) : Color::Hex(0x111111));
    }
    d.Line(0.5f, 0.64f, 0.5f, 0.79f, 0.006f, ArtKit::Shade(legs, -0.3f));
    // Neck, ears and head.
    d.Rect(0.44f, 0.27f, 0.56f, 0.38f, ArtKit::Shade(skin, -0.12f), 10);
    // The ears are painted before the head, which then hides their inner parts. They stay put for
    // the narrower female head and still touch it: their inner edge is 0.117 from the middle and
    // that head reaches 0.138.
    for (float s : {-1.f, 1.f})
        d.Ellipse(kHeadU + s * kHeadRU * 0.98f, kHeadV + 0.01f, 0.03f, 0.035f, ArtKit::Shade(skin, -0.08f));
    d.Ellipse(kHeadU, kHeadV, female ? kHeadRU * 0.92f : kHeadRU, kHeadRV, skin);
    d.Ellipse(kHeadU, kHeadV + 0.09f, kHeadRU * 0.7f, 0.03f, ArtKit::Shade(skin, -0.05f));
}

// Paints the plain garment first and then the details of style i. The index goes straight into
// kShirts without a check, so it must be from 0 to kItems - 1.
void Shirt(const HomeArtPen& d, bool female, int i) {
    const ShirtStyle s = kShirts[i];
    const Color base = Color::Hex(s.base), accent = Color::Hex(s.accent);
    // This is the half width at the shoulders. The torso narrows to 80% of it at the hem, so 0.31
    // becomes 0.248.
    const float sh = female ? 0.26f : 0.31f;
    // Torso with the arms coming down to the knees.
    d.Poly({{0.5f - sh, 0.38f}, {0.5f + sh, 0.38f}, {0.5f + sh * 0.8f, 0.66f}, {0.5f - sh * 0.8f, 0.66f}},
           base);
    // These two ellipses round off the square top corners of the torso polygon.
    d.Ellipse(0.5f - sh + 0.02f, 0.4f, 0.06f, 0.04f, base);
    d.Ellipse(0.5f + sh - 0.02f, 0.4f, 0.06f, 0.04f, base);
    // The sign mirrors the arm. Its middle is 0.02 outside the shoulder, at 0.33 or 0.28 from the
    // centre, and Face places the hands at those same distances, so a change to the shoulder width
    // must be carried over there.
    for (float side : {-1.f, 1.f}) {
        const float u = 0.5f + side * (sh + 0.02f);
        d.Poly({{u - 0.06f, 0.38f},
                {u + 0.06f, 0.38f},
                {u + side * 0.02f + 0.05f, 0.66f},
                {u + side * 0.02f - 0.05f, 0.66f}},
               ArtKit::Shade(base, -0.08f));
    }
    // The details come after torso and sleeves, or the plain base colour would cover them.
    switch (i) {
    case 0: // a black tee with SECURITY on it
        d.Poly({{0.44f, 0.36f}, {0.56f, 0.36f}, {0.5f, 0.41f}}, ArtKit::Shade(base, 0.15f));
        // The pen has no text method, so the painter is called directly and position, size and
        // tint must be applied by hand. The letter size follows the box height: 0.035 of 600 is 21
        // pixels.
        d.p.DrawText("SECURITY", d.At(0.5f, 0.5f),
                     {d.H(0.035f), d.C(Color::Hex(0xffd23a)), true, engine::TextAlign::Center,
                      engine::TextVAlign::Middle});
        break;
    case 1: // a white shirt and a blue tie
        d.Poly({{0.45f, 0.36f}, {0.5f, 0.42f}, {0.55f, 0.36f}, {0.5f, 0.38f}}, Color::Hex(0xdedede));
        d.Poly({{0.48f, 0.41f}, {0.52f, 0.41f}, {0.54f, 0.58f}, {0.5f, 0.62f}, {0.46f, 0.58f}}, accent);
        for (int k = 0; k < 3; ++k) d.Circle(0.5f, 0.45f + k * 0.06f, 0.005f, Color::Hex(0xb0b0b0));
        break;
    case 2: // a red hoodie with its strings
        d.Ellipse(0.5f, 0.37f, 0.12f, 0.03f, accent);
        d.Line(0.47f, 0.39f, 0.46f, 0.48f, 0.008f, Color::Hex(0xffffff));
        d.Line(0.53f, 0.39f, 0.54f, 0.48f, 0.008f, Color::Hex(0xffffff));
        d.Rect(0.38f, 0.54f, 0.62f, 0.63f, ArtKit::Shade(base, -0.15f), 10);
        break;
    case 3: // a flowered beach shirt
        for (int k = 0; k < 9; ++k) {
            // The second argument differs for the two coordinates because equal values would line
            // the flowers up on a diagonal. With results from 0 to 1, the centres fall between 0.3
            // and 0.7 across and between 0.42 and 0.62 down.
            const float u = 0.3f + ArtKit::Hash01(k, 11) * 0.4f, v = 0.42f + ArtKit::Hash01(k, 12) * 0.2f;
            // The lowest bit of the petal number picks left or right and the comparison with 2
            // picks lower or upper, so the four values give the four corners around the centre.
            for (int petal = 0; petal < 4; ++petal)
                d.Circle(u + (petal % 2 ? 0.012f : -0.012f), v + (petal < 2 ? 0.01f : -0.01f), 0.012f,
                         accent);
            // The flower's heart comes after its petals so that it lies on top where they meet.
            d.Circle(u, v, 0.007f, Color::Hex(0xff5fa0));
        }
        // Drawn after the flowers, the open collar hides any that landed under it.
        d.Poly({{0.45f, 0.36f}, {0.5f, 0.46f}, {0.55f, 0.36f}}, ArtKit::Shade(base, 0.2f));
        break;
    case 4: // a striped sailor top
        // Each stripe is 0.02 high and they repeat every 0.04, so accent and base show in equal
        // bands. The sixth ends at 0.64, just above the hem at 0.66.
        for (int k = 0; k < 6; ++k)
            d.Rect(0.5f - sh * 0.92f, 0.42f + k * 0.04f, 0.5f + sh * 0.92f, 0.44f + k * 0.04f, accent);
        break;
    case 5: // the VIP: a gold sequin jacket over black
        d.Poly({{0.44f, 0.37f}, {0.56f, 0.37f}, {0.54f, 0.66f}, {0.46f, 0.66f}}, Color::Hex(0x111018));
        // The sequins spread over 85% of the shoulder width to each side: with 0.31 that is about
        // 0.24 to 0.76 across. The factor 1.7 is twice 0.85, so the two must change together.
        for (int k = 0; k < 40; ++k)
            d.Circle(0.5f - sh * 0.85f + ArtKit::Hash01(k, 21) * sh * 1.7f,
                     0.4f + ArtKit::Hash01(k, 22) * 0.25f, 0.006f, accent);
        d.Poly({{0.47f, 0.39f}, {0.53f, 0.39f}, {0.5f, 0.43f}}, Color::Hex(0xff3b5a));
        break;
    }
}

// The hair colour number affects only the eyebrows, and it indexes kHair unchecked. This layer
// also holds the hands, which is why it has to be drawn after the shirt.
void Face(const HomeArtPen& d, bool female, int hairColor) {
    const Color brow = ArtKit::Shade(Color::Hex(kHair[hairColor]), -0.2f);
    const Color skin = female ? kSkinF : kSkinM;
    // Eyes, nose, mouth and cheeks are all measured from this line, at 0.212. Glasses computes the
    // same height for itself, so moving the eyes means changing both.
    const float eye = kHeadV + 0.012f;
    for (float s : {-1.f, 1.f}) {
        const float u = kHeadU + s * 0.055f;
        d.Ellipse(u, eye, 0.024f, 0.013f, Color::Hex(0xffffff));
        d.Circle(u, eye + 0.001f, 0.011f, Color::Hex(0x3a2414));
        // The glint is shifted the same way in both eyes, not mirrored, so the light seems to come
        // from one side.
        d.Circle(u + 0.004f, eye - 0.003f, 0.003f, Color::Hex(0xffffff));
        // The first end of the brow is the one nearer the nose. It lies lower than the outer end
        // by 0.004 for her and 0.008 for him, which gives the man a sterner look.
        d.Line(u - s * 0.032f, eye - 0.026f + (female ? 0.f : 0.004f), u + s * 0.03f, eye - 0.03f,
               female ? 0.008f : 0.014f, brow);
        if (female) d.Line(u + s * 0.022f, eye - 0.006f, u + s * 0.036f, eye - 0.014f, 0.006f, ArtKit::kInk);
    }
    // The nose is two strokes in darker skin, a slanted bridge and a short base below it.
    d.Line(kHeadU + 0.004f, eye + 0.01f, kHeadU - 0.01f, eye + 0.045f, 0.008f, ArtKit::Shade(skin, -0.25f));
    d.Line(kHeadU - 0.012f, eye + 0.047f, kHeadU + 0.006f, eye + 0.047f, 0.008f, ArtKit::Shade(skin, -0.25f));
    // A confident half smile.
    d.Line(kHeadU - 0.045f, eye + 0.07f, kHeadU + 0.025f, eye + 0.072f, 0.013f,
           female ? Color::Hex(0xc8283c) : Color::Hex(0x6a3020));
    // This stroke starts exactly where the previous one ends and rises by 0.01, so only one corner
    // of the mouth turns up.
    d.Line(kHeadU + 0.025f, eye + 0.072f, kHeadU + 0.048f, eye + 0.062f, 0.011f,
           female ? Color::Hex(0xc8283c) : Color::Hex(0x6a3020));
    // The blush is mostly transparent, with an alpha of 0.3, so the skin shows through it.
    if (female)
        for (float s : {-1.f, 1.f})
            d.Circle(kHeadU + s * 0.09f, eye + 0.035f, 0.018f, {1.f, 0.4f, 0.5f, 0.3f});
    // The hands rest on the knees, over the sleeves.
    for (float s : {-1.f, 1.f}) {
        // The hands are centred below the sleeves that Shirt draws, whose half width plus 0.02
        // gives the same 0.28 and 0.33.
        const float u = 0.5f + s * (female ? 0.28f : 0.33f);
        d.Ellipse(u, 0.68f, 0.045f, 0.035f, skin);
        // A thumb in darker skin, moved towards the middle of the body on either side.
        d.Ellipse(u - s * 0.02f, 0.665f, 0.015f, 0.02f, ArtKit::Shade(skin, -0.1f));
    }
}

// Everything is white so that multiplying by the tint yields the hair colour. Style 0 has no case
// and reaches the default, so it draws nothing and stands for a clean shave.
void Beard(const HomeArtPen& d, int i) {
    const Color w = Color::Hex(0xffffff);
    const float v = kHeadV + 0.015f;
    switch (i) {
    case 1: // stubble
        for (int k = 0; k < 60; ++k) {
            // Heights grow downwards, so angles from 0.3 to 2.8 radians sweep the lower face from
            // one cheek under the chin to the other. The radius stays between 80% and 100% of the
            // head's, which keeps the dots along the jaw. Angle 1.55 with radius 0.9, for
            // instance, lands at about 0.50 across and 0.33 down, right at the chin.
            const float a = 0.3f + ArtKit::Hash01(k, 31) * 2.5f, r = 0.8f + ArtKit::Hash01(k, 32) * 0.2f;
            d.Circle(kHeadU + std::cos(a) * kHeadRU * r * 0.9f, v + std::sin(a) * kHeadRV * r, 0.004f,
                     {1, 1, 1, 0.8f});
        }
        break;
    case 2: // goatee
        d.Ellipse(kHeadU, v + 0.1f, 0.035f, 0.03f, w);
        d.Line(kHeadU - 0.045f, v + 0.05f, kHeadU + 0.045f, v + 0.05f, 0.012f, w);
        break;
    case 3: // a full beard
        // The outline runs from ear to ear by way of the chin, then returns along a top edge that
        // dips by 0.06 to leave eyes and nose free. That makes the shape concave, so it relies on
        // FillPolygon handling such outlines. Its tip at 0.375 hangs 0.05 below the head.
        d.Poly({{kHeadU - kHeadRU * 0.98f, v},
                {kHeadU - kHeadRU * 0.7f, v + 0.1f},
                {kHeadU, v + 0.16f},
                {kHeadU + kHeadRU * 0.7f, v + 0.1f},
                {kHeadU + kHeadRU * 0.98f, v},
                {kHeadU + 0.06f, v + 0.06f},
                {kHeadU - 0.06f, v + 0.06f}},
               w);
        // The moustache reaches from 0.245 to 0.275 and so meets the beard's upper edge in the
        // middle.
        d.Ellipse(kHeadU, v + 0.045f, 0.06f, 0.015f, w);
        break;
    case 4: // a handlebar moustache
        // The outer tips are at 0.03 below the reference line and the middle starts at 0.04, so
        // the ends curl upwards.
        d.Poly({{kHeadU, v + 0.04f},
                {kHeadU - 0.08f, v + 0.055f},
                {kHeadU - 0.1f, v + 0.03f},
                {kHeadU - 0.06f, v + 0.06f},
                {kHeadU, v + 0.055f},
                {kHeadU + 0.06f, v + 0.06f},
                {kHeadU + 0.1f, v + 0.03f},
                {kHeadU + 0.08f, v + 0.055f}},
               w);
        break;
    case 5: // mutton chops
        // Mirroring by the sign also reverses the direction in which the corners run, so one side
        // is clockwise and the other is not. The fill has to accept both.
        for (float s : {-1.f, 1.f})
            d.Poly({{kHeadU + s * kHeadRU * 0.98f, v - 0.03f},
                    {kHeadU + s * kHeadRU * 0.98f, v + 0.05f},
                    {kHeadU + s * 0.07f, v + 0.08f},
                    {kHeadU + s * 0.09f, v + 0.02f}},
                   w);
        d.Line(kHeadU - 0.07f, v + 0.05f, kHeadU + 0.07f, v + 0.05f, 0.014f, w);
        break;
    default:
        break;
    }
}

// Draws in white for the caller to tint. A number without a case draws nothing.
void HairMale(const HomeArtPen& d, int i) {
    const Color w = Color::Hex(0xffffff);
    // The crown of the head, at 0.075 down the box. Styles that rise above the skull are measured
    // from here.
    const float top = kHeadV - kHeadRV;
    switch (i) {
    case 0: // a short crop
        // The cap is 2% wider than the head and starts at 0.06, a little above the crown, so no
        // skin shows around it.
        d.Ellipse(kHeadU, kHeadV - 0.085f, kHeadRU * 1.02f, 0.055f, w);
        // Short sideburns on both sides carry the cap down to 0.19, just above the eyes.
        d.Rect(kHeadU - kHeadRU * 1.02f, kHeadV - 0.085f, kHeadU - kHeadRU * 0.82f, kHeadV - 0.01f, w, 6);
        d.Rect(kHeadU + kHeadRU * 0.82f, kHeadV - 0.085f, kHeadU + kHeadRU * 1.02f, kHeadV - 0.01f, w, 6);
        break;
    case 1: // a flat top
        d.Rect(kHeadU - kHeadRU * 0.95f, top - 0.05f, kHeadU + kHeadRU * 0.95f, kHeadV - 0.06f, w, 8);
        break;
    case 2: // a mohawk
        d.Poly({{kHeadU - 0.03f, kHeadV - 0.08f},
                {kHeadU - 0.05f, top - 0.06f},
                {kHeadU, top - 0.1f},
                {kHeadU + 0.05f, top - 0.06f},
                {kHeadU + 0.03f, kHeadV - 0.08f}},
               w);
        break;
    case 3: // a quiff
        d.Ellipse(kHeadU, kHeadV - 0.085f, kHeadRU * 1.02f, 0.055f, w);
        d.Ellipse(kHeadU + 0.04f, top - 0.02f, 0.12f, 0.05f, w);
        break;
    case 4: // an afro
        d.Circle(kHeadU, kHeadV - 0.1f, 0.2f, w);
        break;
    case 5: // a man bun
        d.Ellipse(kHeadU, kHeadV - 0.085f, kHeadRU * 1.02f, 0.055f, w);
        d.Circle(kHeadU, top - 0.04f, 0.06f, w);
        break;
    default:
        break;
    }
}

void HairFemale(const HomeArtPen& d, int i) {
    const Color w = Color::Hex(0xffffff);
    const float top = kHeadV - kHeadRV;
    // Several styles share this base, which is wider than the cap of the short cuts. It paints
    // only when called, so the pixie cut and the curls can go without it.
    auto cap = [&] { d.Ellipse(kHeadU, kHeadV - 0.08f, kHeadRU * 1.06f, 0.06f, w); };
    switch (i) {
    case 0: // a high ponytail
        cap();
        d.Poly({{kHeadU + 0.1f, top},
                {kHeadU + 0.24f, top + 0.06f},
                {kHeadU + 0.22f, kHeadV + 0.2f},
                {kHeadU + 0.14f, kHeadV + 0.05f}},
               w);
        break;
    case 1: // a bob
        cap();
        // The side panels begin at 75% of the head's half width, about 0.11 from the middle, and
        // leave the face between them open.
        d.Rect(kHeadU - kHeadRU * 1.15f, kHeadV - 0.06f, kHeadU - kHeadRU * 0.75f, kHeadV + 0.1f, w, 20);
        d.Rect(kHeadU + kHeadRU * 0.75f, kHeadV - 0.06f, kHeadU + kHeadRU * 1.15f, kHeadV + 0.1f, w, 20);
        // The fringe ends at 0.155, above the eyebrows at about 0.18.
        d.Rect(kHeadU - 0.1f, kHeadV - 0.1f, kHeadU + 0.1f, kHeadV - 0.045f, w, 10);
        break;
    case 2: // long and loose
        cap();
        // Built like the bob's panels, but these run down to 0.5 and so fall over the shoulders.
        d.Rect(kHeadU - kHeadRU * 1.2f, kHeadV - 0.06f, kHeadU - kHeadRU * 0.78f, kHeadV + 0.3f, w, 24);
        d.Rect(kHeadU + kHeadRU * 0.78f, kHeadV - 0.06f, kHeadU + kHeadRU * 1.2f, kHeadV + 0.3f, w, 24);
        break;
    case 3: // a top bun
        cap();
        d.Circle(kHeadU, top - 0.05f, 0.08f, w);
        break;
    case 4: // a pixie cut swept to one side
        d.Ellipse(kHeadU, kHeadV - 0.085f, kHeadRU * 1.02f, 0.055f, w);
        d.Poly({{kHeadU - kHeadRU, kHeadV - 0.08f},
                {kHeadU + 0.05f, kHeadV - 0.09f},
                {kHeadU - kHeadRU * 0.9f, kHeadV - 0.01f}},
               w);
        break;
    case 5: // curls
        for (int k = 0; k < 14; ++k) {
            // The angle goes from 0.95 to 2.055 times pi. Sines in that half turn are mostly
            // negative, which means upwards here, so the 14 curls form an arch over the crown
            // whose two ends dip slightly below its centre.
            const float a = 3.14159f * (0.95f + k * 0.085f);
            d.Circle(kHeadU + std::cos(a) * kHeadRU * 1.1f, kHeadV - 0.03f + std::sin(a) * 0.11f, 0.045f, w);
        }
        // Three more curls on each side, at 0.22, 0.28 and 0.34 down, continue the arch beside the
        // face.
        for (float s : {-1.f, 1.f})
            for (int k = 0; k < 3; ++k)
                d.Circle(kHeadU + s * kHeadRU * 1.1f, kHeadV + 0.02f + k * 0.06f, 0.045f, w);
        break;
    default:
        break;
    }
}

// One set serves both sexes because Face puts the eyes in the same place for each. The colours are
// final, so these should not be drawn with a hair tint. Style 0 has no case and means no glasses.
void Glasses(const HomeArtPen& d, int i) {
    const float v = kHeadV + 0.012f;
    switch (i) {
    case 1: // round glasses
        // The rings are centred on the eyes, 0.055 from the middle. Less the radius of 0.04 that
        // leaves 0.015 on each side, which is exactly where the bridge on the next line begins and
        // ends.
        for (float s : {-1.f, 1.f}) d.Ring(kHeadU + s * 0.055f, v, 0.04f, 0.008f, Color::Hex(0x3a2a1a));
        d.Line(kHeadU - 0.015f, v, kHeadU + 0.015f, v, 0.008f, Color::Hex(0x3a2a1a));
        break;
    case 2: // gold aviators
        for (float s : {-1.f, 1.f}) {
            // The gold ellipse is the rim only because the smaller lens is painted over it,
            // leaving 0.006 showing at the sides.
            d.Ellipse(kHeadU + s * 0.058f, v + 0.005f, 0.048f, 0.03f, Color::Hex(0xc9a24a));
            d.Ellipse(kHeadU + s * 0.058f, v + 0.005f, 0.042f, 0.025f, Color::Hex(0x3a5a6a));
        }
        d.Line(kHeadU - 0.02f, v - 0.015f, kHeadU + 0.02f, v - 0.015f, 0.006f, Color::Hex(0xc9a24a));
        break;
    case 3: // black square frames, dark lenses
        for (float s : {-1.f, 1.f})
            d.Rect(kHeadU + s * 0.057f - 0.045f, v - 0.025f, kHeadU + s * 0.057f + 0.045f, v + 0.028f,
                   Color::Hex(0x111111), 4);
        d.Line(kHeadU - 0.02f, v - 0.01f, kHeadU + 0.02f, v - 0.01f, 0.01f, Color::Hex(0x111111));
        break;
    case 4: // red star party glasses
        // Star points are computed in pixels, so the centre and both radii are converted first,
        // and the colour is tinted by hand because the call bypasses the pen's own shapes.
        for (float s : {-1.f, 1.f})
            d.p.FillPolygon(ArtKit::StarPoints(d.At(kHeadU + s * 0.06f, v), d.W(0.055f), d.W(0.026f)),
                            d.C(Color::Hex(0xff3b5a)));
        break;
    case 5: // the VIP: diamond-studded gold shades
        for (float s : {-1.f, 1.f}) {
            // As with the aviators, the frame is a larger gold shape with the lens laid over it.
            // The stud comes last, at the outer upper corner.
            d.Rect(kHeadU + s * 0.057f - 0.05f, v - 0.025f, kHeadU + s * 0.057f + 0.05f, v + 0.03f,
                   Color::Hex(0xffd23a), 8);
            d.Rect(kHeadU + s * 0.057f - 0.042f, v - 0.018f, kHeadU + s * 0.057f + 0.042f, v + 0.023f,
                   Color::Hex(0x1a1230), 6);
            d.Circle(kHeadU + s * 0.1f, v - 0.024f, 0.008f, Color::Hex(0xe8faff));
        }
        d.Line(kHeadU - 0.01f, v - 0.01f, kHeadU + 0.01f, v - 0.01f, 0.012f, Color::Hex(0xffd23a));
        break;
    default:
        break;
    }
}

// Giving every layer the same size is what lets them be stacked in one box without offsets.
void Figure(const std::string& name, engine::SpriteLibrary::DrawFn draw) {
    SpriteSheet::Add(name, {440, 600}, std::move(draw));
}

/// A look item close up: the head (or the chest for shirts) on a plate.
/// The bouncer framed in the square `sq`: the head (with room for the tallest hairstyles) or the chest.
void IconFigure(Painter& p, const Box& sq, Color tint, bool female, bool chest,
                const std::function<void(const HomeArtPen&)>& item) {
    // The figure is made larger than the square so that only part of it shows: half its width for
    // a head, 80% for a chest. A 150 pixel square gives a head figure 300 wide and about 409 high,
    // or a chest figure 187.5 wide and about 256 high.
    const float fw = chest ? sq.width / 0.8f : sq.width / 0.5f, fh = fw * 600.f / 440.f;
    const Vector2 c = sq.center();
    // Heads are framed with room for the tallest hairstyles above them.
    const float focusV = chest ? 0.5f : kHeadV - 0.035f;
    // Shifts the figure up so that the chosen height lands on the centre of the square. For a head
    // that height is 0.165, so with a figure 409 high its top lies about 67 pixels above the
    // centre.
    const Box figure{c.x - fw * 0.5f, c.y - fh * focusV, fw, fh};
    // Without the clip the oversized figure would spill over the plate and beyond. It must be
    // matched by the PopClip at the end, so an early return in between would leave the clip in
    // force.
    p.PushClip(sq.Inflated(-4));
    HomeArtPen d(p, figure, tint);
    Body(d, female);
    // A shirt goes under the face layer so that the hands lie on the sleeves. Hair, beards and
    // glasses go over it, further down, because they cover parts of the face.
    if (chest) item(d);
    Face(d, female, 0);
    if (!chest) item(d);
    p.PopClip();
}

void Icon(Painter& p, const Box& box, Color tint, bool female, bool chest,
          const std::function<void(const HomeArtPen&)>& item) {
    // IconFigure derives both figure dimensions from the width alone, so it needs a square to
    // frame correctly.
    const Box sq = ArtKit::Square(box);
    HomeArtPen plate(p, sq, tint);
    plate.Rect(0.f, 0.f, 1.f, 1.f, Color::Hex(0x3a2a5e), 24);
    plate.Outline(0.f, 0.f, 1.f, 1.f, 0.02f, Color::Hex(0x8a6ad8), 24);
    IconFigure(p, sq, tint, female, chest, item);
}

} // namespace

// The order is that of kHair, so position i is also the colour number in the face sprites' names.
std::vector<Color> BouncerArt::HairColors() {
    std::vector<Color> out;
    for (unsigned h : kHair) out.push_back(Color::Hex(h));
    return out;
}

std::vector<Color> BouncerArt::ShortHairColors() {
    std::vector<Color> out;
    for (unsigned h : kHair) out.push_back(ArtKit::Shade(Color::Hex(h), -0.15f));
    return out;
}

// Position i belongs to shirt i, and reading kShirts keeps the list in step with the shirts when a
// base colour changes.
std::vector<Color> BouncerArt::SleeveColors() {
    std::vector<Color> out;
    for (const ShirtStyle& s : kShirts) out.push_back(Color::Hex(s.base));
    return out;
}

// Names are built from a category, the sex and a number, as in "shirt_f_3". Beards and glasses are
// the same for both sexes, so their layers are registered once, outside the first loop.
void BouncerArt::Register() {
    for (int g = 0; g < 2; ++g) {
        const bool female = g == 1;
        const std::string sx = female ? "f" : "m";
        // The flag is captured by value because it belongs to one pass of the loop and the closure
        // outlives that pass.
        Figure("bouncer_body_" + sx,
               [female](Painter& p, const Box& b, Color t) { Body(HomeArtPen(p, b, t), female); });
        for (int i = 0; i < kItems; ++i) {
            Figure("shirt_" + sx + "_" + std::to_string(i),
                   [female, i](Painter& p, const Box& b, Color t) { Shirt(HomeArtPen(p, b, t), female, i); });
            Figure("face_" + sx + "_" + std::to_string(i),
                   [female, i](Painter& p, const Box& b, Color t) { Face(HomeArtPen(p, b, t), female, i); });
            Figure("hair_" + sx + "_" + std::to_string(i), [female, i](Painter& p, const Box& b, Color t) {
                female ? HairFemale(HomeArtPen(p, b, t), i) : HairMale(HomeArtPen(p, b, t), i);
            });
            // This helper may capture by reference since it is called only within the same pass.
            // The closure it registers lives on, so that one takes copies of the flags and of the
            // item function.
            auto icon = [&](const std::string& cat, bool chest, std::function<void(const HomeArtPen&)> item) {
                SpriteSheet::Add("look_" + cat + "_" + sx + "_" + std::to_string(i), {150, 150},
                                 [female, chest, item](Painter& p, const Box& b, Color t) {
                                     Icon(p, b, t, female, chest, item);
                                 });
            };
            // The hair buttons use one fixed colour per sex, entry 2 for her and entry 0 for him,
            // whatever colour the player has chosen.
            const Color hair = Color::Hex(kHair[female ? 2 : 0]);
            icon("hair", false, [female, i, hair](const HomeArtPen& d) {
                // A second pen with the same box multiplies the hair colour into the tint, so the
                // white hair is coloured and still fades with the rest of the button.
                HomeArtPen tinted(d.p, d.box, d.tint * hair);
                female ? HairFemale(tinted, i) : HairMale(tinted, i);
            });
            icon("glasses", false, [female, i](const HomeArtPen& d) {
                // Glasses are shown on the default haircut, so the face reads as the bouncer's.
                HomeArtPen tinted(d.p, d.box, d.tint * Color::Hex(kHair[0]));
                female ? HairFemale(tinted, 1) : HairMale(tinted, 0);
                // The glasses use the original pen to keep their own colours, and come after the
                // hair so that it cannot cover them.
                Glasses(d, i);
            });
            // The chest flag both moves the framing down and makes IconFigure draw the shirt
            // before the face and hands.
            icon("shirt", true, [female, i](const HomeArtPen& d) { Shirt(d, female, i); });
            // Only the male set gets beard buttons, so names such as "look_beard_f_1" are not
            // registered here.
            if (!female)
                icon("beard", false, [i](const HomeArtPen& d) {
                    Beard(HomeArtPen(d.p, d.box, d.tint * Color::Hex(kHair[0])), i);
                });
        }
        SpriteSheet::Add("look_gender_" + sx, {150, 150}, [female](Painter& p, const Box& b, Color t) {
            // The same haircut and colour for each sex appear again in "home_look" and
            // "look_choice" below, so change all three together to keep the characters
            // recognisable.
            Icon(p, b, t, female, false, [female](const HomeArtPen& d) {
                HomeArtPen tinted(d.p, d.box, d.tint * Color::Hex(kHair[female ? 3 : 0]));
                female ? HairFemale(tinted, 2) : HairMale(tinted, 0);
            });
        });
        // The home screen's LOOK button: the chosen bouncer's face on the round plate of its neighbours.
        SpriteSheet::Add("home_look_" + sx, {148, 148}, [female](Painter& p, const Box& b, Color t) {
            ArtKit::RoundButton(p, b, Color::Hex(0x6a3fd0), t);
            // The face square is pulled in by a fifth of the button's width, 29.6 pixels at 148,
            // to stay within the round plate. IconFigure is used directly because Icon would paint
            // its square plate over the round one.
            const Box face = ArtKit::Square(b).Inflated(-b.width * 0.2f);
            IconFigure(p, face, t, female, false, [female](const HomeArtPen& d) {
                HomeArtPen tinted(d.p, d.box, d.tint * Color::Hex(kHair[female ? 3 : 0]));
                female ? HairFemale(tinted, 2) : HairMale(tinted, 0);
            });
        });
    }
    for (int i = 0; i < kItems; ++i) {
        Figure("beard_" + std::to_string(i),
               [i](Painter& p, const Box& b, Color t) { Beard(HomeArtPen(p, b, t), i); });
        Figure("glasses_" + std::to_string(i),
               [i](Painter& p, const Box& b, Color t) { Glasses(HomeArtPen(p, b, t), i); });
    }
    // The disc is white so that the tint decides its colour.
    SpriteSheet::Add("look_swatch", {150, 150}, [](Painter& p, const Box& b, Color t) {
        HomeArtPen d(p, ArtKit::Square(b), t);
        d.Circle(0.5f, 0.5f, 0.4f, Color::Hex(0xffffff));
        d.Ring(0.5f, 0.5f, 0.4f, 0.04f, {1, 1, 1, 0.6f});
        // Channels above 1 keep the highlight brighter than the disc after tinting: a tint of 0.5
        // gives 0.5 for the disc and 0.7 for the highlight before blending.
        d.Circle(0.4f, 0.38f, 0.08f, {1.4f, 1.4f, 1.4f, 0.5f});
    });
    // The look window's stage: a spotlight on a velvet curtain.
    SpriteSheet::Add("look_stage", {560, 700}, [](Painter& p, const Box& b, Color t) {
        HomeArtPen d(p, b, t);
        d.Rect(0.f, 0.f, 1.f, 1.f, Color::Hex(0x5a0f2a), 36);
        // Nine lighter folds, each 0.06 wide and 0.107 apart, run from 0.03 to 0.946 and let the
        // darker cloth show between them.
        for (int i = 0; i < 9; ++i)
            d.Rect(0.03f + i * 0.107f, 0.02f, 0.09f + i * 0.107f, 0.98f, Color::Hex(0x7a1838), 12);
        ArtKit::Glow(p, d.At(0.5f, 0.55f), {d.W(0.55f), d.H(0.5f)}, d.C({1.f, 0.9f, 0.7f, 0.45f}));
        d.Ellipse(0.5f, 0.93f, 0.4f, 0.05f, {1.f, 0.9f, 0.7f, 0.35f});
        // The gold border comes last so that neither the folds nor the light cover it.
        d.Outline(0.f, 0.f, 1.f, 1.f, 0.012f, Color::Hex(0xffc93a), 36);
    });
    SpriteSheet::Add("look_gender_backdrop", {1080, 1920}, [](Painter& p, const Box& b, Color t) {
        HomeArtPen d(p, b, t);
        d.Gradient(0.f, 0.f, 1.f, 1.f, Color::Hex(0x2a1250), Color::Hex(0x120828));
        for (float u : {0.28f, 0.72f})
            ArtKit::Glow(p, d.At(u, 0.45f), {d.W(0.3f), d.H(0.25f)}, d.C({1.f, 0.4f, 0.8f, 0.35f}));
    });
    // These two cards hold a whole figure in one picture, with the layers painted in their usual
    // order.
    for (int g = 0; g < 2; ++g) {
        const bool female = g == 1;
        SpriteSheet::Add(female ? "look_choice_f" : "look_choice_m", {440, 600},
                         [female](Painter& p, const Box& b, Color t) {
                             HomeArtPen frame(p, b, t);
                             frame.Rect(0.f, 0.f, 1.f, 1.f, Color::Hex(0x3a2466), 40);
                             frame.Outline(0.f, 0.f, 1.f, 1.f, 0.012f, Color::Hex(0xff4fa3), 40);
                             // The frame uses the full box and the figure a smaller one. Since all
                             // parts are given as shares of the box, the figure simply shrinks to
                             // fit.
                             const Box inner = b.Inflated(-30);
                             HomeArtPen d(p, inner, t);
                             Body(d, female);
                             Shirt(d, female, 0);
                             Face(d, female, 0);
                             HomeArtPen hair(p, inner, t * Color::Hex(kHair[female ? 3 : 0]));
                             female ? HairFemale(hair, 2) : HairMale(hair, 0);
                         });
    }
    SpriteSheet::Add("look_lock", {60, 60}, [](Painter& p, const Box& b, Color t) {
        HomeArtPen d(p, ArtKit::Square(b), t);
        // The ring becomes the shackle because the lock's body, drawn next from 0.42 down, hides
        // its lower half.
        d.Ring(0.5f, 0.38f, 0.18f, 0.07f, Color::Hex(0xe0e0e8));
        d.Rect(0.22f, 0.42f, 0.78f, 0.9f, Color::Hex(0xffc93a), 6);
        d.Circle(0.5f, 0.62f, 0.07f, Color::Hex(0x5a3a10));
    });
}
