/*
 * Draws the player's room, its bed and its decorations in code, with no image files loaded here.
 * Register hands SpriteSheet a drawing callback for each sprite name, and each callback receives a
 * painter, a target box and a tint. A decoration's number does all the routing: divided by three
 * it picks one of twenty group functions, and the remainder k picks one of three looks within it.
 * Shapes are placed in fractions of the box, with v growing downwards, so one function serves both
 * the room sprite and the shop icon. Within a function the order of calls is the layering: later
 * shapes cover earlier ones.
 */
#include "game/home/draw/RoomArt.h"

#include "game/home/RoomDecorations.h"
#include "game/home/draw/HomeArtPen.h"
#include "game/widgets/draw/ArtKit.h"
#include "game/widgets/draw/SpriteSheet.h"

#include "engine/render/Painter.h"
#include "engine/render/SpriteLibrary.h"

#include <algorithm>
#include <cmath>
#include <string>

using engine::Box;
using engine::Color;
using engine::Painter;
using engine::Vector2;

namespace {

// The amount is given as a positive number and negated here, since Shade darkens for negative
// values and lightens for positive ones. Light is the same call without the sign change.
Color Dark(Color c, float a = 0.35f) {
    return ArtKit::Shade(c, -a);
}
Color Light(Color c, float a = 0.3f) {
    return ArtKit::Shade(c, a);
}

// --- the room itself
// ----------------------------------------------------------------------------------------

void Walls(Painter& p, const Box& box, Color tint) {
    HomeArtPen d(p, box, tint);
    // The wall meets the floor 230 units below the middle of a 1920-unit-high room: 1190 / 1920 is
    // about 0.62. Wallpaper, planks and skirting all hang from this value, so moving the floor
    // means changing only this line.
    const float floorV = (960.f + 230.f) / 1920.f;
    // A night-time flat: violet walls lit by a warm lamp, a wooden floor.
    d.Gradient(0, 0, 1, floorV, Color::Hex(0x3b2a63), Color::Hex(0x5a3f86));
    // Sixteen faint stripes start every 0.0625 of the width. At 3.5% white they only just lift the
    // gradient, which must already be painted beneath them.
    for (int i = 0; i < 16; ++i) d.Rect(i / 16.f, 0, i / 16.f + 0.006f, floorV, {1, 1, 1, 0.035f});
    d.Rect(0, floorV - 0.012f, 1, floorV, Color::Hex(0x2a1d44));
    d.Gradient(0, floorV, 1, 1, Color::Hex(0x8a5a3c), Color::Hex(0x5b3823));
    // Nine rows of boards share the floor's height, about 0.38 / 9 = 0.042 each. Odd rows shift
    // their joints by half a board, so row 0 has joints at 0, 0.167, 0.333 and row 1 at 0.083,
    // 0.25, 0.417, as in a laid floor.
    for (int i = 0; i < 9; ++i) {
        const float v = floorV + (1 - floorV) * (i / 9.f);
        d.Line(0, v, 1, v, 0.002f, {0, 0, 0, 0.18f});
        for (int k = 0; k < 6; ++k) {
            const float u = (k + (i % 2) * 0.5f) / 6.f;
            d.Line(u, v, u, v + (1 - floorV) / 9.f, 0.002f, {0, 0, 0, 0.14f});
        }
    }
    // The window: the club district at night behind it.
    const float wu0 = (800 - 520 - 170) / 1600.f, wu1 = (800 - 520 + 170) / 1600.f;
    // The window is centred at (280, 660) in a 1600 by 1920 room, 340 wide and 420 high. That
    // gives v from 450 / 1920 = 0.234 to 870 / 1920 = 0.453. The float divisor keeps this from
    // being an integer division, which would yield zero.
    const float wv0 = (960 - 300 - 210) / 1920.f, wv1 = (960 - 300 + 210) / 1920.f;
    // The frame is a filled plate slightly larger than the opening. The night sky painted next
    // covers its middle and leaves only the rim visible.
    d.Rect(wu0 - 0.012f, wv0 - 0.01f, wu1 + 0.012f, wv1 + 0.014f, Color::Hex(0xe9e0f5), 6);
    d.Gradient(wu0, wv0, wu1, wv1, Color::Hex(0x10183a), Color::Hex(0x40205a));
    // Seven silhouettes stand on the sill, spaced by 0.14 of the window's width and 0.12 wide, so
    // a sliver of sky shows between them. Heights and lit windows come from Hash01 of the loop
    // indices, with no random generator or clock passed in.
    for (int i = 0; i < 7; ++i) {
        const float u = wu0 + (wu1 - wu0) * (0.05f + i * 0.14f), hgt = 0.05f + ArtKit::Hash01(i, 3) * 0.08f;
        d.Rect(u, wv1 - hgt, u + (wu1 - wu0) * 0.12f, wv1, Color::Hex(0x1a1230));
        for (int w = 0; w < 4; ++w)
            if (ArtKit::Hash01(i, w) > 0.45f)
                d.Rect(u + 0.006f, wv1 - hgt + 0.01f + w * 0.012f, u + 0.014f,
                       wv1 - hgt + 0.017f + w * 0.012f, Color::Hex(0xffd27a));
    }
    // The moon's centre is 0.05 below the top of the opening, at v 0.284. The tallest roof the
    // formula gives for a hash of 1 is at 0.453 - 0.13 = 0.323, so the moon's centre stays above
    // the skyline.
    d.Circle(wu0 + (wu1 - wu0) * 0.75f, wv0 + 0.05f, 0.016f, Color::Hex(0xfff2c4));
    // The glazing bars come after sky, houses and moon, because they have to cross in front of the
    // whole view.
    d.Rect((wu0 + wu1) / 2 - 0.004f, wv0, (wu0 + wu1) / 2 + 0.004f, wv1, Color::Hex(0xe9e0f5));
    d.Rect(wu0, (wv0 + wv1) / 2 - 0.003f, wu1, (wv0 + wv1) / 2 + 0.003f, Color::Hex(0xe9e0f5));
    d.Rect(wu0 - 0.02f, wv1 + 0.01f, wu1 + 0.02f, wv1 + 0.022f, Color::Hex(0xd8cce8), 4);
    // Skirting board and a soft lamp glow.
    d.Rect(0, floorV - 0.03f, 1, floorV - 0.012f, Color::Hex(0xcfc2e6));
    // The glow is the last layer, so its 12% warm light falls over the wall, the window and part
    // of the floor alike.
    ArtKit::Glow(p, d.At(0.33f, 0.55f), {d.W(0.35f), d.H(0.3f)}, d.C({1.f, 0.8f, 0.5f, 0.12f}));
}

void Bed(Painter& p, const Box& box, Color tint) {
    HomeArtPen d(p, box, tint);
    d.Shadow(0.5f, 0.95f, 0.5f, 0.08f);
    // The wooden frame goes down first and the mattress over it. They overlap from v 0.25 to 0.5,
    // where the mattress hides the wood, and the darker band from 0.38 then gives the mattress a
    // front edge.
    d.Rect(0.02f, 0.25f, 0.98f, 0.85f, Color::Hex(0x6b4a2e), 18);
    d.Rect(0.03f, 0.05f, 0.97f, 0.5f, Color::Hex(0xf3eee6), 26);
    d.Rect(0.03f, 0.38f, 0.97f, 0.5f, Color::Hex(0xd9d1c4), 10);
    d.Rect(0.02f, 0.62f, 0.98f, 0.7f, Color::Hex(0x4e3520));
    for (float u : {0.06f, 0.94f}) d.Rect(u - 0.03f, 0.8f, u + 0.03f, 1.f, Color::Hex(0x3d2918), 4);
}

// --- the decorations, one function per group
// ----------------------------------------------------------------

void Carpet(const HomeArtPen& d, int k) {
    // One base colour per look, and each branch below uses the entry with its own index. A new
    // look would need both a colour here and a branch.
    const Color c[] = {Color::Hex(0xe8772e), Color::Hex(0x2f6fd6), Color::Hex(0xc8283c)};
    d.Shadow(0.5f, 0.55f, 0.5f, 0.45f, 0.25f);
    if (k == 0) { // a round shaggy rug
        // Three ellipses with the same centre are painted from largest to smallest. The reverse
        // order would leave only the outer one visible.
        d.Ellipse(0.5f, 0.5f, 0.49f, 0.46f, c[0]);
        d.Ellipse(0.5f, 0.5f, 0.36f, 0.32f, Light(c[0]));
        d.Ellipse(0.5f, 0.5f, 0.22f, 0.18f, c[0]);
    } else if (k == 1) { // a striped runner with fringes
        d.Rect(0.06f, 0.1f, 0.94f, 0.9f, c[1], 10);
        // Five light bands, 0.05 high and 0.14 apart, run from v 0.2 to 0.81, leaving a plain
        // border of the runner above and below.
        for (int i = 0; i < 5; ++i)
            d.Rect(0.06f, 0.2f + i * 0.14f, 0.94f, 0.25f + i * 0.14f, Light(c[1], 0.45f));
        // Eighteen threads on each short end run from v 0.12 to 0.12 + 17 * 0.045 = 0.885, which
        // keeps them between the runner's edges at 0.1 and 0.9. They stick out by 0.03 on either
        // side.
        for (int i = 0; i < 18; ++i) {
            d.Line(0.06f - 0.03f, 0.12f + i * 0.045f, 0.06f, 0.12f + i * 0.045f, 0.004f,
                   Color::Hex(0xf3eee6));
            d.Line(0.94f, 0.12f + i * 0.045f, 0.97f, 0.12f + i * 0.045f, 0.004f, Color::Hex(0xf3eee6));
        }
    } else { // a red Persian rug
        d.Rect(0.04f, 0.06f, 0.96f, 0.94f, c[2], 6);
        d.Outline(0.08f, 0.16f, 0.92f, 0.84f, 0.012f, Color::Hex(0xf0c060));
        // The gold diamond is inset by 0.1 inside the blue one, so it must be painted second.
        d.Poly({{0.5f, 0.22f}, {0.7f, 0.5f}, {0.5f, 0.78f}, {0.3f, 0.5f}}, Color::Hex(0x1f2a6b));
        d.Poly({{0.5f, 0.32f}, {0.6f, 0.5f}, {0.5f, 0.68f}, {0.4f, 0.5f}}, Color::Hex(0xf0c060));
    }
}

void Curtains(const HomeArtPen& d, int k) {
    // The blinds share nothing with the cloth pairs below, so this look is finished here and
    // returns. Its slat lines run from v 0.12 to 0.47 and stop short of the lower edge at 0.5.
    if (k == 2) { // white roller blinds half down
        d.Rect(0.08f, 0.02f, 0.92f, 0.08f, Color::Hex(0xb9b2c4), 6);
        d.Rect(0.1f, 0.08f, 0.9f, 0.5f, Color::Hex(0xf5f2ea));
        for (int i = 0; i < 8; ++i)
            d.Line(0.1f, 0.12f + i * 0.05f, 0.9f, 0.12f + i * 0.05f, 0.004f, Color::Hex(0xd8d2c6));
        d.Circle(0.5f, 0.53f, 0.025f, Color::Hex(0xb9b2c4));
        return;
    }
    // Only looks 0 and 1 get this far, so a plain two-way choice is enough.
    const Color c = k == 0 ? Color::Hex(0x2d5fc4) : Color::Hex(0xb3193a);
    d.Rect(0.0f, 0.02f, 1.f, 0.05f, Color::Hex(0x2a2238), 6);
    for (int side = 0; side < 2; ++side) {
        const float u0 = side == 0 ? 0.02f : 0.74f, u1 = side == 0 ? 0.26f : 0.98f;
        d.Poly({{u0, 0.05f},
                {u1, 0.05f},
                {side == 0 ? u1 - 0.06f : u0 + 0.12f, 0.55f},
                {side == 0 ? u1 + 0.02f : u0 - 0.02f, 1.f},
                {side == 0 ? u0 : u1, 1.f}},
               c);
        // Folds fall at the inner quarters of the panel; f = 0 and f = 4 would lie on its edges
        // and are skipped. For the left panel that gives u 0.08, 0.14 and 0.2.
        for (int f = 1; f < 4; ++f) {
            const float u = u0 + (u1 - u0) * f / 4.f;
            d.Line(u, 0.06f, u, 0.98f, 0.008f, Dark(c, 0.25f));
        }
        // The gold tie is painted after the folds so that it appears to hold them together. It
        // spans u 0.16 to 0.28 on the left and 0.74 to 0.86 on the right.
        d.Rect(side == 0 ? u1 - 0.1f : u0, 0.52f, side == 0 ? u1 + 0.02f : u0 + 0.12f, 0.56f,
               Color::Hex(0xf0c060), 4);
    }
    // The valance has to follow the loop: it covers the tops of both panels and the start of their
    // fold lines.
    if (k == 1) d.Rect(0.0f, 0.05f, 1.f, 0.16f, Dark(c, 0.15f), 0); // a valance on the red pair
}

void Lamp(const HomeArtPen& d, int k) {
    d.Shadow(0.5f, 0.98f, 0.35f, 0.03f);
    if (k == 2) { // an arc lamp in brass
        d.Rect(0.3f, 0.95f, 0.7f, 0.99f, Color::Hex(0xb08a3a), 6);
        d.Line(0.5f, 0.96f, 0.5f, 0.4f, 0.05f, Color::Hex(0xc9a24a));
        d.Line(0.5f, 0.4f, 0.2f, 0.16f, 0.05f, Color::Hex(0xc9a24a));
        // The bulb reaches from v 0.14 to 0.26, and the brass shade painted next ends at 0.2. Only
        // the lower half of the light therefore shows under the shade.
        d.Ellipse(0.2f, 0.2f, 0.2f, 0.06f, Color::Hex(0xfff0c0));
        d.Poly({{0.02f, 0.2f}, {0.2f, 0.1f}, {0.38f, 0.2f}}, Color::Hex(0xc9a24a));
        return;
    }
    const Color shade = k == 0 ? Color::Hex(0xd63a3a) : Color::Hex(0x26222e);
    d.Rect(0.28f, 0.95f, 0.72f, 0.99f, Dark(shade, 0.3f), 8);
    d.Line(0.5f, 0.96f, 0.5f, 0.22f, 0.05f, k == 0 ? Color::Hex(0xe8e0d0) : Color::Hex(0x47404f));
    // The halo goes between the pole and the shade: it lights the pole, while the shade painted
    // afterwards keeps its full colour.
    ArtKit::Glow(d.p, d.At(0.5f, 0.24f), {d.W(0.9f), d.H(0.12f)}, d.C({1.f, 0.85f, 0.5f, 0.3f}));
    if (k == 0)
        d.Poly({{0.18f, 0.24f}, {0.82f, 0.24f}, {0.66f, 0.04f}, {0.34f, 0.04f}}, shade);
    else {
        d.Poly({{0.12f, 0.26f}, {0.88f, 0.26f}, {0.5f, 0.06f}}, shade);
        d.Circle(0.5f, 0.27f, 0.08f, Color::Hex(0xfff2c4));
    }
}

void Headboard(const HomeArtPen& d, int k) {
    const Color c[] = {Color::Hex(0x2b58b8), Color::Hex(0x7b3db5), Color::Hex(0xe0d6c8)};
    // Buttons sit in a grid of six columns from u 0.1 to 0.9 and three rows at v 0.2, 0.42 and
    // 0.64, so the bottom of the panel stays plain.
    if (k == 0) { // a padded rectangle with buttons
        d.Rect(0.0f, 0.0f, 1.f, 1.f, c[0], 24);
        for (int r = 0; r < 3; ++r)
            for (int i = 0; i < 6; ++i) d.Circle(0.1f + i * 0.16f, 0.2f + r * 0.22f, 0.01f, Dark(c[0], 0.4f));
    } else if (k == 1) { // a rounded arch
        // The ellipse fills the whole box and the rectangle then squares off its lower half, so
        // only the top remains an arch. Both need the same colour or the join would show.
        d.Ellipse(0.5f, 0.5f, 0.5f, 0.5f, c[1]);
        d.Rect(0.f, 0.5f, 1.f, 1.f, c[1]);
        d.Ellipse(0.5f, 0.55f, 0.42f, 0.38f, Light(c[1], 0.15f));
    } else { // slatted wood
        d.Rect(0.f, 0.05f, 1.f, 0.14f, Dark(c[2], 0.2f), 8);
        // Nine slats, 0.07 wide at a pitch of 0.108, run from u 0.03 to 0.964. The gaps of 0.038
        // are left unpainted, so whatever is behind the sprite shows through.
        for (int i = 0; i < 9; ++i) d.Rect(0.03f + i * 0.108f, 0.12f, 0.1f + i * 0.108f, 1.f, c[2], 6);
    }
}

void Pillows(const HomeArtPen& d, int k) {
    const Color c = k == 0 ? Color::Hex(0xf1e4c4) : k == 1 ? Color::Hex(0xffffff) : Color::Hex(0xf08aa8);
    // Both pillows are built around their centre u, so every horizontal offset below is relative
    // to it and the two come out identical.
    for (int i = 0; i < 2; ++i) {
        const float u = i == 0 ? 0.25f : 0.75f;
        if (k == 2) { // heart cushions
            // The heart is two circles over a downward triangle. The circle offset of 0.06 plus
            // the radius of 0.075 equals the triangle's half width of 0.135, so a change to one
            // number needs the others changed too.
            d.Circle(u - 0.06f, 0.42f, 0.075f, c);
            d.Circle(u + 0.06f, 0.42f, 0.075f, c);
            d.Poly({{u - 0.135f, 0.48f}, {u + 0.135f, 0.48f}, {u, 0.98f}}, c);
        } else {
            d.Rect(u - 0.23f, 0.1f, u + 0.23f, 0.95f, c, 30);
            d.Line(u - 0.2f, 0.55f, u + 0.2f, 0.55f, 0.006f, Dark(c, 0.12f));
            // The white pillow alone gets a grey seam, set 0.02 in from its sides.
            if (k == 1) d.Outline(u - 0.21f, 0.16f, u + 0.21f, 0.89f, 0.006f, Color::Hex(0xc8c8d8), 24);
        }
    }
}

void Sheets(const HomeArtPen& d, int k) {
    const Color c = k == 0 ? Color::Hex(0x3a7bd5) : k == 1 ? Color::Hex(0xf2c230) : Color::Hex(0x3fae6a);
    d.Rect(0.f, 0.f, 1.f, 1.f, c, 24);
    // The lighter strip over the top 22% reads as the turned-down edge. The patterns below start
    // lower than this and leave it plain.
    d.Rect(0.f, 0.f, 1.f, 0.22f, Light(c, 0.35f), 20);
    // Twelve dots alternate between v 0.5 and 0.72, giving two staggered rows; a single loop does
    // both through i % 2.
    if (k == 1)
        for (int i = 0; i < 12; ++i)
            d.Circle(0.06f + i * 0.08f, 0.5f + (i % 2) * 0.22f, 0.012f, Color::Hex(0xffffff));
    if (k == 2)
        for (int i = 0; i < 6; ++i) d.Rect(0.03f + i * 0.16f, 0.25f, 0.09f + i * 0.16f, 1.f, Dark(c, 0.15f));
}

void Blanket(const HomeArtPen& d, int k) {
    const Color c = k == 0 ? Color::Hex(0xd6a630) : k == 1 ? Color::Hex(0x24408e) : Color::Hex(0x8e8e96);
    d.Rect(0.f, 0.f, 1.f, 1.f, c, 14);
    // Each look has one pattern. The ten diamonds of look 0 are 0.1 wide at a pitch of 0.1, so
    // they touch at the corners and fill the width exactly, the last one ending at u 1.
    if (k == 0)
        for (int i = 0; i < 10; ++i)
            d.Poly({{0.05f + i * 0.1f, 0.2f},
                    {0.1f + i * 0.1f, 0.5f},
                    {0.05f + i * 0.1f, 0.8f},
                    {0.f + i * 0.1f, 0.5f}},
                   Color::Hex(0xfff0b0));
    else if (k == 1)
        for (int i = 0; i < 6; ++i)
            d.Rect(0.f, 0.1f + i * 0.15f, 1.f, 0.15f + i * 0.15f, Color::Hex(0xe8e8f0));
    else
        for (int i = 0; i < 12; ++i) d.Line(i / 12.f, 0.05f, i / 12.f + 0.06f, 0.95f, 0.006f, Light(c, 0.3f));
}

void Bureau(const HomeArtPen& d, int k) {
    const Color c = k == 0 ? Color::Hex(0xe58a3a) : k == 1 ? Color::Hex(0x3b7fd1) : Color::Hex(0xf0ece4);
    d.Shadow(0.5f, 0.98f, 0.5f, 0.04f);
    d.Rect(0.02f, 0.04f, 0.98f, 0.92f, c, 10);
    d.Rect(0.f, 0.f, 1.f, 0.08f, Dark(c, 0.2f), 8);
    const int rows = k == 2 ? 2 : 3;
    for (int r = 0; r < rows; ++r) {
        // The drawers divide a span of 0.76, less a gap of 0.04 each. Three rows are 0.213 high
        // and two rows are 0.34 high, and in both cases the last drawer ends at v 0.85, above the
        // body's lower edge at 0.92.
        const float v0 = 0.13f + r * (0.76f / rows), v1 = v0 + 0.76f / rows - 0.04f;
        d.Rect(0.07f, v0, 0.93f, v1, Light(c, 0.12f), 8);
        if (k == 2) {
            d.Rect(0.46f, (v0 + v1) / 2 - 0.015f, 0.54f, (v0 + v1) / 2 + 0.015f, Color::Hex(0xc9a24a), 3);
        } else {
            d.Circle(0.32f, (v0 + v1) / 2, 0.02f, k == 0 ? Color::Hex(0x5a3317) : Color::Hex(0xf0f0f0));
            d.Circle(0.68f, (v0 + v1) / 2, 0.02f, k == 0 ? Color::Hex(0x5a3317) : Color::Hex(0xf0f0f0));
        }
    }
    for (float u : {0.08f, 0.92f}) d.Rect(u - 0.03f, 0.92f, u + 0.03f, 1.f, Dark(c, 0.4f), 3);
}

void AlarmClock(const HomeArtPen& d, int k) {
    const Color c = k == 0 ? Color::Hex(0x3fbf5a) : k == 1 ? Color::Hex(0x222028) : Color::Hex(0xf08a3a);
    if (k == 2) { // a digital cube
        d.Rect(0.05f, 0.25f, 0.95f, 0.95f, c, 12);
        d.Rect(0.14f, 0.4f, 0.86f, 0.8f, Color::Hex(0x12101a), 6);
        // The text is sized from the box height, 0.3 of it, so the digits scale with the cube. It
        // goes to the painter directly, which is why the position and colour are worked out in the
        // call.
        d.p.DrawText("7:00", d.At(0.5f, 0.6f),
                     {d.H(0.3f), d.C(Color::Hex(0xff4f4f)), true, engine::TextAlign::Center,
                      engine::TextVAlign::Middle});
        return;
    }
    // The two bells come before the body, which then covers their lower parts so that they seem to
    // be fixed behind it.
    for (float u : {0.25f, 0.75f}) d.Circle(u, 0.2f, 0.13f, Dark(c, 0.2f));
    d.Circle(0.5f, 0.56f, 0.4f, c);
    d.Circle(0.5f, 0.56f, 0.31f, Color::Hex(0xfaf6ee));
    d.Line(0.5f, 0.56f, 0.5f, 0.34f, 0.04f, ArtKit::kInk);
    d.Line(0.5f, 0.56f, 0.66f, 0.62f, 0.04f, ArtKit::kInk);
    // The sign depends on the side, so the feet splay outwards: the left one goes from u 0.2 to
    // 0.14 and the right one from 0.8 to 0.86.
    for (float u : {0.2f, 0.8f})
        d.Line(u, 0.86f, u + (u < 0.5f ? -0.06f : 0.06f), 0.98f, 0.05f, Dark(c, 0.2f));
}

void Desk(const HomeArtPen& d, int k) {
    const Color c = k == 0 ? Color::Hex(0xf4f2ee) : k == 1 ? Color::Hex(0x25222c) : Color::Hex(0xa06a3c);
    d.Shadow(0.5f, 0.98f, 0.5f, 0.04f);
    d.Rect(0.f, 0.f, 1.f, 0.1f, c, 6);
    d.Rect(0.02f, 0.1f, 0.98f, 0.13f, Dark(c, 0.2f));
    // Four lines make two crossed pairs, one under each end. This look has no drawer cabinet, so
    // it returns before that is drawn.
    if (k == 2) { // trestle legs
        d.Line(0.1f, 0.12f, 0.22f, 1.f, 0.03f, Dark(c, 0.2f));
        d.Line(0.22f, 0.12f, 0.1f, 1.f, 0.03f, Dark(c, 0.2f));
        d.Line(0.78f, 0.12f, 0.9f, 1.f, 0.03f, Dark(c, 0.2f));
        d.Line(0.9f, 0.12f, 0.78f, 1.f, 0.03f, Dark(c, 0.2f));
        return;
    }
    d.Rect(0.6f, 0.13f, 0.96f, 0.98f, Dark(c, 0.06f), 6);
    // Drawer fronts repeat every 0.27: 0.17 to 0.41, 0.44 to 0.68 and 0.71 to 0.95. All three stay
    // inside the cabinet, which ends at v 0.98. The handle uses the same step to keep its place in
    // each drawer.
    for (int r = 0; r < 3; ++r) {
        d.Outline(0.62f, 0.17f + r * 0.27f, 0.94f, 0.41f + r * 0.27f, 0.006f, Dark(c, 0.25f), 4);
        d.Rect(0.74f, 0.27f + r * 0.27f, 0.82f, 0.3f + r * 0.27f,
               k == 0 ? Color::Hex(0x9aa0b0) : Color::Hex(0xc9a24a), 3);
    }
    d.Rect(0.05f, 0.13f, 0.09f, 0.98f, Dark(c, 0.1f), 4);
}

void Plant(const HomeArtPen& d, int k) {
    d.Shadow(0.5f, 0.97f, 0.4f, 0.03f);
    const Color pot = k == 0 ? Color::Hex(0xd8734a) : k == 1 ? Color::Hex(0xf0ece4) : Color::Hex(0x3a3448);
    // Pot and rim are common to all three plants and are painted first, so the leaves and stems
    // that follow overlap the rim.
    d.Poly({{0.2f, 0.68f}, {0.8f, 0.68f}, {0.7f, 0.98f}, {0.3f, 0.98f}}, pot);
    d.Rect(0.16f, 0.64f, 0.84f, 0.7f, Dark(pot, 0.15f), 4);
    if (k == 0) { // agave: pointed fleshy leaves
        const Color leaf = Color::Hex(0x5fa37a);
        for (int i = 0; i < 7; ++i) {
            // Angles fan from -1.3 to 1.28 radians, measured from straight up, hence sine for u
            // and minus cosine for v. Leaf 0 has its tip near (0.04, 0.5) and the middle leaf, i =
            // 3, near (0.5, 0.06). Alternate leaves are lighter so that overlapping ones stay
            // distinct.
            const float a = -1.3f + i * 0.43f;
            d.Poly({{0.45f, 0.66f}, {0.55f, 0.66f}, {0.5f + std::sin(a) * 0.48f, 0.66f - std::cos(a) * 0.6f}},
                   i % 2 ? leaf : Light(leaf, 0.15f));
        }
    } else if (k == 1) { // a cactus with two arms
        const Color g = Color::Hex(0x3f9a4a);
        d.Rect(0.4f, 0.14f, 0.6f, 0.66f, g, 40);
        // Each arm is an upright piece plus a horizontal one that runs into the stem, which spans
        // u 0.4 to 0.6. The right arm sits 0.08 higher than the left.
        d.Rect(0.18f, 0.3f, 0.32f, 0.5f, g, 20);
        d.Rect(0.18f, 0.44f, 0.42f, 0.52f, g, 8);
        d.Rect(0.68f, 0.22f, 0.82f, 0.42f, g, 20);
        d.Rect(0.58f, 0.36f, 0.82f, 0.44f, g, 8);
        d.Circle(0.5f, 0.15f, 0.06f, Color::Hex(0xff5fa0));
    } else { // a round bush with flowers
        d.Circle(0.5f, 0.42f, 0.34f, Color::Hex(0x2f8a50));
        d.Circle(0.34f, 0.5f, 0.2f, Color::Hex(0x3aa060));
        d.Circle(0.66f, 0.5f, 0.2f, Color::Hex(0x3aa060));
        // Flowers land within u 0.25 to 0.75 and v 0.2 to 0.6, over the foliage. The second
        // argument differs for the two coordinates, as using the same one would line the flowers
        // up on a diagonal.
        for (int i = 0; i < 6; ++i)
            d.Circle(0.25f + ArtKit::Hash01(i, 1) * 0.5f, 0.2f + ArtKit::Hash01(i, 2) * 0.4f, 0.035f,
                     Color::Hex(0xffd54a));
    }
}

void Laptop(const HomeArtPen& d, int k) {
    if (k == 1) { // a desktop monitor
        d.Rect(0.1f, 0.02f, 0.9f, 0.74f, Color::Hex(0x1d1b24), 10);
        d.Gradient(0.14f, 0.07f, 0.86f, 0.68f, Color::Hex(0x2b8cff), Color::Hex(0x8a3dff));
        d.Rect(0.44f, 0.74f, 0.56f, 0.9f, Color::Hex(0x3a3644));
        d.Rect(0.3f, 0.9f, 0.7f, 0.96f, Color::Hex(0x3a3644), 6);
        return;
    }
    const Color body = k == 0 ? Color::Hex(0xc8ccd6) : Color::Hex(0xff5fa0);
    d.Rect(0.14f, 0.05f, 0.86f, 0.78f, Dark(body, 0.2f), 10);
    d.Gradient(0.18f, 0.1f, 0.82f, 0.73f, k == 0 ? Color::Hex(0x1f3a6b) : Color::Hex(0x3b1b5a),
               k == 0 ? Color::Hex(0x3a8ad0) : Color::Hex(0xff8a5f));
    // Look 0 shows four text lines. Their length varies from 0.1 to 0.5 with the hash, so the
    // longest ends at u 0.74, inside the screen's edge at 0.82.
    if (k == 0)
        for (int i = 0; i < 4; ++i)
            d.Rect(0.24f, 0.2f + i * 0.12f, 0.24f + 0.4f * ArtKit::Hash01(i, 9) + 0.1f, 0.25f + i * 0.12f,
                   {1, 1, 1, 0.7f});
    else
        d.Circle(0.5f, 0.42f, 0.1f, Color::Hex(0xffffff));
    // The base is wider at its near edge than at the hinge, which makes the keyboard seem to lie
    // flat in front of the screen.
    d.Poly({{0.04f, 0.8f}, {0.96f, 0.8f}, {1.f, 0.95f}, {0.f, 0.95f}}, body);
}

void Decor(const HomeArtPen& d, int k) {
    if (k == 0) { // a cup of pencils
        const Color pencil[] = {Color::Hex(0xff5a5a), Color::Hex(0xffd54a), Color::Hex(0x4aa0ff),
                                Color::Hex(0x5ad07a)};
        // Pencils lean away from the middle: (i - 1.5) * 0.06 gives -0.09, -0.03, 0.03 and 0.09.
        // Their lower ends at v 0.5 lie below the cup's rim at 0.42 and are hidden because the cup
        // is painted after them.
        for (int i = 0; i < 4; ++i) {
            const float u = 0.28f + i * 0.15f;
            d.Line(u, 0.5f, u + (i - 1.5f) * 0.06f, 0.04f, 0.08f, pencil[i]);
        }
        d.Rect(0.18f, 0.42f, 0.82f, 0.98f, Color::Hex(0x5a5a70), 8);
        d.Rect(0.18f, 0.42f, 0.82f, 0.52f, Color::Hex(0x7a7a96), 6);
    } else if (k == 1) { // a puzzle cube
        const Color f[] = {Color::Hex(0xff3b3b), Color::Hex(0x2f8aff), Color::Hex(0xffd23a),
                           Color::Hex(0x3fcf5a), Color::Hex(0xffffff), Color::Hex(0xff8a2a)};
        d.Rect(0.08f, 0.2f, 0.92f, 0.98f, ArtKit::kInk, 8);
        // Nine stickers take six colours in turn, so the third row repeats the colours of the
        // first. The dark body showing through the gaps forms the grid lines.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                d.Rect(0.12f + c * 0.27f, 0.24f + r * 0.245f, 0.36f + c * 0.27f, 0.45f + r * 0.245f,
                       f[(r * 3 + c) % 6], 4);
    } else { // a snow globe
        d.Rect(0.2f, 0.78f, 0.8f, 0.98f, Color::Hex(0x7a4a2a), 6);
        d.Circle(0.5f, 0.5f, 0.34f, Color::Hex(0xbfe6ff));
        d.Poly({{0.5f, 0.32f}, {0.66f, 0.68f}, {0.34f, 0.68f}}, Color::Hex(0x2f8a50));
        d.Circle(0.38f, 0.36f, 0.06f, {1, 1, 1, 0.8f});
    }
}

