#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"

#include <string>

namespace engine {

/// A flat picture in the world: the named sprite of `SpriteLibrary`, lying in its object's local x-y
/// plane, centred on the object, facing the camera along z. Perspective shrinks it with distance.
class SpriteRenderer : public Renderer {
public:
    std::string sprite;           ///< a `SpriteLibrary` name; "" draws a plain box in `color`
    Color color = Color::white(); ///< tint; multiplied by the material's or block's "_Color" when set
    bool flipX = false;
    bool flipY = false;
    /// World size before the transform's scale; zero means the sprite's own (its pixels over its pixels
    /// per unit), one unit square for a sprite that is not in the library.
    Vector2 size{0, 0};

    /// The size in world units before scaling.
    Vector2 worldSize() const;
    void Draw(Painter& painter, const Camera& camera) override;
};

} // namespace engine
