/*
 * Turns figure shapes into painter calls and builds the point lists they need. Outlined shapes are
 * painted twice, first wider in ink and then at true size in the fill colour, so that a rim of
 * line_ stays visible. Tag and Frame change painter state for as long as they live, so they must
 * end in reverse order of creation, which block scope ensures. The static helpers touch no painter
 * and only compute colours or points.
 */
#include "game/clients/draw/detail/Pen.h"

#include "engine/math/Box.h"
#include "engine/math/Hash64.h"
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace client_draw {

namespace {
constexpr float kDeg = std::numbers::pi_v<float> / 180.f;
const Color kShade{0.f, 0.f, 0.05f, 0.17f};
const Color kSheen{1.f, 1.f, 1.f, 0.10f};
} // namespace

Pen::Tag::Tag(const Pen& pen, const char* name) : painter_(pen.painter()) {
    painter_.PushTag(name);
}
Pen::Tag::~Tag() {
    painter_.PopTag();
}

Pen::Frame::Frame(const Pen& pen, Vector2 origin, float degrees) : painter_(pen.painter()) {
    painter_.PushTransform();
    // Moving before rotating makes the turn happen around origin, so callers can draw in
    // coordinates local to that point.
    painter_.Translate(origin);
    if (degrees != 0) painter_.Rotate(degrees);
}
Pen::Frame::~Frame() {
    painter_.PopTransform();
}

engine::Painter::Kept Pen::Keep(uint64_t part) const {
    // A zero key_ stays zero for every part; otherwise the part number is mixed in to tell the
    // pieces of one figure apart.
    return engine::Painter::Kept(painter_, key_ == 0 ? 0 : engine::Mix(key_, part));
}

Color Pen::Ink(Color c) {
    // Very dark fills get a fixed near-black, since darkening them further would hardly change
    // them. Alpha is kept in both cases, so a translucent fill gets translucent ink.
    if (Luma(c) < 0.12f) return {0.03f, 0.03f, 0.05f, c.a};
    Color d = Darker(c, 0.6f);
    return {d.r, d.g, d.b * 0.9f + 0.03f, c.a};
}

void Pen::Silhouette(std::initializer_list<std::span<const Vector2>> polygons,
                     std::initializer_list<Stroke> strokes, Color fill) const {
    Silhouette(polygons, strokes, fill, Ink(fill));
}

void Pen::Silhouette(std::initializer_list<std::span<const Vector2>> polygons,
                     std::initializer_list<Stroke> strokes, Color fill, Color ink) const {
    // All ink comes before all fills, so overlapping pieces merge under one outer outline. A
    // polygon's stroke is centred on its edge: at line_ 1 it is 2 wide, and the fill then covers
    // the inner half.
    for (auto poly : polygons)
        if (poly.size() >= 3) painter_.StrokePolygon(poly, line_ * 2, ink);
    for (const Stroke& s : strokes)
        if (!s.points.empty()) painter_.DrawPolyline(s.points, s.width + line_ * 2, ink);
    for (auto poly : polygons)
        if (poly.size() >= 3) painter_.FillPolygon(poly, fill);
    for (const Stroke& s : strokes)
        if (!s.points.empty()) painter_.DrawPolyline(s.points, s.width, fill);
}

void Pen::Ellipse(Vector2 center, Vector2 radii, Color fill) const {
    Ellipse(center, radii, fill, Ink(fill));
}

void Pen::Ellipse(Vector2 center, Vector2 radii, Color fill, Color ink) const {
    painter_.FillEllipse(center, {radii.x + line_, radii.y + line_}, ink);
    painter_.FillEllipse(center, radii, fill);
}

void Pen::Line(Vector2 a, Vector2 b, float width, Color color) const {
    painter_.DrawLine(a, b, width, color);
}

void Pen::Path(std::span<const Vector2> points, float width, Color color) const {
    if (points.size() >= 2) painter_.DrawPolyline(points, width, color);
}

// Darkens the part right of fromX and brightens the part left of toX. With 8 and -12 the band
// between stays plain; if fromX were less than toX, both tints would overlap there.
void Pen::Light(std::span<const Vector2> polygon, float fromX, float toX) const {
    if (polygon.size() < 3) return;
    // Cut along the figure's own vertical lines, which turn with it (a clip box would widen to its
    // bounding box on a turned figure and shade the whole piece).
    painter_.PushHalfPlane({fromX, 0}, {0, 1}, {fromX + 1, 0});
    painter_.FillPolygon(polygon, kShade);
    painter_.PopHalfPlane();
    painter_.PushHalfPlane({toX, 0}, {0, 1}, {toX - 1, 0});
    painter_.FillPolygon(polygon, kSheen);
    painter_.PopHalfPlane();
}

void Pen::ShadeLimb(std::span<const Vector2> path, float width) const {
    if (path.size() < 2) return;
    std::vector<Vector2> shifted(path.begin(), path.end());
    // On an upright limb of width 10 the shade is centred at 2.8 and 4.2 wide, so it covers 0.7 to
    // 4.9 and stays inside the edge at 5.
    for (Vector2& p : shifted) p.x += width * 0.28f;
    painter_.DrawPolyline(shifted, width * 0.42f, kShade);
}

void Pen::Quad(std::vector<Vector2>& out, Vector2 a, Vector2 c, Vector2 b, int steps) {
    // Starts at 1 because the caller is expected to have added point a already; b is included.
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps), u = 1 - t;
        out.push_back(a * (u * u) + c * (2 * u * t) + b * (t * t));
    }
}