void Decor2(const HomeArtPen& d, int k) {
    if (k == 0) { // a golden statuette
        const Color gold = Color::Hex(0xe6b53a);
        d.Rect(0.25f, 0.84f, 0.75f, 0.98f, Color::Hex(0x2a2230), 4);
        d.Rect(0.42f, 0.4f, 0.58f, 0.84f, gold, 10);
        d.Circle(0.5f, 0.3f, 0.1f, gold);
        d.Rect(0.36f, 0.76f, 0.64f, 0.84f, Dark(gold, 0.2f), 4);
    } else if (k == 1) { // a pineapple
        d.Ellipse(0.5f, 0.66f, 0.3f, 0.3f, Color::Hex(0xf2b530));
        // Four parallel lines each drop by 0.1 from left to right and suggest the skin's pattern.
        for (int i = 0; i < 4; ++i)
            d.Line(0.24f, 0.48f + i * 0.1f, 0.76f, 0.58f + i * 0.1f, 0.02f, Color::Hex(0xc07a1a));
        for (int i = -1; i <= 1; ++i)
            d.Poly({{0.45f, 0.4f}, {0.55f, 0.4f}, {0.5f + i * 0.2f, 0.04f}}, Color::Hex(0x3f9a4a));
    } else { // a vase of tulips
        d.Poly({{0.32f, 0.55f}, {0.68f, 0.55f}, {0.6f, 0.98f}, {0.4f, 0.98f}}, Color::Hex(0x3ab0c8));
        // The three stems start together at the vase's mouth and spread to u 0.3, 0.5 and 0.7.
        // Each flower follows its own stem so that it covers the stem's tip.
        for (int i = 0; i < 3; ++i) {
            const float u = 0.3f + i * 0.2f;
            d.Line(0.5f, 0.56f, u, 0.2f, 0.03f, Color::Hex(0x3f9a4a));
            d.Ellipse(u, 0.16f, 0.08f, 0.08f, i == 1 ? Color::Hex(0xff5fa0) : Color::Hex(0xff3b3b));
        }
    }
}

