/*
 * Converts between an object's art pixels, the screen and another object's art pixels. ArtToScreen
 * measures the mapping by projecting three nearby points, and OnScreen can then use that mapping
 * to skip art outside the picture.
 */
#include "game/door/draw/detail/WorldFrame.h"

#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace door_draw_detail {

namespace {
// A tenth of a unit: long enough to keep rounding small, short enough that perspective stays linear.
constexpr float kProbe = 0.1f;
} // namespace

bool ArtToScreen(const engine::Camera& camera, const engine::Transform& object, engine::Affine2& out) {
    const engine::Vector3 o = camera.WorldToScreenPoint(object.TransformPoint({0, 0, 0}));
    const engine::Vector3 x = camera.WorldToScreenPoint(object.TransformPoint({kProbe, 0, 0}));
    // Art y runs down the object, against its local y.
    const engine::Vector3 y = camera.WorldToScreenPoint(object.TransformPoint({0, -kProbe, 0}));
    const float nearZ = camera.nearClipPlane;
    // All three points must pass, since projection is meaningless nearer than this plane. On
    // failure `out` is left untouched.
    if (o.z < nearZ || x.z < nearZ || y.z < nearZ) return false;
    const float probePixels = kProbe * kArtPixelsPerUnit;
    // The probe spans 100 art pixels, so a point landing 50 screen pixels to the right gives a
    // factor of 0.5.
    out = {(x.x - o.x) / probePixels,
           (x.y - o.y) / probePixels,
           (y.x - o.x) / probePixels,
           (y.y - o.y) / probePixels,
           o.x,
           o.y};
    return true;
}

engine::Vector2 ArtPointIn(const engine::Transform& from, engine::Vector2 art, const engine::Transform& to) {
    const engine::Vector3 world =
        from.TransformPoint({art.x / kArtPixelsPerUnit, -art.y / kArtPixelsPerUnit, 0.f});
    const engine::Vector3 local = to.InverseTransformPoint(world);
    return {local.x * kArtPixelsPerUnit, -local.y * kArtPixelsPerUnit};
}

bool OnScreen(const engine::Affine2& m, const engine::Box& art, engine::Vector2 size) {
    // The test uses bounds, so rotated art just outside may still count as visible.
    return m.ApplyBounds(art).Overlaps({0, 0, size.x, size.y});
}

} // namespace door_draw_detail
