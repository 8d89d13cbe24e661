#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace engine {
class Camera;
class GameObject;
class RenderTarget;
} // namespace engine

class People;

/// The corner of the scene, out of the door camera's sight, where the ID photos are taken: a look-alike
/// client standing in front of a camera that draws into the photo image both cards show. The look-alike
/// and the camera are on their own render layer, so neither camera sees the other's world.
class PhotoStudio : public engine::Component {
public:
    static constexpr int kPhotoLayer = 8;
    static constexpr int kPhotoWidth = 240, kPhotoHeight = 300; ///< pixels of the photo image

    PhotoStudio();
    ~PhotoStudio() override;

    engine::Camera* photoCam = nullptr;
    People* dummy = nullptr;

    /// The image the photo camera draws into; created on first use and kept for the studio's life.
    engine::RenderTarget* photo();

    /// Moves `root` and everything below it to `layer`.
    static void SetLayerRecursively(engine::GameObject* root, int layer);

private:
    std::unique_ptr<engine::RenderTarget> photo_;
};
