#include "game/door/draw/HandArt.h"

#include "engine/math/Hash64.h"
#include "engine/math/Vector2.h"
#include "engine/render/Painter.h"
#include "engine/render/Tessellator.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

using engine::Color;
using engine::Vector2;

namespace {

Color Shade(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}
Color Tint(Color c, float t) {
    return Color::Lerp(c, Color::white(), t);
}

/// Appends a cubic curve without its first point (the previous piece ended there).
void Curve(std::vector<Vector2>& out, Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3) {
    std::vector<Vector2> c = engine::Tessellator::CubicBezier(p0, p1, p2, p3, 10);
    out.insert(out.end(), c.begin() + 1, c.end());
}

/// The direction the forearm runs from the wrist: down and out towards the bouncer's shoulder.
constexpr Vector2 kForearm{0.27f, 0.96f};
constexpr float kSleeveLength = 1100.f;

/// The outline of the back of a right hand, the knuckles at `g` - 18.
std::vector<Vector2> HandOutline(float g, float w) {
    std::vector<Vector2> p;
    const Vector2 wristL{-40 * w, g + 98}, wristR{42 * w, g + 98};
    p.push_back(wristL);
    Curve(p, wristL, {-52 * w, g + 70}, {-64 * w, g + 30}, {-56 * w, g - 4});
    Curve(p, {-56 * w, g - 4}, {-52 * w, g - 24}, {-30 * w, g - 30}, {0, g - 28});
    Curve(p, {0, g - 28}, {30 * w, g - 30}, {56 * w, g - 26}, {60 * w, g - 2});
    Curve(p, {60 * w, g - 2}, {66 * w, g + 34}, {56 * w, g + 70}, wristR);
    return p;
}

void DrawSleeve(engine::Painter& p, const HandArt::Look& look, float g) {
    const Vector2 start{6, g + 96};
    const Vector2 across{kForearm.y, -kForearm.x}; // to the hand's right, square to the forearm
    const float top = look.female ? 62.f : 76.f, bottom = look.female ? 104.f : 124.f;
    const Vector2 end = start + kForearm * kSleeveLength;
    const std::array<Vector2, 4> sleeve{start - across * top, start + across * top, end + across * bottom,
                                        end - across * bottom};
    // Light falls from the club's door on the left: the sleeve's inner edge catches it.
    const std::array<engine::GradientStop, 3> stops{
        {{0.f, Tint(look.sleeve, 0.16f)}, {0.45f, look.sleeve}, {1.f, Shade(look.sleeve, 0.7f)}}};
    p.FillPolygonLinearGradient(sleeve, start - across * top, start + across * top, stops);
    // A seam and a fold give the cloth some body.
    p.DrawLine(start + kForearm * 60 - across * (top * 0.2f), end - across * (bottom * 0.25f), 3,
               Shade(look.sleeve, 0.55f));
    p.DrawArc(start + kForearm * 190 + across * 20, 70, 200, 260, 4, Tint(look.sleeve, 0.1f));

    if (look.female) {
        // A thin gold bracelet where the jacket ends.
        const Vector2 band = start + kForearm * 4;
        for (int i = -5; i <= 5; ++i) {
            const Vector2 c = band + across * (static_cast<float>(i) * 11.f);
            p.FillCircle(c, 6.f, look.accent);
            p.FillCircle(c - Vector2{1.5f, 1.5f}, 2.2f, Tint(look.accent, 0.6f));
        }
        p.DrawLine(start - across * top, start + across * top, 5, Shade(look.sleeve, 0.5f));
        return;
    }
    // The white shirt cuff peeks out of the jacket, with its cufflink.
    const Vector2 c0 = start - kForearm * 14, c1 = start + kForearm * 22;
    const float cw = top * 0.9f;
    const std::array<Vector2, 4> cuff{c0 - across * cw, c0 + across * cw, c1 + across * cw, c1 - across * cw};
    const std::array<engine::GradientStop, 2> cuffStops{{{0.f, look.cuff}, {1.f, Shade(look.cuff, 0.78f)}}};
    p.FillPolygonLinearGradient(cuff, c0, c1, cuffStops);
    p.StrokePolygon(cuff, 2.5f, Shade(look.cuff, 0.6f));
    const Vector2 link = c0 + (c1 - c0) * 0.5f - across * (cw * 0.55f);
    p.FillCircle(link, 9, Shade(look.accent, 0.75f));
    p.FillCircle(link - Vector2{1.5f, 1.5f}, 6.5f, look.accent);
    p.FillCircle(link - Vector2{3, 3}, 2.2f, Tint(look.accent, 0.7f));
    // The jacket's own cuff edge over the shirt.
    p.DrawLine(c1 - across * top, c1 + across * top, 7, Shade(look.sleeve, 0.6f));
}

/// A hand's drawing stands for its look, its side, its grip and the pass: kept while the hand only moves.
uint64_t KeyOf(const HandArt::Look& look, bool leftHand, float g, uint64_t pass) {
    uint64_t k = engine::Mix(0x68616E64ull, pass);
    for (Color c : {look.skin, look.sleeve, look.cuff, look.accent, look.nails})
        for (float v : {c.r, c.g, c.b, c.a}) k = engine::MixFloat(k, v);
    k = engine::Mix(k, (look.female ? 1u : 0u) | (leftHand ? 2u : 0u));
    return engine::MixFloat(k, g);
}

} // namespace

