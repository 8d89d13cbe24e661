/*
 * Draws a finger's trail as a glowing ribbon in screen space. Each frame the trail's points are
 * projected through the camera into samples holding a place, a half width and a colour, which thin
 * out and change colour with age. The same samples then feed three strips laid over one another, a
 * wide faint glow, the body and a pale core, before the tip is painted on the last sample. Nothing
 * is kept between frames.
 */
#include "game/door/draw/FingerTrailRenderer.h"

#include "game/door/FingerTrail.h"

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <vector>

using engine::Color;
using engine::Vector2;

namespace {

struct Sample {
    Vector2 at;
    float halfWidth;
    Color color;
};

/// A strip through the samples, `widen` times as wide, its alpha times `alpha`.
void Ribbon(engine::Painter& p, const std::vector<Sample>& s, float widen, float alpha) {
    std::vector<Vector2> pts;
    std::vector<Color> colors;
    std::vector<int> idx;
    for (size_t i = 0; i < s.size(); ++i) {
        // The direction at a sample runs from its previous to its next neighbour, which smooths
        // the bends; the first and last samples stand in for the neighbour they lack.
        const Vector2 prev = s[i > 0 ? i - 1 : i].at, next = s[i + 1 < s.size() ? i + 1 : i].at;
        Vector2 d = next - prev;
        const float len = d.magnitude();
        // Samples that coincide give no direction, so a fixed one avoids dividing by zero.
        d = len > 1e-4f ? d / len : Vector2{1, 0};
        const Vector2 n{-d.y, d.x};
        const float w = s[i].halfWidth * widen;
        Color c = s[i].color;
        c.a *= alpha;
        pts.push_back(s[i].at + n * w);
        pts.push_back(s[i].at - n * w);
        colors.push_back(c);
        colors.push_back(c);
        if (i > 0) {
            const int k = static_cast<int>(i) * 2;
            // Each sample adds two vertices, so sample i starts at 2i. At i = 1, k is 2 and the
            // quad becomes triangles 0,1,2 and 1,3,2.
            idx.insert(idx.end(), {k - 2, k - 1, k, k - 1, k + 1, k});
        }
    }
    p.FillMesh(pts, colors, idx);
}

} // namespace

void FingerTrailRenderer::Draw(engine::Painter& painter, const engine::Camera& camera) {
    if (!trail || trail->points().size() < 2) return;
    std::vector<Sample> samples;
    samples.reserve(trail->points().size());
    const engine::Vector3 camUp = camera.transform()->up();
    // A trail that fades to nothing keeps its own hue: fading towards clear black would muddy it.
    const bool fadeOnly = !(trail->endColor.a > 0);
    for (const FingerTrail::Point& pt : trail->points()) {
        const engine::Vector3 s = camera.WorldToScreenPoint(pt.position);
        // Points in front of the near plane have no usable projection; the strip joins the samples
        // on either side of them directly.
        if (s.z < camera.nearClipPlane) continue;
        // Projecting a second point, one trail width along the camera's up, turns the world width
        // into pixels, so the trail narrows with distance.
        const engine::Vector3 e = camera.WorldToScreenPoint(pt.position + camUp * trail->startWidth);
        const float width = Vector2::Distance({s.x, s.y}, {e.x, e.y});
        const float age = trail->Age(pt);
        Color c = fadeOnly ? trail->startColor : Color::Lerp(trail->startColor, trail->endColor, age);
        if (fadeOnly) c.a *= 1.f - age;
        // The power keeps the trail broad for longer than a straight taper: at age 0.5 it still
        // has about 0.66 of its width. Age must not pass 1, or the power has no real result.
        samples.push_back({{s.x, s.y}, 0.5f * width * std::pow(1.f - age, 0.6f), c});
    }
    // Counted again because the near plane may have dropped points; the tip below needs a last
    // sample.
    if (samples.size() < 2) return;
    Ribbon(painter, samples, 2.4f, 0.25f);
    Ribbon(painter, samples, 1.f, 0.9f);
    // A white-hot core and the finger's tip.
    std::vector<Sample> core = samples;
    for (Sample& s : core) {
        s.color = Color::Lerp(s.color, Color::white(), 0.7f);
        s.halfWidth *= 0.35f;
    }
    Ribbon(painter, core, 1.f, 1.f);
    const Sample& tip = samples.back();
    painter.FillSoftEllipse(tip.at, {tip.halfWidth * 2.4f, tip.halfWidth * 2.4f}, tip.halfWidth * 1.6f,
                            Color(tip.color.r, tip.color.g, tip.color.b, tip.color.a * 0.4f));
    painter.FillCircle(tip.at, tip.halfWidth * 0.7f, Color::white());
}
