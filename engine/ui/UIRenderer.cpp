#include "engine/ui/UIRenderer.h"

#include "engine/anim/Animator.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextSpan.h"
#include "engine/render/TextStyle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/detail/UITraversal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>
#include <vector>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
/// Rows per quadrant when a radial fill is cut into clip strips: the edge of the sweep is a staircase of
/// this many steps, finer than a pixel at the sizes the game uses.
constexpr int kRadialRows = 32;
constexpr float kPressedScale = 0.95f;

/// The graphics of one canvas's tree in draw order, as `Canvas::GraphicsInDrawOrder` orders a whole scene:
/// depth first in child order, nested canvases that override their sorting ordered by it. Walking only the
/// canvas's own tree keeps a world canvas (an ID card drawn every frame) from visiting the whole scene.
void CollectTree(const GameObject* o, int order, bool top, std::vector<std::pair<int, const Graphic*>>& out) {
    if (!o->activeSelf()) return;
    if (auto* c = o->GetComponent<Canvas>()) {
        if (!c->enabled()) return;
        if (!top && c->overrideSorting) order = c->sortingOrder;
    }
    for (const Graphic* g : o->GetComponents<Graphic>())
        if (g->enabled()) out.emplace_back(order, g);
    for (const Transform* child : o->transform()->children())
        CollectTree(child->gameObject(), order, false, out);
}

/// The nearest button at or above the graphic, below its canvas: a button's label and icon press with it.
/// Sliders are left alone: a bar that only shows a value is a slider the player cannot move, and it must
/// not look disabled.
const Button* ButtonOf(const GameObject* o) {
    for (; o; o = o->parent()) {
        if (auto* b = o->GetComponent<Button>()) return b;
        if (o->GetComponent<Canvas>()) return nullptr;
    }
    return nullptr;
}

float Luminance(Color c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

TextAlign HorizontalOf(Text::Alignment a) {
    switch (a) {
    case Text::Alignment::UpperLeft:
    case Text::Alignment::MiddleLeft:
    case Text::Alignment::LowerLeft:
        return TextAlign::Left;
    case Text::Alignment::UpperCenter:
    case Text::Alignment::MiddleCenter:
    case Text::Alignment::LowerCenter:
        return TextAlign::Center;
    default:
        return TextAlign::Right;
    }
}

TextVAlign VerticalOf(Text::Alignment a) {
    switch (a) {
    case Text::Alignment::UpperLeft:
    case Text::Alignment::UpperCenter:
    case Text::Alignment::UpperRight:
        return TextVAlign::Top;
    case Text::Alignment::MiddleLeft:
    case Text::Alignment::MiddleCenter:
    case Text::Alignment::MiddleRight:
        return TextVAlign::Middle;
    default:
        return TextVAlign::Bottom;
    }
}

TextSpan SpanOf(const TextRun& run) {
    TextSpan s;
    s.kind = run.kind == TextRun::Kind::Text        ? TextSpan::Kind::Text
             : run.kind == TextRun::Kind::LineBreak ? TextSpan::Kind::LineBreak
                                                    : TextSpan::Kind::Space;
    s.text = run.text;
    s.color = run.color;
    s.size = run.size;
    s.bold = run.bold;
    s.space = run.space;
    return s;
}

/// Turns later drawing by the z rotations of the graphic's object and the UI objects above it, each about
/// its own pivot, outermost first.
void ApplyRotations(const GameObject* o, Painter& painter) {
    std::vector<const GameObject*> chain;
    for (; o && !o->GetComponent<Canvas>(); o = o->parent()) chain.push_back(o);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        float z = (*it)->transform()->localEulerAngles().z;
        if (z == 0) continue;
        const RectTransform* rt = (*it)->GetComponent<RectTransform>();
        if (!rt) continue;
        Vector2 pivot = rt->GetWorldPivot();
        painter.Translate(pivot);
        // The transform's angles turn counter-clockwise with y up; the painter turns clockwise on screen.
        painter.Rotate(-z);
        painter.Translate({-pivot.x, -pivot.y});
    }
}

/// The box of a sprite's own proportions, centred in `box`.
Box FitAspect(const Box& box, Vector2 natural) {
    if (!(natural.x > 0) || !(natural.y > 0) || box.empty()) return box;
    float s = std::min(box.width / natural.x, box.height / natural.y);
    Vector2 size{natural.x * s, natural.y * s};
    return Box::Centered(box.center(), size);
}

/// The parts of `[s, e]` (degrees, e - s <= 360, any offset) that fall inside `[q0, q0 + 90]`.
int Overlaps(float s, float e, float q0, std::array<std::array<float, 2>, 3>& out) {
    int n = 0;
    for (float shift : {-720.f, -360.f, 0.f, 360.f, 720.f}) {
        float a = std::max(s + shift, q0), b = std::min(e + shift, q0 + 90.f);
        if (b - a > 1e-4f && n < 3) out[static_cast<size_t>(n++)] = {a, b};
    }
    return n;
}

