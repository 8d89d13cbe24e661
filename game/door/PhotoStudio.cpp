/*
 * Creates the photo image on demand and moves whole object trees to a render layer.
 */
#include "game/door/PhotoStudio.h"

#include "engine/render/RenderTarget.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

PhotoStudio::PhotoStudio() = default;
// Defined here because unique_ptr needs the complete RenderTarget to delete it, and the header
// only declares that type.
PhotoStudio::~PhotoStudio() = default;

engine::RenderTarget* PhotoStudio::photo() {
    if (!photo_) photo_ = std::make_unique<engine::RenderTarget>(kPhotoWidth, kPhotoHeight);
    return photo_.get();
}

void PhotoStudio::SetLayerRecursively(engine::GameObject* root, int layer) {
    if (!root) return;
    root->layer = layer;
    for (engine::Transform* c : root->transform()->children()) SetLayerRecursively(c->gameObject(), layer);
}
