#include "game/ui/draw/StanchionRenderer.h"

#include "game/widgets/draw/ArtKit.h"
#include "game/ui/draw/BackdropRenderer.h"
#include "game/ui/draw/WorldProjector.h"

#include "engine/math/Hash64.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <array>

using engine::Color;
using engine::GradientStop;
using engine::Painter;
using engine::Vector2;
using engine::Vector3;

namespace {
constexpr float kSag = 0.24f;       ///< how far the rope hangs below its hooks at the middle
constexpr float kRopeWidth = 0.07f; ///< world units
constexpr int kRopeSegments = 10;
const Color kBrass = Color::Hex(0xe0a93a);
const Color kVelvet = Color::Hex(0xb3102e);
} // namespace

bool StanchionRenderer::IsVisibleFrom(const engine::Camera& camera) const {
    if (street && street->time() == NightLook::Time::Inside) return false;
    return Renderer::IsVisibleFrom(camera);
}

void StanchionRenderer::Draw(Painter& p, const engine::Camera& camera) {
    // Where everything goes on the screen is all the drawing depends on, and that is where the post, the
    // next one and the camera stand: a post and its rope standing still (all of them, but when the camera
    // shakes) are handed over as they were drawn, without projecting them again.
    const Vector3 foot = transform()->position();
    const engine::Transform* view = camera.transform();
    const Vector3 at = view->position();
    const engine::Quaternion turn = view->rotation();
    const Vector2 pixels = camera.pixelSize();
    uint64_t key = engine::Mix(0x7374616E6368ull, hasNext ? 1 : 0);
    for (float v : {foot.x, foot.y, foot.z, at.x, at.y, at.z, turn.x, turn.y, turn.z, turn.w,
                    camera.fieldOfView, camera.nearClipPlane, pixels.x, pixels.y})
        key = engine::MixFloat(key, v);
    if (hasNext)
        for (float v : {next.x, next.y, next.z}) key = engine::MixFloat(key, v);
    Painter::Kept kept(p, key);
    if (kept.replayed()) return;

    WorldProjector w(camera);
    Vector3 top{foot.x, foot.y + kHeight, foot.z};
    auto pf = w.Point(foot), pt = w.Point(top);
    if (!pf || !pt) return;
    float ppu = w.PixelsPerUnit(foot);

    std::array<Vector2, kRopeSegments + 1> pts;
    std::array<float, kRopeSegments + 1> widths{};
    size_t points = 0;
    if (hasNext) {
        Vector3 a{top.x, top.y - 0.08f, top.z}, b{next.x, next.y + kHeight - 0.08f, next.z};
        for (int i = 0; i <= kRopeSegments; ++i) {
            float t = static_cast<float>(i) / kRopeSegments;
            Vector3 q = Vector3::Lerp(a, b, t);
            q.y -= kSag * 4.f * t * (1.f - t);
            auto s = w.Point(q);
            if (!s) break;
            pts[points] = *s;
            widths[points++] = std::max(1.5f, kRopeWidth * w.PixelsPerUnit(q));
        }
    }

    // The rope first, so the post's ball sits over its hook.
    if (points > 0) {
        for (size_t i = 1; i < points; ++i) {
            float wd = (widths[i - 1] + widths[i]) * 0.5f;
            p.DrawLine(pts[i - 1], pts[i], wd, ArtKit::Shade(kVelvet, -0.35f));
            p.DrawLine({pts[i - 1].x, pts[i - 1].y - wd * 0.18f}, {pts[i].x, pts[i].y - wd * 0.18f},
                       wd * 0.55f, kVelvet);
            p.DrawLine({pts[i - 1].x, pts[i - 1].y - wd * 0.3f}, {pts[i].x, pts[i].y - wd * 0.3f}, wd * 0.18f,
                       ArtKit::Shade(kVelvet, 0.35f));
        }
    }

    // Its shadow, the round base, the pole and the ball on top.
    p.FillSoftEllipse({pf->x, pf->y}, {0.26f * ppu, 0.07f * ppu}, 0.08f * ppu, {0, 0, 0, 0.45f});
    p.FillEllipse({pf->x, pf->y - 0.02f * ppu}, {0.17f * ppu, 0.05f * ppu}, ArtKit::Shade(kBrass, -0.35f));
    p.FillEllipse({pf->x, pf->y - 0.045f * ppu}, {0.15f * ppu, 0.04f * ppu}, kBrass);
    float half = std::max(1.f, 0.035f * ppu);
    const Vector2 pole[4] = {{pf->x - half, pf->y - 0.05f * ppu},
                             {pt->x - half, pt->y},
                             {pt->x + half, pt->y},
                             {pf->x + half, pf->y - 0.05f * ppu}};
    const std::array<GradientStop, 3> stops{GradientStop{0, ArtKit::Shade(kBrass, -0.4f)},
                                            GradientStop{0.35f, ArtKit::Shade(kBrass, 0.45f)},
                                            GradientStop{1, ArtKit::Shade(kBrass, -0.3f)}};
    p.FillPolygonLinearGradient(pole, {pf->x - half, 0}, {pf->x + half, 0}, stops);
    float r = std::max(1.5f, 0.065f * ppu);
    p.FillCircle(*pt, r, ArtKit::Shade(kBrass, -0.2f));
    p.FillCircle({pt->x - r * 0.25f, pt->y - r * 0.25f}, r * 0.6f, ArtKit::Shade(kBrass, 0.35f));
}