void WallClock(const HomeArtPen& d, int k) {
    const Color rim = k == 0 ? Color::Hex(0xe6b53a) : k == 1 ? Color::Hex(0x1d1b24) : Color::Hex(0x3ab0c8);
    // The house-shaped clock has its own dial and hands, so it returns before the round face
    // shared by the other two.
    if (k == 2) { // a square cuckoo-style box
        d.Poly({{0.5f, 0.f}, {0.98f, 0.3f}, {0.02f, 0.3f}}, Color::Hex(0x7a4a2a));
        d.Rect(0.1f, 0.28f, 0.9f, 0.98f, Color::Hex(0x9a6a3a), 6);
        d.Circle(0.5f, 0.6f, 0.26f, Color::Hex(0xfaf6ee));
        d.Line(0.5f, 0.6f, 0.5f, 0.42f, 0.03f, ArtKit::kInk);
        d.Line(0.5f, 0.6f, 0.64f, 0.66f, 0.03f, ArtKit::kInk);
        return;
    }
    d.Circle(0.5f, 0.5f, 0.48f, rim);
    d.Circle(0.5f, 0.5f, 0.4f, k == 0 ? Color::Hex(0xfff8e8) : Color::Hex(0xf2f2f4));
    for (int i = 0; i < 12; ++i) {
        // Hour marks step by 30 degrees clockwise from the top. For i = 3 the angle is a quarter
        // turn, which puts the mark at (0.83, 0.5), the three o'clock position. Every third mark
        // is larger.
        const float a = i * 3.14159f / 6;
        d.Circle(0.5f + std::sin(a) * 0.33f, 0.5f - std::cos(a) * 0.33f, i % 3 ? 0.012f : 0.025f,
                 ArtKit::kInk);
    }
    d.Line(0.5f, 0.5f, 0.5f, 0.22f, 0.03f, ArtKit::kInk);
    d.Line(0.5f, 0.5f, 0.7f, 0.58f, 0.04f, ArtKit::kInk);
    // The hub comes last to cover the point where the hands meet.
    d.Circle(0.5f, 0.5f, 0.03f, Color::Hex(0xff3b5a));
}

