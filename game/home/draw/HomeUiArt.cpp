/*
 * Draws the controls of the home screens, such as buttons, tabs, counters and panels, and
 * registers them by name. Most functions wrap the box in a HomeArtPen and draw in unit
 * coordinates, going to the painter directly for text, stars, shadows and per-corner rounding,
 * where they apply the tint themselves. Glyph holds the symbols under one numbering, and Register
 * ties sprite names to those numbers, so the two must be kept in step.
 */
#include "game/home/draw/HomeUiArt.h"

#include "game/home/draw/HomeArtPen.h"
#include "game/widgets/draw/ArtKit.h"
#include "game/widgets/draw/SpriteSheet.h"

#include "engine/render/Painter.h"
#include "engine/render/SpriteLibrary.h"

#include <cmath>

using engine::Box;
using engine::Color;
using engine::Painter;
using engine::Vector2;

namespace {

const Color kNight = Color::Hex(0x231541);
const Color kPink = Color::Hex(0xff4fa3);
const Color kGold = Color::Hex(0xffc93a);

void Plate(Painter& p, const Box& box, Color tint) {
    ArtKit::RoundButton(p, box, Color::Hex(0x6a3fd0), tint);
}

// A panel rounded at 48 pixels on two corners and square on the other two. The layers go from
// shadow to fill, shading and border, each covering part of the one before.
void Sheet(Painter& p, const Box& box, Color tint) {
    HomeArtPen d(p, box, tint);
    p.FillSoftShadow(box, {48, 48, 0, 0}, 30, d.C({0, 0, 0, 0.5f}));
    p.FillRoundedRect(box, {48, 48, 0, 0}, d.C(kNight));
    // The gradient is a plain rectangle, so it starts 40 pixels down, where the rounded corners
    // have nearly reached full width. At the very top its square corners would stick out. The
    // rounded strip on the next line fills that top part in the gradient's starting colour.
    p.FillVerticalGradient(Box{box.x, box.y + 40, box.width, 120}, d.C(Color::Hex(0x3a2466)), d.C(kNight));
    p.FillRoundedRect(Box{box.x, box.y, box.width, 60}, {48, 48, 0, 0}, d.C(Color::Hex(0x3a2466)));
    // The border is drawn slightly inside the edge, with a corner radius of 46 in place of 48 to
    // follow the curve.
    p.StrokeRoundedRect(box.Inflated(-3), {46, 46, 0, 0}, 4, d.C(ArtKit::WithAlpha(kPink, 0.7f)));
    d.Rect(0.42f, 0.012f, 0.58f, 0.02f, {1, 1, 1, 0.25f}, 4);
}

/// The glyphs of the home buttons, drawn in white over a plate or a tab.
void Glyph(const HomeArtPen& d, int which) {
    // Cases 0 to 7 are the home icons, 8 the level menu's calendar and 9 to 11 the tabs. Any other
    // number draws nothing.
    const Color w = Color::Hex(0xffffff);
    switch (which) {
    case 0: // decor: a sofa
        d.Rect(0.22f, 0.38f, 0.78f, 0.58f, w, 10);
        d.Rect(0.16f, 0.48f, 0.3f, 0.7f, w, 8);
        d.Rect(0.7f, 0.48f, 0.84f, 0.7f, w, 8);
        d.Rect(0.22f, 0.56f, 0.78f, 0.7f, Color::Hex(0xe0d0ff), 6);
        d.Rect(0.2f, 0.7f, 0.26f, 0.76f, w);
        d.Rect(0.74f, 0.7f, 0.8f, 0.76f, w);
        break;
    case 1: // settings: a cog
        for (int i = 0; i < 8; ++i) {
            // Eight teeth 45 degrees apart. Sine across and minus cosine down make tooth 0 point
            // straight up, and the disc drawn next leaves 0.08 of each tooth showing.
            const float a = i * 3.14159f / 4;
            d.Line(0.5f, 0.5f, 0.5f + std::sin(a) * 0.3f, 0.5f - std::cos(a) * 0.3f, 0.12f, w);
        }
        d.Circle(0.5f, 0.5f, 0.22f, w);
        // The hole is only a disc in the same purple as Plate, so it looks like a hole just on
        // that background.
        d.Circle(0.5f, 0.5f, 0.09f, Color::Hex(0x6a3fd0));
        break;
    case 2: // look: a shirt with a bow tie
        d.Poly({{0.3f, 0.28f},
                {0.7f, 0.28f},
                {0.86f, 0.42f},
                {0.76f, 0.52f},
                {0.7f, 0.46f},
                {0.7f, 0.76f},
                {0.3f, 0.76f},
                {0.3f, 0.46f},
                {0.24f, 0.52f},
                {0.14f, 0.42f}},
               w);
        d.Poly({{0.4f, 0.3f}, {0.5f, 0.36f}, {0.4f, 0.42f}}, kPink);
        d.Poly({{0.6f, 0.3f}, {0.5f, 0.36f}, {0.6f, 0.42f}}, kPink);
        break;
    case 3: // levels: a calendar page
        d.Rect(0.24f, 0.26f, 0.76f, 0.76f, w, 8);
        d.Rect(0.24f, 0.26f, 0.76f, 0.38f, kPink, 8);
        // Nine day cells, 0.08 wide and 0.06 high, in steps of 0.15 across and 0.1 down. The last
        // one ends at 0.69 and 0.71, inside the page.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                d.Rect(0.31f + c * 0.15f, 0.45f + r * 0.1f, 0.39f + c * 0.15f, 0.51f + r * 0.1f,
                       Color::Hex(0x6a3fd0), 2);
        break;
    case 4: // gift: a box with a bow
        d.Rect(0.24f, 0.42f, 0.76f, 0.78f, w, 6);
        d.Rect(0.2f, 0.34f, 0.8f, 0.46f, w, 6);
        d.Rect(0.46f, 0.34f, 0.54f, 0.78f, kPink);
        d.Circle(0.42f, 0.3f, 0.07f, kPink);
        d.Circle(0.58f, 0.3f, 0.07f, kPink);
        break;
    case 5: // daily: a check list
        d.Rect(0.26f, 0.22f, 0.74f, 0.8f, w, 8);
        for (int i = 0; i < 3; ++i) {
            // The two strokes of the tick share the point 0.38 across and 0.41 down. Each row
            // repeats 0.14 lower.
            d.Line(0.33f, 0.36f + i * 0.14f, 0.38f, 0.41f + i * 0.14f, 0.03f, Color::Hex(0x3fbf5a));
            d.Line(0.38f, 0.41f + i * 0.14f, 0.45f, 0.31f + i * 0.14f, 0.03f, Color::Hex(0x3fbf5a));
            d.Rect(0.5f, 0.34f + i * 0.14f, 0.68f, 0.39f + i * 0.14f, Color::Hex(0x9a8ac0), 2);
        }
        break;
    case 6: // reward: a coin
        d.Circle(0.5f, 0.52f, 0.28f, kGold);
        d.Circle(0.5f, 0.52f, 0.2f, Color::Hex(0xffe08a));
        d.p.DrawText("$", d.At(0.5f, 0.53f),
                     {d.H(0.34f), d.C(Color::Hex(0xb07a10)), true, engine::TextAlign::Center,
                      engine::TextVAlign::Middle});
        break;
    case 7: // jobs: a phone
        d.Rect(0.34f, 0.2f, 0.66f, 0.82f, w, 10);
        d.Rect(0.38f, 0.28f, 0.62f, 0.7f, Color::Hex(0x3a2466), 4);
        d.Circle(0.5f, 0.76f, 0.03f, Color::Hex(0x6a3fd0));
        break;
    case 8: // calendar of the level menu
        d.Rect(0.22f, 0.26f, 0.78f, 0.78f, w, 10);
        d.Rect(0.22f, 0.26f, 0.78f, 0.4f, Color::Hex(0xff3b5a), 10);
        d.p.DrawText(
            "7", d.At(0.5f, 0.6f),
            {d.H(0.3f), d.C(ArtKit::kInk), true, engine::TextAlign::Center, engine::TextVAlign::Middle});
        break;
    case 9: // tab: bedroom
        d.Rect(0.2f, 0.5f, 0.8f, 0.7f, w, 6);
        d.Rect(0.2f, 0.32f, 0.28f, 0.76f, w, 4);
        d.Rect(0.3f, 0.42f, 0.46f, 0.5f, Color::Hex(0xe0d0ff), 6);
        break;
    case 10: // tab: living room
        d.Rect(0.26f, 0.3f, 0.74f, 0.62f, w, 6);
        d.Rect(0.3f, 0.34f, 0.7f, 0.58f, Color::Hex(0x3a8ad0), 4);
        d.Rect(0.44f, 0.62f, 0.56f, 0.72f, w);
        break;
    case 11: // tab: terrace
        d.Circle(0.5f, 0.42f, 0.14f, kGold);
        d.Rect(0.2f, 0.62f, 0.8f, 0.66f, w);
        for (int i = 0; i < 5; ++i) d.Rect(0.22f + i * 0.14f, 0.56f, 0.26f + i * 0.14f, 0.74f, w);
        break;
    }
}