void Pen::Arc(std::vector<Vector2>& out, Vector2 center, Vector2 radii, float startDeg, float endDeg,
              int steps) {
    // Includes both ends, giving steps + 1 points; steps must be at least 1.
    for (int i = 0; i <= steps; ++i) {
        float a = (startDeg + (endDeg - startDeg) * static_cast<float>(i) / static_cast<float>(steps)) * kDeg;
        out.push_back({center.x + radii.x * std::cos(a), center.y + radii.y * std::sin(a)});
    }
}

std::vector<Vector2> Pen::Taper(std::span<const Vector2> path, float w0, float w1) {
    std::vector<Vector2> left, right;
    const size_t n = path.size();
    if (n < 2) return {};
    float total = 0;
    for (size_t i = 1; i < n; ++i) total += Vector2::Distance(path[i - 1], path[i]);
    float run = 0;
    for (size_t i = 0; i < n; ++i) {
        if (i > 0) run += Vector2::Distance(path[i - 1], path[i]);
        Vector2 d = i + 1 < n ? path[i + 1] - path[i] : path[i] - path[i - 1];
        // Inner points use the chord between their neighbours, so the sides bend evenly at a
        // joint.
        if (i > 0 && i + 1 < n) d = path[i + 1] - path[i - 1];
        float len = d.magnitude();
        // Coinciding points have no direction, and the fixed normal avoids a division by zero.
        Vector2 normal = len > 0 ? Vector2{-d.y / len, d.x / len} : Vector2{1, 0};
        float w = (w0 + (w1 - w0) * (total > 0 ? run / total : 0)) * 0.5f;
        left.push_back(path[i] + normal * w);
        right.push_back(path[i] - normal * w);
    }
    std::vector<Vector2> out(left.begin(), left.end());
    // The right side is added backwards so that the outline runs around the shape without crossing
    // itself at the end.
    out.insert(out.end(), right.rbegin(), right.rend());
    return out;
}

Vector2 Pen::Along(std::span<const Vector2> path, float t) {
    if (path.empty()) return {};
    float total = 0;
    for (size_t i = 1; i < path.size(); ++i) total += Vector2::Distance(path[i - 1], path[i]);
    float want = std::clamp(t, 0.f, 1.f) * total;
    for (size_t i = 1; i < path.size(); ++i) {
        float seg = Vector2::Distance(path[i - 1], path[i]);
        // For segments of 3 and 7 and t 0.5, want is 5: the first segment leaves 2, so the result
        // lies 2/7 into the second. Zero-length segments are skipped.
        if (want <= seg && seg > 0) return Vector2::Lerp(path[i - 1], path[i], want / seg);
        want -= seg;
    }
    return path.back();
}

std::vector<Vector2> Pen::Part(std::span<const Vector2> path, float t0, float t1) {
    std::vector<Vector2> out;
    if (path.size() < 2) return out;
    float total = 0;
    std::vector<float> at{0};
    for (size_t i = 1; i < path.size(); ++i) at.push_back(total += Vector2::Distance(path[i - 1], path[i]));
    if (total <= 0) return out;
    out.push_back(Along(path, t0));
    for (size_t i = 1; i + 1 < path.size(); ++i) {
        float f = at[i] / total;
        // The strict comparison keeps an inner point that falls on t0 or t1 from being added
        // twice, as Along supplies both ends.
        if (f > t0 && f < t1) out.push_back(path[i]);
    }
    out.push_back(Along(path, t1));
    return out;
}

} // namespace client_draw