void Cork(const HomeArtPen& d, int k) {
    const Color board = k == 0 ? Color::Hex(0x2a2830) : k == 1 ? Color::Hex(0xc08a55) : Color::Hex(0xf4f2ee);
    // This full-size plate is the frame; the board laid over it is slightly smaller and leaves the
    // edge visible.
    d.Rect(0.f, 0.f, 1.f, 1.f, k == 1 ? Color::Hex(0x7a4a2a) : Color::Hex(0x9aa0b0), 8);
    d.Rect(0.04f, 0.06f, 0.96f, 0.94f, board, 4);
    if (k == 1)
        for (int i = 0; i < 30; ++i)
            d.Circle(0.06f + ArtKit::Hash01(i, 5) * 0.88f, 0.1f + ArtKit::Hash01(i, 6) * 0.8f, 0.006f,
                     Color::Hex(0x9a6a3a));
    if (k == 0)
        d.p.DrawText("TODO", d.At(0.5f, 0.2f),
                     {d.H(0.14f), d.C(Color::Hex(0xf2f2f4)), true, engine::TextAlign::Center,
                      engine::TextVAlign::Middle});
    const Color notes[] = {Color::Hex(0xffe45a), Color::Hex(0xff8ab0), Color::Hex(0x8ad0ff)};
    for (int i = 0; i < 3; ++i) {
        // Look 0 keeps its notes level at v 0.4, clear of the heading centred at 0.2. The others
        // alternate between 0.14 and 0.24 for a less tidy board. In u the notes start at 0.12, 0.4
        // and 0.68.
        const float u = 0.12f + i * 0.28f, v = k == 0 ? 0.4f : 0.14f + (i % 2) * 0.1f;
        d.Rect(u, v, u + 0.2f, v + 0.26f, notes[i]);
        d.Circle(u + 0.1f, v + 0.02f, 0.015f, Color::Hex(0xff3b3b));
    }
}