// Draws the symbol alone, without a background. The caller supplies the plate, as the calendar
// sprite does by calling Plate first.
void IconOnPlate(Painter& p, const Box& box, Color tint, int which) {
    Glyph(HomeArtPen(p, ArtKit::Square(box), tint), which);
}

void Tab(Painter& p, const Box& box, Color tint, int which) {
    HomeArtPen d(p, box, tint);
    d.Rect(0.f, 0.f, 1.f, 1.f, Color::Hex(0x4a2f86), 24);
    d.Outline(0.f, 0.f, 1.f, 1.f, 0.02f, {1, 1, 1, 0.5f}, 24);
    // The tab is about twice as wide as it is high, so the symbol gets a square of its own. Using
    // the tab's box would stretch it.
    Glyph(HomeArtPen(p, ArtKit::Square(box), tint), which);
}

void Check(Painter& p, const Box& box, Color tint) {
    HomeArtPen d(p, ArtKit::Square(box), tint);
    d.Circle(0.5f, 0.5f, 0.46f, Color::Hex(0xffffff));
    d.Circle(0.5f, 0.5f, 0.38f, Color::Hex(0x2fbf5a));
    d.Line(0.3f, 0.52f, 0.45f, 0.67f, 0.1f, Color::Hex(0xffffff));
    d.Line(0.45f, 0.67f, 0.72f, 0.36f, 0.1f, Color::Hex(0xffffff));
}

