#pragma once

#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

class BackdropRenderer;

/// One brass post of the velvet rope that lines the queue, with the rope sagging from it to the next post
/// down the line. Each post is its own renderer at its own place, so the scene renderer sorts it by depth
/// among the clients: a client farther down the queue is hidden behind a nearer post, a nearer client
/// passes in front. Outside nights only: the inside night has no rope.
class StanchionRenderer : public engine::Renderer {
public:
    const BackdropRenderer* street = nullptr; ///< tells the time of night
    bool hasNext = false;                     ///< a rope runs from this post to `next`
    engine::Vector3 next{};                   ///< the next post's foot, in world space

    static constexpr float kHeight = 0.95f;

    bool IsVisibleFrom(const engine::Camera& camera) const override;
    void Draw(engine::Painter& painter, const engine::Camera& camera) override;
};