void Drawing(const HomeArtPen& d, int k) {
    // Sheet and pin are shared by all three drawings. The pin precedes the motif, so motifs should
    // stay clear of the top edge.
    d.Rect(0.06f, 0.04f, 0.94f, 0.96f, Color::Hex(0xffffff), 2);
    d.Circle(0.5f, 0.06f, 0.025f, Color::Hex(0x3b7fd1));
    if (k == 0) { // a green dinosaur
        const Color g = Color::Hex(0x4fbf5a);
        d.Ellipse(0.45f, 0.6f, 0.22f, 0.16f, g);
        d.Line(0.6f, 0.55f, 0.78f, 0.28f, 0.08f, g);
        d.Circle(0.8f, 0.26f, 0.07f, g);
        d.Poly({{0.26f, 0.6f}, {0.1f, 0.72f}, {0.3f, 0.68f}}, g);
        for (float u : {0.38f, 0.54f}) d.Line(u, 0.7f, u, 0.86f, 0.05f, g);
        // Four back spikes, 0.08 wide and 0.08 apart, touch at the base. The base at v 0.46 is
        // just inside the body, whose top is at 0.44, so no gap opens along the middle of the
        // back.
        for (int i = 0; i < 4; ++i)
            d.Poly({{0.3f + i * 0.08f, 0.46f}, {0.34f + i * 0.08f, 0.36f}, {0.38f + i * 0.08f, 0.46f}},
                   Color::Hex(0xff8a2a));
    } else if (k == 1) { // a family of stick figures under a sun
        d.Circle(0.82f, 0.2f, 0.07f, Color::Hex(0xffd23a));
        const Color ink[] = {Color::Hex(0x3b7fd1), Color::Hex(0xff3b5a), Color::Hex(0x3fbf5a)};
        for (int i = 0; i < 3; ++i) {
            // The third figure is the child. The scale reaches only the head: its radius drops to
            // 0.035 and its centre moves down to 0.45 + 0.3 * 0.15 = 0.495, nearer the neck. Body
            // and limbs are the same for all three.
            const float u = 0.25f + i * 0.25f, s = i == 2 ? 0.7f : 1.f;
            d.Ring(u, 0.45f + (1 - s) * 0.15f, 0.05f * s, 0.012f, ink[i]);
            d.Line(u, 0.52f, u, 0.75f, 0.012f, ink[i]);
            d.Line(u - 0.08f, 0.6f, u + 0.08f, 0.6f, 0.012f, ink[i]);
            d.Line(u, 0.75f, u - 0.06f, 0.88f, 0.012f, ink[i]);
            d.Line(u, 0.75f, u + 0.06f, 0.88f, 0.012f, ink[i]);
        }
    } else { // a house with a rainbow
        const Color bows[] = {Color::Hex(0xff3b3b), Color::Hex(0xffd23a), Color::Hex(0x3fbf5a),
                              Color::Hex(0x3b7fd1)};
        // The rainbow is made of full rings. The white rectangle painted next hides everything
        // below v 0.7 and leaves the arches, and the house then goes on top, so these steps cannot
        // be swapped.
        for (int i = 0; i < 4; ++i) d.Ring(0.5f, 0.7f, 0.36f - i * 0.04f, 0.02f, bows[i]);
        d.Rect(0.06f, 0.7f, 0.94f, 0.96f, Color::Hex(0xffffff));
        d.Rect(0.36f, 0.56f, 0.64f, 0.86f, Color::Hex(0xff8a2a));
        d.Poly({{0.3f, 0.58f}, {0.7f, 0.58f}, {0.5f, 0.4f}}, Color::Hex(0xb3193a));
    }
}

