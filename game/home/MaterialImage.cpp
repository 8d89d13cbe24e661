/*
 * Copies the material's texture and colour onto the image late in the frame; an empty texture name
 * or a fully transparent colour leaves the image's own value standing.
 */
#include "game/home/MaterialImage.h"

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

void MaterialImage::Awake() {
    if (!image) image = gameObject()->GetComponent<engine::Image>();
}

void MaterialImage::LateUpdate() {
    if (!material || !image) return;
    const std::string texture = material->GetTexture("_MainTex");
    if (!texture.empty()) image->sprite = texture;
    const engine::Color c = material->GetColor("_MainColor", engine::Color::clear());
    if (c.a > 0) image->color = c;
}
