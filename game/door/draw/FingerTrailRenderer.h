#pragma once

#include "engine/render/Renderer.h"

class FingerTrail;

/// Draws the finger's streak across the door: a ribbon through the trail's samples that narrows and fades
/// with their age, in the trail's start colour (which the door input sets from its gradient as the drag
/// leans towards a refusal or an admission), over a soft glow of the same colour, with a bright tip at the
/// finger. It sits on the trail's object and draws over the hands.
class FingerTrailRenderer : public engine::Renderer {
public:
    static constexpr int kSortingOrder = 60;

    FingerTrail* trail = nullptr;

    void Draw(engine::Painter& painter, const engine::Camera& camera) override;
};