// Fills the whole box, so a painting must call it first and then lay its picture inside. The width
// of visible frame is set by each painting's own inset.
void Frame(const HomeArtPen& d, Color frame) {
    d.Shadow(0.52f, 0.55f, 0.5f, 0.5f, 0.25f);
    d.Rect(0.f, 0.f, 1.f, 1.f, frame, 4);
    d.Outline(0.02f, 0.02f, 0.98f, 0.98f, 0.01f, Light(frame, 0.3f), 3);
}

void Painting(const HomeArtPen& d, int k) {
    Frame(d, k == 2 ? Color::Hex(0xf4f2ee) : Color::Hex(0x7a4a2a));
    if (k == 0) { // trees under a pale sky
        d.Gradient(0.08f, 0.07f, 0.92f, 0.93f, Color::Hex(0xbfe6ff), Color::Hex(0xe8f6d8));
        for (int i = 0; i < 3; ++i) {
            const float u = 0.25f + i * 0.25f;
            d.Rect(u - 0.03f, 0.62f, u + 0.03f, 0.9f, Color::Hex(0x7a4a2a));
            d.Circle(u, 0.5f, 0.13f, i == 1 ? Color::Hex(0x2f8a50) : Color::Hex(0x4fbf5a));
        }
        // The grass starts at v 0.85 while the trunks reach 0.9, so painting it last plants the
        // trees in the ground.
        d.Rect(0.08f, 0.85f, 0.92f, 0.93f, Color::Hex(0x6aa040));
    } else if (k == 1) { // a city at dusk
        d.Gradient(0.08f, 0.07f, 0.92f, 0.93f, Color::Hex(0xff8a5f), Color::Hex(0x6a2a8a));
        for (int i = 0; i < 6; ++i) {
            // Towers are 0.12 wide at a pitch of 0.135, the last one ending at u 0.895, within the
            // picture's edge at 0.92. Roofs vary between v 0.35 and 0.7.
            const float u = 0.1f + i * 0.135f, top = 0.35f + ArtKit::Hash01(i, 4) * 0.35f;
            d.Rect(u, top, u + 0.12f, 0.93f, Color::Hex(0x2a1d44));
            for (int w = 0; w < 4; ++w)
                d.Rect(u + 0.03f, top + 0.05f + w * 0.08f, u + 0.06f, top + 0.08f + w * 0.08f,
                       Color::Hex(0xffd27a));
        }
    } else { // an abstract of three shapes
        d.Rect(0.08f, 0.07f, 0.92f, 0.93f, Color::Hex(0xfaf6ee));
        d.Circle(0.35f, 0.35f, 0.18f, Color::Hex(0xff3b5a));
        d.Rect(0.5f, 0.45f, 0.86f, 0.86f, Color::Hex(0x2f6fd6));
        d.Poly({{0.14f, 0.86f}, {0.46f, 0.86f}, {0.3f, 0.56f}}, Color::Hex(0xffd23a));
    }
}

