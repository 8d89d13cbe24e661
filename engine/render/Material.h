#pragma once

#include "engine/render/MaterialPropertyBlock.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// A look shared by many renderers: the name of the shader (the drawing routine that paints it) and the
/// default value of each named property. Renderers hold it by `shared_ptr`, so changing a material changes
/// every renderer that uses it; per-renderer differences belong in a `MaterialPropertyBlock` instead.
class Material {
public:
    Material() = default;
    Material(std::string name_, std::string shader_) : name(std::move(name_)), shader(std::move(shader_)) {}

    /// A new shared material.
    static std::shared_ptr<Material> Create(std::string name, std::string shader = "Default") {
        return std::make_shared<Material>(std::move(name), std::move(shader));
    }

    std::string name;
    std::string shader = "Default";

    void SetColor(std::string_view property, Color value) { values_.SetColor(property, value); }
    void SetFloat(std::string_view property, float value) { values_.SetFloat(property, value); }
    void SetVector(std::string_view property, Vector4 value) { values_.SetVector(property, value); }
    void SetTexture(std::string_view property, std::string_view texture) {
        values_.SetTexture(property, texture);
    }

    Color GetColor(std::string_view property, Color fallback = Color::clear()) const {
        return values_.GetColor(property, fallback);
    }
    float GetFloat(std::string_view property, float fallback = 0) const {
        return values_.GetFloat(property, fallback);
    }
    Vector4 GetVector(std::string_view property, Vector4 fallback = {}) const {
        return values_.GetVector(property, fallback);
    }
    std::string GetTexture(std::string_view property, std::string_view fallback = {}) const {
        return values_.GetTexture(property, fallback);
    }
    bool HasProperty(std::string_view property) const { return values_.HasProperty(property); }

    /// Every default value, as one block.
    const MaterialPropertyBlock& properties() const { return values_; }

private:
    MaterialPropertyBlock values_;
};

} // namespace engine
