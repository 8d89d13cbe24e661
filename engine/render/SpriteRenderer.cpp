/*
 * Projects a flat rectangle's corners to the screen and paints a library sprite through the affine
 * map they define. The size comes from the component or from the sprite's own pixels, and flips
 * only reorder the corners.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Transform.h"

#include <utility>

namespace engine {

// Both axes must be positive for `size` to count. Otherwise a 200 by 100 sprite at 100 pixels per
// unit gives 2 by 1.
Vector2 SpriteRenderer::worldSize() const {
    if (size.x > 0 && size.y > 0) return size;
    const SpriteLibrary::Sprite* s = SpriteLibrary::Find(sprite);
    if (!s || !(s->pixelsPerUnit > 0)) return {1, 1};
    return s->size / s->pixelsPerUnit;
}

void SpriteRenderer::Draw(Painter& painter, const Camera& camera) {
    Vector2 ws = worldSize();
    float hw = ws.x * 0.5f, hh = ws.y * 0.5f;
    // World y is up, screen y is down: the sprite's top edge is at +y.
    Vector3 tl = camera.WorldToScreenPoint(transform()->TransformPoint({-hw, hh, 0}));
    Vector3 tr = camera.WorldToScreenPoint(transform()->TransformPoint({hw, hh, 0}));
    Vector3 bl = camera.WorldToScreenPoint(transform()->TransformPoint({-hw, -hh, 0}));
    Vector3 br = camera.WorldToScreenPoint(transform()->TransformPoint({hw, -hh, 0}));
    float nearZ = camera.nearClipPlane;
    // One corner nearer than the near plane drops the whole sprite, as nothing here clips it.
    if (tl.z < nearZ || tr.z < nearZ || bl.z < nearZ || br.z < nearZ) return;
    Vector2 a{tl.x, tl.y}, b{tr.x, tr.y}, c{bl.x, bl.y};
    if (flipX) {
        std::swap(a, b);
        c = {br.x, br.y};
    }
    if (flipY) {
        // Flipping vertically needs the bottom corner under `b`, which depends on whether x was
        // already flipped.
        Vector2 d = flipX ? Vector2{bl.x, bl.y} : Vector2{br.x, br.y};
        a = std::exchange(c, a);
        b = d;
    }
    const SpriteLibrary::Sprite* s = SpriteLibrary::Find(sprite);
    Vector2 px = s ? s->size : Vector2{100, 100};
    Box box{0, 0, px.x, px.y};
    Color tint = color * ResolveColor("_Color", Color::white());
    Painter::Scope scope(painter);
    painter.Concat(Affine2::MapBox(box, a, b, c));
    SpriteLibrary::Draw(sprite, painter, box, tint);
}

} // namespace engine
