#include "game/door/draw/CardArt.h"

#include "engine/math/Hash64.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Tessellator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

using engine::Box;
using engine::Color;
using engine::Vector2;

namespace {

constexpr float kRadius = 18.f;
constexpr float kHeaderHeight = 40.f;
constexpr Box kPhoto{-156.f, -58.f, 104.f, 130.f}; // the photo's 4:5 image
constexpr float kTextLeft = -36.f, kTextRight = 158.f;
const Color kInk = Color::Hex(0x1d2433);
const Color kLabel = Color::Hex(0x6b7a99);
const Color kBand = Color::Hex(0x1d3f7a), kBandLight = Color::Hex(0x3470c4);

Color Shade(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

uint32_t Hash(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

/// The ragged line the card tears along, top to bottom.
std::vector<Vector2> TearLine() {
    std::vector<Vector2> pts;
    constexpr int kTeeth = 11;
    for (int i = 0; i <= kTeeth; ++i) {
        const float y = CardArt::kBox.y + CardArt::kBox.height * static_cast<float>(i) / kTeeth;
        const float wobble = (i % 2 ? 8.f : -7.f) + static_cast<float>((i * 7) % 5) - 2.f;
        pts.push_back({CardArt::kTearX + wobble, y});
    }
    return pts;
}

/// The outline of the whole card or of one half, with the tear as the cut edge.
std::vector<Vector2> Outline(CardArt::Part part) {
    const Box& b = CardArt::kBox;
    if (part == CardArt::Part::Whole) return engine::Tessellator::RoundedRect(b, kRadius, 6);
    const std::vector<Vector2> tear = TearLine();
    std::vector<Vector2> pts;
    if (part == CardArt::Part::LeftHalf) {
        // Down the tear, then round the card's left side back to the top.
        pts = tear;
        const Box outer{b.x, b.y, CardArt::kTearX - b.x, b.height};
        std::vector<Vector2> rr = engine::Tessellator::RoundedRect(outer, {kRadius, 0, 0, kRadius}, 6);
        for (const Vector2& p : rr)
            if (p.x < CardArt::kTearX - 10.f) pts.push_back(p);
    } else {
        pts.assign(tear.rbegin(), tear.rend());
        const Box outer{CardArt::kTearX, b.y, b.xMax() - CardArt::kTearX, b.height};
        std::vector<Vector2> rr = engine::Tessellator::RoundedRect(outer, {0, kRadius, kRadius, 0}, 6);
        for (const Vector2& p : rr)
            if (p.x > CardArt::kTearX + 10.f) pts.push_back(p);
    }
    // Keep the outline in one turning order whatever the rounded rectangle's start point was.
    std::vector<Vector2> hull = pts;
    const Vector2 c = part == CardArt::Part::LeftHalf ? Vector2{-85, 0} : Vector2{85, 0};
    std::sort(hull.begin(), hull.end(), [c](Vector2 a, Vector2 d) {
        return std::atan2(a.y - c.y, a.x - c.x) < std::atan2(d.y - c.y, d.x - c.x);
    });
    return hull;
}

void DrawGuilloche(engine::Painter& p) {
    // Fine wavy security lines: the sort of print a forger cannot quite match, and a card that looks
    // official at a glance.
    std::vector<Vector2> line;
    for (int k = 0; k < 7; ++k) {
        line.clear();
        const float y0 = -60.f + static_cast<float>(k) * 26.f;
        for (int i = 0; i <= 40; ++i) {
            const float x = CardArt::kBox.x + CardArt::kBox.width * static_cast<float>(i) / 40.f;
            line.push_back({x, y0 + 7.f * std::sin(x * 0.045f + static_cast<float>(k) * 0.9f)});
        }
        p.DrawPolyline(line, 1.4f, Color(0.2f, 0.35f, 0.6f, 0.09f));
    }
}

void DrawPhotoFrame(engine::Painter& p) {
    p.FillSoftShadow(kPhoto, 6, 8, Color(0, 0, 0, 0.25f));
    p.FillRoundedRect(kPhoto.Inflated(4), 8, Color::white());
}

void DrawPhoto(engine::Painter& p, const CardArt::Look& look) {
    if (look.photo && look.photo->version > 0) {
        p.DrawImage(*look.photo, kPhoto);
        return;
    }
    // No picture yet: the blank silhouette of a photo booth.
    p.FillVerticalGradient(kPhoto, Color::Hex(0xd7e3ef), Color::Hex(0xaec2d6));
    const Vector2 c = kPhoto.center();
    p.FillEllipse({c.x, c.y + 52}, {46, 34}, Color::Hex(0x8aa1b8));
    p.FillCircle({c.x, c.y - 10}, 26, Color::Hex(0x8aa1b8));
}

void DrawTexts(engine::Painter& p, const CardArt::Look& look) {
    const float width = kTextRight - kTextLeft;
    engine::TextStyle label;
    label.size = 13;
    label.bold = true;
    label.color = kLabel;
    p.DrawText(look.nameLabel, {kTextLeft, -60, width, 16}, label);
    p.DrawText(look.ageLabel, {kTextLeft, 2, width, 16}, label);

    engine::TextStyle name;
    name.bold = true;
    name.color = kInk;
    name.valign = engine::TextVAlign::Middle;
    name.size = 30;
    // A long name shrinks to the line rather than running off the card.
    const float measured = p.MeasureText(look.name, name.size, true).x;
    if (measured > width) name.size = std::max(14.f, name.size * width / measured);
    p.DrawText(look.name, {kTextLeft, -44, width, 38}, name);
    p.DrawLine({kTextLeft, -4}, {kTextRight, -4}, 1.5f, Color(0.2f, 0.3f, 0.5f, 0.25f));

    engine::TextStyle age;
    age.bold = true;
    age.size = 46;
    age.color = look.ageColor;
    age.valign = engine::TextVAlign::Middle;
    p.DrawText(look.age, {kTextLeft, 16, 110, 50}, age);

    // A barcode, the same for the same name, so a card reads as issued to that person.
    uint32_t h = Hash(look.name) | 1u;
    float x = kTextLeft;
    while (x < 52.f) {
        h ^= h << 13;
        h ^= h >> 17;
        h ^= h << 5;
        const float w = 1.5f + static_cast<float>(h % 3);
        p.FillRect({x, 74, w, 24}, kInk);
        x += w + 1.5f + static_cast<float>((h >> 4) % 3);
    }
}

void DrawSignature(engine::Painter& p) {
    const std::vector<Vector2> sig =
        engine::Tessellator::CubicBezier({-150, 96}, {-128, 70}, {-110, 108}, {-62, 86}, 14);
    p.DrawPolyline(sig, 2, Color(0.1f, 0.15f, 0.35f, 0.7f));
}

void DrawGenuineMark(engine::Painter& p, Vector2 c) {
    // A hologram seal: it shimmers from teal through violet to gold.
    const std::array<engine::GradientStop, 4> holo{{{0.f, Color::Hex(0xfdf7c3)},
                                                    {0.35f, Color::Hex(0x7de3d8)},
                                                    {0.7f, Color::Hex(0xa58cf0)},
                                                    {1.f, Color::Hex(0xe8b94a)}}};
    p.FillSoftEllipse(c + Vector2{2, 3}, {27, 27}, 6, Color(0, 0, 0, 0.25f));
    p.FillRadialGradient(c, {26, 26}, holo);
    p.StrokeCircle(c, 24, 2, Color(1, 1, 1, 0.8f));
    std::vector<Vector2> star;
    for (int i = 0; i < 16; ++i) {
        const float a = static_cast<float>(i) * 3.14159265f / 8.f - 3.14159265f / 2.f;
        const float r = i % 2 ? 7.f : 16.f;
        star.push_back(c + Vector2{std::cos(a) * r, std::sin(a) * r});
    }
    p.FillPolygon(star, Color(1, 1, 1, 0.9f));
    p.FillCircle(c - Vector2{8, 9}, 4, Color(1, 1, 1, 0.7f));
}

void DrawFakeMark(engine::Painter& p, Vector2 c) {
    // The forger's seal: flat ink where the real one shines, and its star printed askew.
    p.FillCircle(c, 25, Color::Hex(0xb59a7a));
    p.StrokeCircle(c, 22, 2.5f, Color::Hex(0x8a6d50));
    std::vector<Vector2> star;
    for (int i = 0; i < 10; ++i) {
        const float a = static_cast<float>(i) * 3.14159265f / 5.f - 3.14159265f / 2.f + 0.35f;
        const float r = i % 2 ? 6.f : 14.f;
        star.push_back(c + Vector2{3 + std::cos(a) * r, -2 + std::sin(a) * r});
    }
    p.FillPolygon(star, Color::Hex(0xe6d7bf));
    p.DrawLine(c + Vector2{-20, 14}, c + Vector2{18, -16}, 2, Color(0.45f, 0.3f, 0.2f, 0.45f));
}

void DrawStamp(engine::Painter& p, const CardArt::Look& look) {
    if (look.stamp.empty() || !(look.stampInk > 0)) return;
    const float ink = std::clamp(look.stampInk, 0.f, 1.f);
    const Color c = CardArt::StampInk(look.stamp, look.stampColor);
    constexpr float kSize = 62;
    const Vector2 text = p.MeasureText(look.stamp, kSize, true);
    engine::Painter::Scope scope(p);
    // The card swings out towards the side of the decision, so the stamp lands on the side that stays in
    // view: an admission on the photo's side, a refusal on the name's.
    const bool admit = look.stamp == "YES";
    p.Translate(admit ? Vector2{-52, 10} : Vector2{50, 32});
    p.Rotate(admit ? -13.f : 11.f);
    // The stamp lands from above: a little large and faint, then pressed home.
    p.Scale(1.f + 0.35f * (1.f - ink));
    p.PushAlpha(0.88f * ink);
    const Box frame = Box::Centered({0, 0}, {std::max(text.x, 60.f) + 36, kSize + 16});
    p.StrokeRoundedRect(frame, 14, 6, c);
    p.StrokeRoundedRect(frame.Inflated(-8), 9, 2, c);
    engine::TextStyle s;
    s.size = kSize;
    s.bold = true;
    s.color = c;
    s.align = engine::TextAlign::Center;
    s.valign = engine::TextVAlign::Middle;
    p.DrawText(look.stamp, frame, s);
    p.PopAlpha();
}

} // namespace

Color CardArt::StampInk(const std::string& word, Color stampColor) {
    return word == "YES" ? Color::Hex(0x18a558) : stampColor;
}

namespace {

/// Everything a card shows but its photo, and which part of it is drawn.
uint64_t KeyOf(const CardArt::Look& look, CardArt::Part part) {
    uint64_t k = engine::Mix(0x6361726461727400ull, static_cast<uint64_t>(part));
    auto text = [&k](const std::string& s) { k = engine::HashBytes(k, s.data(), s.size()); };
    auto colour = [&k](Color c) {
        for (float v : {c.r, c.g, c.b, c.a}) k = engine::MixFloat(k, v);
    };
    text(look.name);
    text(look.age);
    text(look.stamp);
    text(look.title);
    text(look.nameLabel);
    text(look.ageLabel);
    colour(look.paper);
    colour(look.ageColor);
    colour(look.stampColor);
    k = engine::Mix(k, (look.genuineMark ? 1u : 0u) | (look.fakeMark ? 2u : 0u));
    for (float v :
         {look.genuineMarkAt.x, look.genuineMarkAt.y, look.fakeMarkAt.x, look.fakeMarkAt.y, look.stampInk})
        k = engine::MixFloat(k, v);
    return k;
}

/// Cuts a half's drawing at its side of the tear, until the scope ends.
void ClipToPart(engine::Painter& p, CardArt::Part part) {
    const Box& b = CardArt::kBox;
    if (part == CardArt::Part::LeftHalf) p.PushClip({b.x, b.y, CardArt::kTearX - 8 - b.x, b.height});
    if (part == CardArt::Part::RightHalf)
        p.PushClip({CardArt::kTearX + 8, b.y, b.xMax() - CardArt::kTearX - 8, b.height});
}

/// The card up to its photo: the shadow, the paper, the print, the header and the photo's frame.
void DrawUnderPhoto(engine::Painter& p, const CardArt::Look& look, CardArt::Part part,
                    const std::vector<Vector2>& outline) {
    const Box& kBox = CardArt::kBox;
    if (part == CardArt::Part::Whole) {
        // The card's shadow on the hand and on the door behind it.
        p.FillSoftShadow({kBox.x + 6, kBox.y + 14, kBox.width, kBox.height}, kRadius, 26,
                         Color(0, 0, 0, 0.3f));
    } else {
        engine::Painter::Scope shadow(p);
        p.Translate({5, 10});
        p.FillPolygon(outline, Color(0, 0, 0, 0.24f));
    }
    const std::array<engine::GradientStop, 2> paper{
        {{0.f, Color::Lerp(look.paper, Color::white(), 0.35f)}, {1.f, Shade(look.paper, 0.93f)}}};
    p.FillPolygonLinearGradient(outline, {0, kBox.y}, {0, kBox.yMax()}, paper);

    engine::Painter::Scope clipped(p);
    ClipToPart(p, part);
    DrawGuilloche(p);
    // The header band, with the card's title.
    const std::vector<Vector2> band = engine::Tessellator::RoundedRect(
        {kBox.x, kBox.y, kBox.width, kHeaderHeight}, {kRadius, kRadius, 0, 0}, 6);
    const std::array<engine::GradientStop, 2> bandStops{{{0.f, kBandLight}, {1.f, kBand}}};
    p.FillPolygonLinearGradient(band, {kBox.x, 0}, {kBox.xMax(), 0}, bandStops);
    engine::TextStyle title;
    title.size = 19;
    title.bold = true;
    title.color = Color::white();
    title.valign = engine::TextVAlign::Middle;
    p.DrawText(look.title, {kBox.x + 18, kBox.y, 240, kHeaderHeight}, title);
    p.FillCircle({kBox.xMax() - 26, kBox.y + kHeaderHeight * 0.5f}, 11, Color::Hex(0xf5c542));
    p.FillCircle({kBox.xMax() - 26, kBox.y + kHeaderHeight * 0.5f}, 6, kBand);
    DrawPhotoFrame(p);
}

/// The card over its photo: the photo's edge, the signature, the texts, the marks, the card's edge and
/// the stamp.
void DrawOverPhoto(engine::Painter& p, const CardArt::Look& look, CardArt::Part part,
                   const std::vector<Vector2>& outline) {
    const Box& kBox = CardArt::kBox;
    {
        engine::Painter::Scope clipped(p);
        ClipToPart(p, part);
        p.StrokeRect(kPhoto, 1.5f, Color(0, 0, 0, 0.25f));
        DrawSignature(p);
        DrawTexts(p, look);
        if (part == CardArt::Part::Whole) {
            if (look.genuineMark) DrawGenuineMark(p, look.genuineMarkAt);
            if (look.fakeMark) DrawFakeMark(p, look.fakeMarkAt);
        }
    }
    // The card's edge, and on a half the white core of the torn paper.
    if (part == CardArt::Part::Whole) {
        p.StrokeRoundedRect(kBox, kRadius, 2, Color(0.25f, 0.2f, 0.1f, 0.35f));
        DrawStamp(p, look);
    } else {
        p.StrokePolygon(outline, 2, Color(0.25f, 0.2f, 0.1f, 0.35f));
        std::vector<Vector2> tear = TearLine();
        for (Vector2& v : tear) v.x += part == CardArt::Part::LeftHalf ? -2.f : 2.f;
        p.DrawPolyline(tear, 3, Color(1, 1, 1, 0.9f));
    }
}

} // namespace

void CardArt::Draw(engine::Painter& p, const Look& look, Part part) {
    // The card stays the same while it is held up, but for its live photo: the rest is kept on either
    // side of it.
    const uint64_t key = KeyOf(look, part);
    std::vector<Vector2> outline;
    {
        engine::Painter::Kept kept(p, engine::Mix(key, 1));
        if (!kept.replayed()) {
            outline = Outline(part);
            DrawUnderPhoto(p, look, part, outline);
        }
    }
    {
        engine::Painter::Scope clipped(p);
        ClipToPart(p, part);
        DrawPhoto(p, look);
    }
    engine::Painter::Kept kept(p, engine::Mix(key, 2));
    if (kept.replayed()) return;
    if (outline.empty()) outline = Outline(part);
    DrawOverPhoto(p, look, part, outline);
}