/// Where the ray at `deg` crosses the horizontal line `v` (unit coordinates around the centre), or a huge
/// value with the ray's x direction when it runs along the line.
float CrossingX(float deg, float v) {
    float r = deg * kPi / 180.f;
    float sn = std::sin(r), cs = std::cos(r);
    if (std::fabs(sn) < 1e-6f) return cs >= 0 ? 1e6f : -1e6f;
    return v * cs / sn;
}

void DrawClipped(const Image& image, const Box& box, Color color, Painter& painter, const Box& clip) {
    if (clip.empty()) return;
    painter.PushClip(clip);
    SpriteLibrary::Draw(image.sprite, painter, box, color);
    painter.PopClip();
}

/// A Radial360 fill: the swept sector is cut into clip boxes (whole quadrants where it covers them,
/// horizontal strips where its edge crosses one) and the sprite is drawn inside each.
void DrawRadial(const Image& image, const Box& box, Color color, Painter& painter) {
    float fill = image.fillAmount();
    if (fill <= 0) return;
    if (fill >= 1) {
        SpriteLibrary::Draw(image.sprite, painter, box, color);
        return;
    }
    // Origins: 0 bottom, 1 right, 2 top, 3 left, in screen degrees (y down).
    static constexpr std::array<float, 4> kStart{90.f, 0.f, 270.f, 180.f};
    float start = kStart[static_cast<size_t>(std::clamp(image.fillOrigin, 0, 3))];
    float sweep = 360.f * fill;
    float s = image.fillClockwise ? start : start - sweep;
    float e = s + sweep;
    Vector2 c = box.center();
    float hw = box.width * 0.5f, hh = box.height * 0.5f;
    // Quadrant q covers the screen angles [90q, 90q + 90]: 0 lower right, 1 lower left, 2 upper left,
    // 3 upper right. Their signs in unit coordinates:
    static constexpr std::array<Vector2, 4> kSign{Vector2{1, 1}, Vector2{-1, 1}, Vector2{-1, -1},
                                                  Vector2{1, -1}};
    for (int q = 0; q < 4; ++q) {
        std::array<std::array<float, 2>, 3> parts{};
        int n = Overlaps(s, e, 90.f * static_cast<float>(q), parts);
        Vector2 sign = kSign[static_cast<size_t>(q)];
        Box quad{sign.x > 0 ? c.x : box.x, sign.y > 0 ? c.y : box.y, hw, hh};
        for (int k = 0; k < n; ++k) {
            float a = parts[static_cast<size_t>(k)][0], b = parts[static_cast<size_t>(k)][1];
            if (b - a >= 90.f - 1e-3f) {
                DrawClipped(image, box, color, painter, quad);
                continue;
            }
            for (int row = 0; row < kRadialRows; ++row) {
                // Unit coordinates: u, v in [-1, 1] across the box, v growing down.
                float v0 = static_cast<float>(row) / kRadialRows,
                      v1 = static_cast<float>(row + 1) / kRadialRows;
                float vm = (v0 + v1) * 0.5f * sign.y;
                float xa = CrossingX(a, vm), xb = CrossingX(b, vm);
                float lo = std::min(xa, xb), hi = std::max(xa, xb);
                float qlo = sign.x > 0 ? 0.f : -1.f, qhi = sign.x > 0 ? 1.f : 0.f;
                lo = std::clamp(lo, qlo, qhi);
                hi = std::clamp(hi, qlo, qhi);
                if (hi - lo <= 0) continue;
                float y0 = sign.y > 0 ? c.y + v0 * hh : c.y - v1 * hh;
                DrawClipped(image, box, color, painter,
                            {c.x + lo * hw, y0, (hi - lo) * hw, hh / kRadialRows});
            }
        }
    }
}

} // namespace

void UIRenderer::DrawCanvases(const Scene& scene, Painter& painter) {
    // A copy of the kept order: drawing reads the scene only, but the list must not move under it.
    std::vector<detail::DrawEntry> entries = detail::DrawEntries(scene);
    // A world canvas (the ID card) is drawn by its renderer; the entry carries its topmost canvas's flag.
    for (const detail::DrawEntry& e : entries)
        if (!e.worldSpace) DrawGraphic(*e.graphic, painter);
}

void UIRenderer::DrawCanvas(const Canvas& canvas, Painter& painter) {
    if (!canvas.isActiveAndEnabled()) return;
    std::vector<std::pair<int, const Graphic*>> graphics;
    CollectTree(canvas.gameObject(), canvas.sortingOrder, true, graphics);
    std::stable_sort(graphics.begin(), graphics.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [order, g] : graphics) DrawGraphic(*g, painter);
}

