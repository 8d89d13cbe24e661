/*
 * Turns curves, ellipses and rounded boxes into point lists, thins those lists, and cuts polygons
 * into triangles. The functions share no state: each works only on its arguments, and the outline
 * makers return points that can be passed on to the thinning and triangulating functions. Cross
 * products supply the turn directions and areas on which the polygon tests rest.
 */
#include "engine/render/Tessellator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// Inside or on the edge of triangle abc whose orientation sign is `orient`.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c, float orient) {
    // Multiplying by the orientation makes inside positive for either winding, so one test serves
    // both.
    return Cross(b - a, p - a) * orient >= 0 && Cross(c - b, p - b) * orient >= 0 &&
           Cross(a - c, p - c) * orient >= 0;
}

// A length of 100 gives 17 chords. Short curves still get 2, and anything beyond 378 units stops
// at 64.
int CountFor(float length) {
    return std::clamp(static_cast<int>(std::ceil(length / 6.f)), 2, 64);
}

} // namespace

float Tessellator::SignedArea2(std::span<const Vector2> p) {
    float s = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) s += Cross(p[i], p[(i + 1) % n]);
    return s;
}

// Compares the sign of the turn at each corner and fails on the first disagreement. Nearly
// straight corners are skipped, so points along an edge do no harm, but an outline with no real
// turn at all is not convex.
bool Tessellator::IsConvex(std::span<const Vector2> p) {
    size_t n = p.size();
    if (n < 3) return false;
    int sign = 0;
    for (size_t i = 0; i < n; ++i) {
        float c = Cross(p[(i + 1) % n] - p[i], p[(i + 2) % n] - p[(i + 1) % n]);
        if (std::fabs(c) < 1e-6f) continue;
        int s = c > 0 ? 1 : -1;
        if (sign == 0)
            sign = s;
        else if (s != sign)
            return false;
    }
    return sign != 0;
}

// Clips ears: a corner that turns the outline's way and holds no other remaining point is cut off
// as a triangle, until three vertices are left. A polygon of n points gives at most n - 2
// triangles, fewer when flat corners are dropped.
std::vector<int> Tessellator::Triangulate(std::span<const Vector2> p) {
    std::vector<int> out;
    int n = static_cast<int>(p.size());
    if (n < 3) return out;
    float area = SignedArea2(p);
    float orient = area >= 0 ? 1.f : -1.f;
    out.reserve(static_cast<size_t>(n - 2) * 3);

    // The remaining outline as a ring of indices.
    std::vector<int> prev(n), next(n);
    for (int i = 0; i < n; ++i) {
        prev[i] = (i + n - 1) % n;
        next[i] = (i + 1) % n;
    }
    // Unlinks a vertex from its neighbours in constant time, while the original indices stay valid
    // for the output.
    auto remove = [&](int v) {
        next[prev[v]] = next[v];
        prev[next[v]] = prev[v];
    };

    int remaining = n;
    int v = 0;
    int misses = 0; // vertices tried since the last cut; a whole lap without one means no ear is left
    while (remaining > 3) {
        int a = prev[v], c = next[v];
        Vector2 pa = p[a], pb = p[v], pc = p[c];
        float turn = Cross(pb - pa, pc - pb) * orient;
        bool cut = false;
        // The threshold grows with the area so that rounding in large coordinates is not taken for
        // a real turn.
        if (std::fabs(turn) <= 1e-9f * (1.f + std::fabs(area))) {
            // A point on the line between its neighbours (or a repeat) encloses nothing: drop it.
            remove(v);
            --remaining;
            cut = true;
        } else if (turn > 0) {
            bool ear = true;
            for (int w = next[c]; w != a; w = next[w]) {
                Vector2 q = p[w];
                // Points at the same position as a corner are passed over, since a repeated point
                // would count as on the edge and block the ear.
                if (q == pa || q == pb || q == pc) continue;
                if (InTriangle(q, pa, pb, pc, orient)) {
                    ear = false;
                    break;
                }
            }
            if (ear) {
                out.insert(out.end(), {a, v, c});
                remove(v);
                --remaining;
                cut = true;
            }
        }
        if (cut) {
            misses = 0;
            v = c;
            continue;
        }
        v = c;
        if (++misses > remaining) {
            // No ear left: the outline crosses itself. Close it with a fan so the caller still gets a shape.
            int first = v;
            for (int w = next[first]; next[w] != first; w = next[w])
                out.insert(out.end(), {first, w, next[w]});
            return out;
        }
    }
    // The last three vertices make a triangle only if they are not in line.
    if (std::fabs(Cross(p[v] - p[prev[v]], p[next[v]] - p[v])) > 1e-9f * (1.f + std::fabs(area)))
        out.insert(out.end(), {prev[v], v, next[v]});
    return out;
}

