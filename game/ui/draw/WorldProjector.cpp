/*
 * Projects world points and polygons to screen pixels, dropping or cutting whatever lies nearer
 * than a plane just in front of the camera. Position, view axis, near distance and focal length
 * are read once in the constructor, while the projection itself asks the referenced camera. A
 * projector must therefore be built again after the camera moves or changes its lens, and the
 * camera must outlive it.
 */
#include "game/ui/draw/WorldProjector.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

#include <cmath>
#include <numbers>

using engine::Vector2;
using engine::Vector3;

namespace {
/// Geometry is cut a little in front of the near plane, so no projected point is ever at infinity.
constexpr float kNearMargin = 0.05f;
} // namespace

WorldProjector::WorldProjector(const engine::Camera& camera)
    : camera_(camera), position_(camera.transform()->position()), forward_(camera.transform()->forward()),
      near_(camera.nearClipPlane + kNearMargin) {
    float halfFov = camera.fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.f;
    // A field of view of 60 degrees on 1080 pixels of height gives 540 / tan(30), about 935, so
    // one unit at depth 10 covers about 94 pixels.
    focal_ = camera.pixelSize().y * 0.5f / std::tan(halfFov);
}

float WorldProjector::Depth(Vector3 world) const {
    return Vector3::Dot(world - position_, forward_);
}

std::optional<Vector2> WorldProjector::Point(Vector3 world) const {
    if (Depth(world) < near_) return std::nullopt;
    Vector3 s = camera_.WorldToScreenPoint(world);
    return Vector2{s.x, s.y};
}

float WorldProjector::PixelsPerUnit(Vector3 world) const {
    float z = Depth(world);
    return z > near_ ? focal_ / z : 0.f;
}

std::vector<Vector2> WorldProjector::Polygon(std::span<const Vector3> world) const {
    std::vector<Vector2> out;
    const size_t n = world.size();
    if (n < 3) return out;
    out.reserve(n + 2);
    // Sutherland-Hodgman against the plane depth = near.
    for (size_t i = 0; i < n; ++i) {
        Vector3 a = world[i], b = world[(i + 1) % n];
        float da = Depth(a) - near_, db = Depth(b) - near_;
        if (da >= 0) {
            Vector3 s = camera_.WorldToScreenPoint(a);
            out.push_back({s.x, s.y});
        }
        if ((da >= 0) != (db >= 0)) {
            // The two ends lie on opposite sides here, so da - db cannot be zero. With da = 3 and
            // db = -1, t is 0.75: the cut sits three quarters of the way from a to b.
            float t = da / (da - db);
            Vector3 s = camera_.WorldToScreenPoint(Vector3::Lerp(a, b, t));
            out.push_back({s.x, s.y});
        }
    }
    if (out.size() < 3) out.clear();
    return out;
}

std::vector<Vector2> WorldProjector::Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d) const {
    const Vector3 pts[4] = {a, b, c, d};
    return Polygon(pts);
}