void UIRenderer::DrawGraphic(const Graphic& graphic, Painter& painter) {
    const GameObject* o = graphic.gameObject();
    Color color = graphic.color;
    if (const Animator* anim = o->GetComponent<Animator>()) {
        float a = anim->GetAnimatedFloat("", "alpha", std::numeric_limits<float>::quiet_NaN());
        if (!std::isnan(a)) color.a = std::clamp(a, 0.f, 1.f);
    }
    color.a *= graphic.inheritedAlpha();
    if (!(color.a > 0)) return;
    Rect r = graphic.GetDrawRect();
    if (!(r.width > 0) || !(r.height > 0)) return;

    Painter::Scope scope(painter);
    bool clipped = false;
    Rect clip = RectMask2D::ClipRectFor(o, &clipped);
    if (clipped) painter.PushClip(clip);
    ApplyRotations(o, painter);

    if (const Button* control = ButtonOf(o)) {
        if (!control->IsInteractable()) {
            color = {color.r * 0.62f, color.g * 0.62f, color.b * 0.62f, color.a * 0.75f};
        } else if (control->isPressed()) {
            color = {color.r * 0.82f, color.g * 0.82f, color.b * 0.82f, color.a};
            if (auto* rt = control->gameObject()->GetComponent<RectTransform>()) {
                Vector2 c = rt->GetWorldRect().center();
                painter.Translate(c);
                painter.Scale(kPressedScale);
                painter.Translate({-c.x, -c.y});
            }
        }
    }

    if (auto* image = dynamic_cast<const Image*>(&graphic))
        PaintImage(*image, r, color, painter);
    else if (auto* text = dynamic_cast<const Text*>(&graphic))
        PaintText(*text, r, color, painter);
}

void UIRenderer::PaintImage(const Image& image, const Box& box, Color color, Painter& painter) {
    Box dest = box;
    if (image.preserveAspect)
        if (const SpriteLibrary::Sprite* s = SpriteLibrary::Find(image.sprite))
            dest = FitAspect(box, s->size);
    if (image.type != Image::Type::Filled) {
        SpriteLibrary::Draw(image.sprite, painter, dest, color);
        return;
    }
    float fill = image.fillAmount();
    switch (image.fillMethod) {
    case Image::FillMethod::Horizontal: {
        float w = dest.width * fill;
        Box part = image.fillOrigin == 1 ? Box{dest.xMax() - w, dest.y, w, dest.height}
                                         : Box{dest.x, dest.y, w, dest.height};
        DrawClipped(image, dest, color, painter, part);
        break;
    }
    case Image::FillMethod::Vertical: {
        float h = dest.height * fill;
        // Origin 0 is the bottom: the fill grows upwards on screen.
        Box part = image.fillOrigin == 1 ? Box{dest.x, dest.y, dest.width, h}
                                         : Box{dest.x, dest.yMax() - h, dest.width, h};
        DrawClipped(image, dest, color, painter, part);
        break;
    }
    case Image::FillMethod::Radial360:
        DrawRadial(image, dest, color, painter);
        break;
    }
}

void UIRenderer::PaintText(const Text& text, const Box& box, Color color, Painter& painter) {
    if (text.text.empty()) return;
    std::vector<TextRun> runs;
    if (text.richText) {
        runs = Text::ParseRichText(text.text, text.fontSize, color, text.bold);
    } else {
        TextRun run;
        run.text = text.text;
        run.color = color;
        run.size = std::clamp(text.fontSize, Text::kMinFontSize, Text::kMaxFontSize);
        run.bold = text.bold;
        runs.push_back(std::move(run));
    }
    std::vector<TextSpan> spans;
    spans.reserve(runs.size());
    float biggest = 0;
    for (const TextRun& run : runs) {
        spans.push_back(SpanOf(run));
        biggest = std::max(biggest, run.size);
    }
    TextStyle style;
    style.size = text.fontSize;
    style.color = color;
    style.bold = text.bold;
    style.align = HorizontalOf(text.alignment);
    style.valign = VerticalOf(text.alignment);
    style.wrap = text.wrap;
    style.lineSpacing = text.lineSpacing;

    if (lightTextShadow && Luminance(color) > 0.6f) {
        std::vector<TextSpan> shadow = spans;
        for (TextSpan& s : shadow) s.color = {0.02f, 0.01f, 0.05f, s.color.a * 0.55f};
        float d = std::max(1.5f, biggest * 0.06f);
        painter.PushTag("Shadow");
        painter.DrawRichText(shadow, {box.x, box.y + d, box.width, box.height}, style);
        painter.PopTag();
    }
    painter.DrawRichText(spans, box, style);
}

} // namespace engine
