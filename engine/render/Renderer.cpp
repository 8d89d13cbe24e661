/*
 * Looks up drawing values in the renderer's own block before the shared material, and decides from
 * layer and depth whether a camera sees the object.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

Color Renderer::ResolveColor(std::string_view name, Color fallback) const {
    // Asks whether the block has the name, so a block colour that equals the fallback still
    // overrides the material.
    if (block_.HasColor(name)) return block_.GetColor(name);
    return sharedMaterial ? sharedMaterial->GetColor(name, fallback) : fallback;
}

float Renderer::ResolveFloat(std::string_view name, float fallback) const {
    if (block_.HasFloat(name)) return block_.GetFloat(name);
    return sharedMaterial ? sharedMaterial->GetFloat(name, fallback) : fallback;
}

Vector4 Renderer::ResolveVector(std::string_view name, Vector4 fallback) const {
    if (block_.HasVector(name)) return block_.GetVector(name);
    return sharedMaterial ? sharedMaterial->GetVector(name, fallback) : fallback;
}

std::string Renderer::ResolveTexture(std::string_view name, std::string_view fallback) const {
    if (block_.HasTexture(name)) return block_.GetTexture(name);
    return sharedMaterial ? sharedMaterial->GetTexture(name, fallback) : std::string(fallback);
}

bool Renderer::IsVisibleFrom(const Camera& camera) const {
    int layer = gameObject()->layer;
    // Layer 3 needs mask bit 3 (value 8). The range test comes first because shifting a 32-bit
    // value by a negative count or by 32 and more is undefined.
    if (layer < 0 || layer > 31 || !((static_cast<unsigned>(camera.cullingMask) >> layer) & 1u)) return false;
    float z = camera.WorldToScreenPoint(transform()->position()).z;
    // Only the depth of the object's position counts, both planes included; an object off to the
    // side still passes.
    return z >= camera.nearClipPlane && z <= camera.farClipPlane;
}

void Renderer::Draw(Painter&, const Camera&) {}

} // namespace engine