// A chord spanning twice `step` strays from the arc by exactly `maxError`, hence pi over `step`.
// Radius 100 with error 0.35 gives a step of about 0.0837, so 38 segments, rounded up to 40.
int Tessellator::CircleSegments(float radius, float maxError) {
    if (!(radius > maxError)) return 8;
    float step = std::acos(1.f - maxError / radius);
    int n = static_cast<int>(std::ceil(std::numbers::pi_v<float> / step));
    n = std::clamp(n, 8, 256);
    return (n + 3) / 4 * 4; // a multiple of four keeps the shape symmetric about both axes
}

// Adds `segments` + 1 points to whatever `out` already holds, which lets several arcs be chained
// into one outline.
void Tessellator::AppendArc(std::vector<Vector2>& out, Vector2 c, Vector2 r, float startDeg, float endDeg,
                            int segments) {
    segments = std::max(1, segments);
    float a0 = startDeg * std::numbers::pi_v<float> / 180.f;
    float a1 = endDeg * std::numbers::pi_v<float> / 180.f;
    for (int i = 0; i <= segments; ++i) {
        float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back({c.x + std::cos(a) * r.x, c.y + std::sin(a) * r.y});
    }
}

// Stops one step short of the full turn, because the closing edge back to the first point is
// implied.
std::vector<Vector2> Tessellator::Ellipse(Vector2 c, Vector2 r, int segments) {
    segments = std::max(3, segments);
    std::vector<Vector2> out;
    out.reserve(static_cast<size_t>(segments));
    float step = 2 * std::numbers::pi_v<float> / static_cast<float>(segments);
    for (int i = 0; i < segments; ++i) {
        float a = step * static_cast<float>(i);
        out.push_back({c.x + std::cos(a) * r.x, c.y + std::sin(a) * r.y});
    }
    return out;
}

std::vector<Vector2> Tessellator::RoundedRect(const Box& b, CornerRadii r, int segs) {
    segs = std::max(1, segs);
    float limit = std::max(0.f, std::min(b.width, b.height) * 0.5f);
    // A radius that is not finite becomes 0, and the rest are held to half the shorter side so
    // that neighbouring arcs cannot overlap.
    auto clampR = [&](float v) { return std::clamp(std::isfinite(v) ? v : 0.f, 0.f, limit); };
    float tl = clampR(r.topLeft), tr = clampR(r.topRight), br = clampR(r.bottomRight),
          bl = clampR(r.bottomLeft);
    std::vector<Vector2> out;
    out.reserve(static_cast<size_t>(segs + 1) * 4);
    // The four arcs run clockwise from the left end of the top left corner, and the straight sides
    // are the gaps between them. With 4 segments per corner the outline has 20 points.
    AppendArc(out, {b.x + tl, b.y + tl}, {tl, tl}, 180, 270, segs);
    AppendArc(out, {b.xMax() - tr, b.y + tr}, {tr, tr}, 270, 360, segs);
    AppendArc(out, {b.xMax() - br, b.yMax() - br}, {br, br}, 0, 90, segs);
    AppendArc(out, {b.x + bl, b.yMax() - bl}, {bl, bl}, 90, 180, segs);
    return out;
}