void PaintingBig(const HomeArtPen& d, int k) {
    Frame(d, k == 0 ? Color::Hex(0xc9a24a) : k == 1 ? Color::Hex(0x1d1b24) : Color::Hex(0xffffff));
    if (k == 0) { // a starry night
        d.Gradient(0.05f, 0.06f, 0.95f, 0.94f, Color::Hex(0x1a2a7a), Color::Hex(0x2f4fb0));
        for (int i = 0; i < 5; ++i)
            d.Ring(0.2f + i * 0.16f, 0.3f + (i % 2) * 0.12f, 0.06f, 0.012f, Color::Hex(0x8ad0ff));
        // Stars are limited to v 0.1 to 0.5, which keeps them in the sky above the ground that
        // begins at 0.78.
        for (int i = 0; i < 9; ++i)
            d.Circle(0.1f + ArtKit::Hash01(i, 7) * 0.8f, 0.1f + ArtKit::Hash01(i, 8) * 0.4f, 0.012f,
                     Color::Hex(0xffe45a));
        d.Circle(0.82f, 0.2f, 0.06f, Color::Hex(0xffe45a));
        d.Poly({{0.15f, 0.94f}, {0.22f, 0.4f}, {0.29f, 0.94f}}, Color::Hex(0x1a1230));
        // The ground follows the dark spire and covers its foot.
        d.Rect(0.05f, 0.78f, 0.95f, 0.94f, Color::Hex(0x24408e));
    } else if (k == 1) { // a big avocado
        d.Rect(0.05f, 0.06f, 0.95f, 0.94f, Color::Hex(0xffd6e0));
        d.Ellipse(0.5f, 0.52f, 0.22f, 0.38f, Color::Hex(0x3f7a2a));
        d.Ellipse(0.5f, 0.55f, 0.17f, 0.31f, Color::Hex(0xd8e88a));
        d.Circle(0.5f, 0.62f, 0.08f, Color::Hex(0x8a5a2a));
    } else { // a sunset over the sea
        d.Gradient(0.05f, 0.06f, 0.95f, 0.6f, Color::Hex(0xff5f7a), Color::Hex(0xffc05a));
        // The sun is centred exactly on the horizon at v 0.6. The sea painted afterwards covers
        // its lower half, which makes it a setting sun.
        d.Circle(0.5f, 0.6f, 0.14f, Color::Hex(0xfff0b0));
        d.Gradient(0.05f, 0.6f, 0.95f, 0.94f, Color::Hex(0x2a6ad0), Color::Hex(0x1a2a7a));
        for (int i = 0; i < 4; ++i)
            d.Line(0.3f, 0.66f + i * 0.07f, 0.7f, 0.66f + i * 0.07f, 0.006f, Color::Hex(0xffd27a));
    }
}

