#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace engine {
class Image;
class Material;
} // namespace engine

/// Draws a UI image with a shared material's texture ("_MainTex", as the sprite) and colour
/// ("_MainColor"), so that every picture of the bouncer changes with one material.
class MaterialImage : public engine::Component {
public:
    std::shared_ptr<engine::Material> material;
    engine::Image* image = nullptr;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnEnable() override { LateUpdate(); }
};