std::vector<Vector2> Tessellator::QuadraticBezier(Vector2 p0, Vector2 p1, Vector2 p2, int segments) {
    // The length of the control polygon is never less than that of the curve, so it serves as a
    // cheap estimate.
    if (segments <= 0) segments = CountFor(Vector2::Distance(p0, p1) + Vector2::Distance(p1, p2));
    std::vector<Vector2> out;
    out.reserve(static_cast<size_t>(segments) + 1);
    for (int i = 0; i <= segments; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(segments), u = 1 - t;
        out.push_back(p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t));
    }
    return out;
}

std::vector<Vector2> Tessellator::CubicBezier(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, int segments) {
    if (segments <= 0)
        segments =
            CountFor(Vector2::Distance(p0, p1) + Vector2::Distance(p1, p2) + Vector2::Distance(p2, p3));
    std::vector<Vector2> out;
    out.reserve(static_cast<size_t>(segments) + 1);
    for (int i = 0; i <= segments; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(segments), u = 1 - t;
        out.push_back(p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t));
    }
    return out;
}

// Walks the points greedily from the last kept one, the anchor, and drops a point while the chord
// from the anchor to the point after it still covers all those skipped. For (0,0), (1,0.01), (2,0)
// as an open line with tolerance 0.1, the middle point goes.
std::vector<Vector2> Tessellator::Simplified(std::span<const Vector2> p, float tolerance, bool closed) {
    const size_t n = p.size(), least = closed ? 3 : 2;
    if (n <= least || !(tolerance > 0)) return {p.begin(), p.end()};
    // A run of left-out points is checked whole against each longer chord, so it stays short.
    constexpr size_t kLongestRun = 24;
    const float tol2 = tolerance * tolerance;
    // Whether every point strictly between `from` and `to` (an index, n standing for the first point
    // again) is within the tolerance of the segment between them.
    auto covers = [&](size_t from, size_t to) {
        const Vector2 a = p[from], b = p[to % n], d = b - a;
        const float len2 = d.sqrMagnitude();
        for (size_t k = from + 1; k < to; ++k) {
            const Vector2 q = p[k] - a;
            // Clamping measures to the segment and not to its endless line. A chord of almost no
            // length is treated as its start point.
            const float t = len2 > 1e-12f ? std::clamp((q.x * d.x + q.y * d.y) / len2, 0.f, 1.f) : 0.f;
            if ((q - d * t).sqrMagnitude() > tol2) return false;
        }
        return true;
    };
    std::vector<Vector2> out;
    out.reserve(n);
    out.push_back(p[0]);
    size_t anchor = 0;
    // In a closed outline the last point may go too, tested against the chord that returns to the
    // first.
    const size_t end = closed ? n : n - 1;
    for (size_t i = 1; i < end; ++i) {
        if (i - anchor < kLongestRun && covers(anchor, i + 1)) continue;
        out.push_back(p[i]);
        anchor = i;
    }
    if (!closed) out.push_back(p[n - 1]);
    if (out.size() < least) return {p.begin(), p.end()};
    return out;
}

// Each point is compared with the last one kept, not with its input neighbour, so a run of tiny
// steps still leaves a point once it has moved more than `eps`. The closing loop then removes end
// points that fall on the first.
std::vector<Vector2> Tessellator::WithoutDuplicates(std::span<const Vector2> p, float eps) {
    std::vector<Vector2> out;
    out.reserve(p.size());
    for (Vector2 q : p)
        if (out.empty() || (q - out.back()).sqrMagnitude() > eps * eps) out.push_back(q);
    while (out.size() > 1 && (out.front() - out.back()).sqrMagnitude() <= eps * eps) out.pop_back();
    return out;
}

} // namespace engine