void PaintingSmall(const HomeArtPen& d, int k) {
    Frame(d, k == 0 ? Color::Hex(0x111018) : k == 1 ? Color::Hex(0xe0d6c8) : Color::Hex(0xff5fa0));
    if (k == 0) { // sunglasses on neon
        d.Gradient(0.1f, 0.1f, 0.9f, 0.9f, Color::Hex(0xff3bd0), Color::Hex(0x3bd0ff));
        d.Ellipse(0.33f, 0.5f, 0.15f, 0.12f, ArtKit::kInk);
        d.Ellipse(0.67f, 0.5f, 0.15f, 0.12f, ArtKit::kInk);
        d.Line(0.45f, 0.47f, 0.55f, 0.47f, 0.03f, ArtKit::kInk);
    } else if (k == 1) { // a calm wave
        d.Rect(0.1f, 0.1f, 0.9f, 0.9f, Color::Hex(0xe8f6ff));
        for (int i = 0; i < 3; ++i) d.Ring(0.5f, 0.95f, 0.2f + i * 0.12f, 0.03f, Color::Hex(0x6ab0e0));
    } else { // a heart
        d.Rect(0.1f, 0.1f, 0.9f, 0.9f, Color::Hex(0xfff0f4));
        // The same construction as the heart cushions: offset 0.12 plus radius 0.14 gives the
        // triangle's half width of 0.26.
        d.Circle(0.38f, 0.42f, 0.14f, Color::Hex(0xff3b5a));
        d.Circle(0.62f, 0.42f, 0.14f, Color::Hex(0xff3b5a));
        d.Poly({{0.24f, 0.47f}, {0.76f, 0.47f}, {0.5f, 0.8f}}, Color::Hex(0xff3b5a));
    }
}

using GroupDraw = void (*)(const HomeArtPen&, int);
// The order is a contract: entry n draws items 3n to 3n + 2 of RoomDecorations, and kAspect below
// uses the same index. Moving an entry alone would register pictures under the wrong names.
constexpr GroupDraw kGroups[20] = {
    Carpet, Curtains, Lamp,  Headboard, Pillows,   Sheets, Blanket, Bureau,   AlarmClock,  Desk,
    Plant,  Laptop,   Decor, Decor2,    WallClock, Cork,   Drawing, Painting, PaintingBig, PaintingSmall};

/// The natural shape of each group's picture (width / height), for the shop's icons.
constexpr float kAspect[20] = {4.2f,  0.84f, 0.3f, 2.07f, 4.3f, 3.7f,  6.6f,  1.19f, 1.1f,  1.47f,
                               0.57f, 1.53f, 0.9f, 0.73f, 1.f,  1.43f, 1.47f, 0.78f, 1.43f, 1.f};

// Item 32, for example, gives 32 / 3 = 10, the plant, and 32 % 3 = 2, the flowering bush. The
// number must lie in 0 to 59 to stay within the table. The pen is a temporary that lives only for
// this call, so a group function must not keep a reference to it.
void Item(Painter& p, const Box& box, Color tint, int item) {
    kGroups[item / 3](HomeArtPen(p, box, tint), item % 3);
}

void Icon(Painter& p, const Box& box, Color tint, int item) {
    HomeArtPen d(p, box, tint);
    d.Rect(0.02f, 0.02f, 0.98f, 0.98f, Color::Hex(0x3a2a5e), 26);
    d.Outline(0.02f, 0.02f, 0.98f, 0.98f, 0.02f, Color::Hex(0x8a6ad8), 26);
    ArtKit::Glow(p, d.At(0.5f, 0.42f), {d.W(0.4f), d.H(0.3f)}, d.C({1.f, 0.8f, 1.f, 0.18f}));
    // The picture area leaves 10% free on each side, 8% at the top and 30% at the bottom of the
    // plate.
    const Box area{box.x + box.width * 0.1f, box.y + box.height * 0.08f, box.width * 0.8f,
                   box.height * 0.62f};
    const float a = kAspect[item / 3];
    // Fits the picture to the area's width first and falls back to its height if that is too tall.
    // In a 180 by 230 box the area is 144 by 142.6: a carpet at 4.2 becomes 144 by 34.3, while a
    // lamp at 0.3 would need a height of 480 and so becomes 42.8 by 142.6.
    Vector2 size{area.width, area.width / a};
    if (size.y > area.height) size = {area.height * a, area.height};
    Item(p, Box::Centered(area.center(), size), tint, item);
}

} // namespace

// Adds the two room sprites and then two per decoration, one for the room and one for the shop.
// The names are built from RoomDecorations::Name, so a renamed decoration also changes the sprite
// names that callers must ask for.
void RoomArt::Register() {
    SpriteSheet::Add("room_walls", {1600, 1920}, Walls);
    SpriteSheet::Add("room_bed", {690, 270}, Bed);
    // The loop number is cast straight to the enum, so the enumerators have to run from 0 without
    // gaps and in groups of three that follow kGroups.
    for (int i = 0; i < RoomDecorations::kItemCount; ++i) {
        const std::string name = RoomDecorations::Name(static_cast<RoomDecorations::Decorations>(i));
        // The lambda captures i by value, so each callback keeps its own item after the loop has
        // moved on. The registered size is square for every decoration; the drawing itself
        // stretches to whatever box it is given, and only Icon applies the natural proportions.
        SpriteSheet::Add("deco_" + name, {200, 200},
                         [i](Painter& p, const Box& b, Color t) { Item(p, b, t, i); });
        SpriteSheet::Add("deco_icon_" + name, {180, 230},
                         [i](Painter& p, const Box& b, Color t) { Icon(p, b, t, i); });
    }
}