HandArt::Look HandArt::Male(Color skin) {
    Look l;
    l.skin = skin;
    return l;
}

HandArt::Look HandArt::Female(Color skin) {
    Look l;
    l.skin = skin;
    l.sleeve = Color::Hex(0x2a1634); // a plum velvet jacket
    l.accent = Color::Hex(0xf0c75e);
    l.nails = Color::Hex(0xd81e5b);
    l.female = true;
    return l;
}

void HandArt::DrawBack(engine::Painter& p, const Look& look, bool leftHand, float g) {
    engine::Painter::Kept kept(p, KeyOf(look, leftHand, g, 1));
    if (kept.replayed()) return;
    engine::Painter::Scope scope(p);
    if (leftHand) p.Scale(-1, 1);
    const float w = look.female ? 0.84f : 1.f;
    const Color skin = look.skin, dark = Shade(look.skin, 0.72f);

    std::vector<Vector2> hand = HandOutline(g, w);
    // The soft shadow the fist throws on the sleeve behind it.
    p.FillSoftEllipse({8, g + 60}, {70 * w, 56}, 30, Color(0, 0, 0, 0.25f));
    const std::array<engine::GradientStop, 3> stops{
        {{0.f, Tint(skin, 0.14f)}, {0.55f, skin}, {1.f, Shade(skin, 0.8f)}}};
    p.FillPolygonLinearGradient(hand, {0, g - 30}, {0, g + 98}, stops);
    // Knuckles and the tendons on the back of the hand.
    for (int i = 0; i < 4; ++i) {
        const float x = (-36.f + 24.f * static_cast<float>(i)) * w;
        p.FillEllipse({x, g - 14}, {11 * w, 8}, Tint(skin, 0.2f));
        p.DrawLine({x, g + 4}, {x * 0.5f + 4, g + 64}, 3, Shade(skin, 0.88f));
    }
    p.StrokePolygon(hand, 3.5f, dark);
    DrawSleeve(p, look, g);
}

void HandArt::DrawThumb(engine::Painter& p, const Look& look, bool leftHand, float g) {
    engine::Painter::Kept kept(p, KeyOf(look, leftHand, g, 2));
    if (kept.replayed()) return;
    engine::Painter::Scope scope(p);
    if (leftHand) p.Scale(-1, 1);
    const float w = look.female ? 0.84f : 1.f;
    const float width = look.female ? 26.f : 32.f;
    const Color skin = look.skin, dark = Shade(look.skin, 0.72f);
    // The thumb rises from the side of the fist and lies along the card's lower edge, tapering to its tip.
    const std::vector<Vector2> spine = engine::Tessellator::CubicBezier(
        {-46 * w, g + 44}, {-60 * w, g + 12}, {-48 * w, g - 16}, {-20 * w, g - 28}, 14);
    const Vector2 tip = spine.back();
    // Where the thumb presses the card, the card darkens a little.
    p.FillSoftEllipse(tip + Vector2{4, 9}, {width * 0.8f, width * 0.5f}, 14, Color(0, 0, 0, 0.22f));
    // The outline stops short of the base, where the thumb grows out of the fist in the same skin.
    const std::vector<Vector2> upper(spine.begin() + 5, spine.end());
    const std::vector<Vector2> lower(spine.begin(), spine.begin() + 8);
    p.DrawPolyline(upper, width + 7, dark);
    p.DrawPolyline(lower, width * 1.12f, skin);
    p.DrawPolyline(upper, width, skin);
    // The knuckle's crease and the light along the thumb's top.
    p.DrawArc(spine[6] + Vector2{width * 0.1f, 0}, width * 0.42f, 130, 210, 2.5f, Shade(skin, 0.8f));
    std::vector<Vector2> ridge(spine.begin() + 4, spine.end() - 1);
    for (Vector2& v : ridge) v = v + Vector2{-width * 0.16f, -width * 0.12f};
    p.DrawPolyline(ridge, width * 0.2f, Tint(skin, 0.22f));
    // The nail, along the last stretch of the thumb.
    Vector2 dir = tip - spine[spine.size() - 4];
    const float len = dir.magnitude();
    dir = len > 0 ? dir / len : Vector2{1, 0};
    const Vector2 nail = tip - dir * (width * 0.2f);
    const float angle = std::atan2(dir.y, dir.x) * 180.f / 3.14159265f;
    engine::Painter::Scope nailScope(p);
    p.Translate(nail);
    p.Rotate(angle);
    const bool painted = look.nails.a > 0;
    p.FillEllipse({0, 0}, {width * 0.34f, width * 0.27f}, painted ? look.nails : Tint(skin, 0.35f));
    p.FillEllipse({-width * 0.05f, -width * 0.09f}, {width * 0.15f, width * 0.08f},
                  painted ? Tint(look.nails, 0.45f) : Tint(skin, 0.6f));
}