void PriceTag(Painter& p, const Box& box, Color tint) {
    HomeArtPen d(p, box, tint);
    // A corner radius of half the height turns the ends into half circles, 26 pixels for a tag 52
    // high.
    d.Rect(0.f, 0.f, 1.f, 1.f, Color::Hex(0x2fa04f), box.height * 0.5f);
    d.Outline(0.f, 0.f, 1.f, 1.f, 0.015f, Color::Hex(0xbaffc8), box.height * 0.5f);
}

void Badge(Painter& p, const Box& box, Color tint) {
    HomeArtPen d(p, ArtKit::Square(box), tint);
    d.Circle(0.5f, 0.5f, 0.48f, Color::Hex(0xffffff));
    d.Circle(0.5f, 0.5f, 0.4f, Color::Hex(0xff3b3b));
    d.p.DrawText(
        "!", d.At(0.5f, 0.52f),
        {d.H(0.6f), d.C(Color::Hex(0xffffff)), true, engine::TextAlign::Center, engine::TextVAlign::Middle});
}

void Pill(Painter& p, const Box& box, Color tint) {
    HomeArtPen d(p, box, tint);
    d.Rect(0.f, 0.f, 1.f, 1.f, {0.05f, 0.03f, 0.1f, 0.65f}, box.height * 0.5f);
    d.Outline(0.f, 0.f, 1.f, 1.f, 0.01f, {1, 1, 1, 0.25f}, box.height * 0.5f);
}

void Counter(Painter& p, const Box& box, Color tint, bool stars) {
    Pill(p, box, tint);
    // The symbol sits in a square at the left end with a 6 pixel margin: a counter 88 high leaves
    // it 76 pixels.
    HomeArtPen d(p, Box{box.x + 6, box.y + 6, box.height - 12, box.height - 12}, tint);
    if (stars) {
        d.Circle(0.5f, 0.5f, 0.48f, Color::Hex(0x6a3fd0));
        p.FillPolygon(ArtKit::StarPoints(d.At(0.5f, 0.52f), d.W(0.36f), d.W(0.16f)), d.C(kGold));
    } else {
        d.Circle(0.5f, 0.5f, 0.48f, kGold);
        d.Circle(0.5f, 0.5f, 0.36f, Color::Hex(0xffe08a));
        p.DrawText("$", d.At(0.5f, 0.53f),
                   {d.H(0.6f), d.C(Color::Hex(0xb07a10)), true, engine::TextAlign::Center,
                    engine::TextVAlign::Middle});
    }
}

void Balloon(Painter& p, const Box& box, Color tint) {
    HomeArtPen d(p, box, tint);
    p.FillSoftShadow(d.Sub(0.02f, 0.06f, 0.98f, 0.86f), 40, 16, d.C({0, 0, 0, 0.3f}));
    d.Rect(0.f, 0.f, 1.f, 0.8f, Color::Hex(0xffffff), 40);
    // The tail starts at 0.78 while the bubble ends at 0.8, and this overlap keeps a seam from
    // showing between them.
    d.Poly({{0.7f, 0.78f}, {0.86f, 0.78f}, {0.9f, 1.f}}, Color::Hex(0xffffff));
}

