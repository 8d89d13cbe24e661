/*
 * Converts between world space and the pixels of whatever the camera draws to. The conversions
 * share pixelSize and the half extents of the view at distance 1: hh from the vertical field of
 * view, hw from hh times the aspect. WorldToScreenPoint divides by depth, and ScreenToWorldPoint
 * multiplies by it again.
 */
#include "engine/render/Camera.h"

#include "engine/render/RenderTarget.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <cmath>
#include <numbers>

namespace engine {

// Searches the active scene on every call and keeps no result, so the answer follows changes of
// tag, enabled state or scene.
Camera* Camera::main() {
    Scene* s = Scene::active();
    if (!s) return nullptr;
    for (Camera* c : s->FindObjectsOfType<Camera>())
        if (c->gameObject()->tag == "MainCamera" && c->enabled()) return c;
    return nullptr;
}

Vector2 Camera::pixelSize() const {
    if (targetTexture)
        return {static_cast<float>(targetTexture->width), static_cast<float>(targetTexture->height)};
    return {Screen::width, Screen::height};
}

float Camera::aspect() const {
    Vector2 s = pixelSize();
    return s.x / s.y;
}

namespace {
float HalfHeightAtUnit(float fov) {
    return std::tan(fov * 0.5f * std::numbers::pi_v<float> / 180.f);
}
} // namespace

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 local = transform()->rotation().Inverse() * (world - transform()->position());
    Vector2 size = pixelSize();
    float hh = HalfHeightAtUnit(fieldOfView);
    float hw = hh * aspect();
    float z = local.z;
    // Keeps the division finite at the camera's own plane. The true z is still returned, and a
    // negative one marks a point behind the camera, whose x and y come out mirrored.
    float denom = std::fabs(z) < 1e-6f ? 1e-6f : z;
    float nx = local.x / (denom * hw); // -1..1
    float ny = local.y / (denom * hh);
    // With a 90 degree view on 200x100 pixels, hh is 1 and hw is 2, so local (2, 0, 2) gives nx
    // 0.5 and lands at (150, 50).
    return {(nx * 0.5f + 0.5f) * size.x, (0.5f - ny * 0.5f) * size.y, z};
}

Vector3 Camera::ScreenPointDirection(Vector2 screen) const {
    Vector2 size = pixelSize();
    float hh = HalfHeightAtUnit(fieldOfView);
    float hw = hh * aspect();
    float nx = screen.x / size.x * 2.f - 1.f;
    float ny = 1.f - screen.y / size.y * 2.f;
    Vector3 local{nx * hw, ny * hh, 1.f};
    return (transform()->rotation() * local).normalized();
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Vector2 size = pixelSize();
    float hh = HalfHeightAtUnit(fieldOfView);
    float hw = hh * aspect();
    float nx = screen.x / size.x * 2.f - 1.f;
    float ny = 1.f - screen.y / size.y * 2.f;
    // screen.z is depth along the view axis, not distance along the ray, so equal z values lie on
    // one plane facing the camera.
    Vector3 local{nx * hw * screen.z, ny * hh * screen.z, screen.z};
    return transform()->position() + transform()->rotation() * local;
}

} // namespace engine
