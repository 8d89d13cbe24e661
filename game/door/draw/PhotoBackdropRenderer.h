#pragma once

#include "engine/render/Renderer.h"

/// The wall behind the look-alike in the ID photo studio: the pale, evenly lit backdrop of an official
/// photo, so the client's face stands out on the card. It fills the whole picture of the camera that sees
/// it (only the photo camera does: it lives on the studio's layer) and is drawn before anything else there.
class PhotoBackdropRenderer : public engine::Renderer {
public:
    static constexpr int kSortingOrder = -50;

    void Draw(engine::Painter& painter, const engine::Camera& camera) override;
};