void ComingSoon(Painter& p, const Box& box, Color tint) {
    HomeArtPen d(p, box, tint);
    d.Rect(0.02f, 0.f, 0.98f, 0.95f, {0.08f, 0.04f, 0.14f, 0.86f}, 30);
    // The divisor is a float on purpose: whole-number division would give 0 for every i and put
    // all the stripes in one place.
    for (int i = 0; i < 14; ++i) d.Line(i / 14.f, 0.f, i / 14.f + 0.1f, 0.95f, 0.01f, {1, 0.8f, 0.2f, 0.06f});
}

void TopScrim(Painter& p, const Box& box, Color tint) {
    // No pen is involved here, so both ends of the gradient are tinted explicitly.
    p.FillVerticalGradient(box, ArtKit::Mul({0, 0, 0, 0.55f}, tint), ArtKit::Mul({0, 0, 0, 0}, tint));
}

void VideoButton(Painter& p, const Box& box, Color tint) {
    ArtKit::CandyButton(p, box, box.height * 0.3f, Color::Hex(0x2fbf5a), tint);
    // The picture is 56% of the button's height and starts 22% down, which centres it vertically.
    // On a button 170 high that makes it 95.2 high and, at 1.3 times that, about 124 wide.
    HomeArtPen d(
        p, Box{box.x + 36, box.y + box.height * 0.22f, box.height * 0.56f * 1.3f, box.height * 0.56f}, tint);
    d.Rect(0.f, 0.f, 1.f, 1.f, Color::Hex(0xffffff), 10);
    // The triangle has the button's own green, so it looks cut out of the white screen.
    d.Poly({{0.38f, 0.25f}, {0.72f, 0.5f}, {0.38f, 0.75f}}, Color::Hex(0x2fbf5a));
}

} // namespace

void HomeUiArt::Register() {
    // Functions that take just painter, box and tint are registered as they are. Those with an
    // extra argument are wrapped in a lambda that fixes it.
    SpriteSheet::Add("home_plate", {148, 148}, Plate);
    SpriteSheet::Add("home_sheet", {1080, 660}, Sheet);
    // The order must follow cases 0 to 7 of Glyph, because the loop passes the position in this
    // list as the symbol number. A new entry also needs the loop's limit raised.
    const char* glyphs[] = {"home_icon_shop", "home_icon_settings", "home_icon_look",   "home_icon_levels",
                            "home_icon_gift", "home_icon_daily",    "home_icon_reward", "home_icon_phone"};
    for (int i = 0; i < 8; ++i)
        SpriteSheet::Add(glyphs[i], {148, 148},
                         [i](Painter& p, const Box& b, Color t) { IconOnPlate(p, b, t, i); });
    SpriteSheet::Add("home_icon_calendar", {150, 150}, [](Painter& p, const Box& b, Color t) {
        Plate(p, b, t);
        IconOnPlate(p, b, t, 8);
    });
    const char* tabs[] = {"home_tab_bedroom", "home_tab_living", "home_tab_terrace"};
    // The tab symbols start at case 9, so entry 2, the terrace, draws case 11.
    for (int i = 0; i < 3; ++i)
        SpriteSheet::Add(tabs[i], {190, 96}, [i](Painter& p, const Box& b, Color t) { Tab(p, b, t, 9 + i); });
    SpriteSheet::Add("home_check", {64, 64}, Check);
    SpriteSheet::Add("home_price_tag", {170, 52}, PriceTag);
    SpriteSheet::Add("home_badge", {52, 52}, Badge);
    SpriteSheet::Add("home_pill", {230, 70}, Pill);
    SpriteSheet::Add("home_counter_money", {300, 88},
                     [](Painter& p, const Box& b, Color t) { Counter(p, b, t, false); });
    SpriteSheet::Add("home_counter_stars", {300, 88},
                     [](Painter& p, const Box& b, Color t) { Counter(p, b, t, true); });
    SpriteSheet::Add("home_balloon", {460, 200}, Balloon);
    SpriteSheet::Add("home_coming_soon", {1080, 520}, ComingSoon);
    SpriteSheet::Add("home_top_scrim", {1080, 260}, TopScrim);
    SpriteSheet::Add("home_button_video", {560, 170}, VideoButton);
}
