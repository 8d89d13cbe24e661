#pragma once

#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Camera;
class Painter;

/// Something a camera draws. It paints with a shared `Material` and its own `MaterialPropertyBlock`: the
/// block's values win over the material's defaults, so one material serves every client and each client's
/// look lives in its block alone. Subclasses implement `Draw`; the scene renderer calls it for every active,
/// enabled renderer a camera sees, in `sortingOrder`, farther ones first within the same order.
class Renderer : public Component {
public:
    std::shared_ptr<Material> sharedMaterial; ///< shared: changing it changes every renderer using it
    /// Higher draws later, over lower ones; a camera's renderers below 0 are its backdrop (see
    /// `Painter::EndBackdrop`), which a window repaints only when it changes.
    int sortingOrder = 0;

    /// Copies `block` into this renderer (later changes to `block` do not reach it). An empty block
    /// removes the renderer's values, as if none had been set.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    /// Copies this renderer's values into `dest`, replacing what it held (empty when none were set).
    void GetPropertyBlock(MaterialPropertyBlock& dest) const { dest = block_; }
    bool HasPropertyBlock() const { return !block_.IsEmpty(); }
    /// The renderer's own values without a copy, for drawing code.
    const MaterialPropertyBlock& propertyBlock() const { return block_; }

    // The value a drawer should use: the block's, else the material's, else `fallback`.
    Color ResolveColor(std::string_view name, Color fallback = Color::clear()) const;
    float ResolveFloat(std::string_view name, float fallback = 0) const;
    Vector4 ResolveVector(std::string_view name, Vector4 fallback = {}) const;
    std::string ResolveTexture(std::string_view name, std::string_view fallback = {}) const;

    /// Whether `camera` should draw this renderer at all. By default: its object's layer is in the camera's
    /// culling mask and it lies in front of the near plane.
    virtual bool IsVisibleFrom(const Camera& camera) const;
    /// Paints the renderer in the camera's screen space (reference pixels of its target). The base draws
    /// nothing.
    virtual void Draw(Painter& painter, const Camera& camera);

private:
    MaterialPropertyBlock block_;
};

} // namespace engine
