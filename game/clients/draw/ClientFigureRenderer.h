#pragma once

#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <vector>

namespace engine {
class Animator;
class GameObject;
class Transform;
} // namespace engine

class ClientPartRenderer;
class BlobShadowFollower;

/// Draws a whole client, on the client's root object. Each visible body is drawn from its piece renderers
/// (which draw nothing themselves): which pieces show (`enabled`) and their property values ("_MainColor",
/// "_SkinColor", "_Offsets_A/B", "_Drunk", ...) are exactly what the face and garment blocks set. The
/// layers go in one fixed order — hair behind, body, shoes, trousers or shorts, shirt, sweater, dress,
/// blazer, the weapon, the arms with their sleeves, head and face, glasses, hair, hat, then the drunk and
/// fight effects — and being one renderer, one client's pieces never interleave with another's.
///
/// Perspective: the body's feet are projected through the camera and the figure is scaled by the
/// camera's pixels per metre at that depth, so farther clients come out smaller (and, sorted by depth,
/// are drawn first). Motion comes from the body's animator state (idle sway, the ID hand-over, cheer,
/// slump, fight, dance, the expression hop) and from how far the object moved since the last frame
/// (the walk cycle).
class ClientFigureRenderer : public engine::Renderer {
public:
    void Draw(engine::Painter& painter, const engine::Camera& camera) override;

private:
    /// What the renderer remembers of a body between frames, to animate it smoothly.
    struct Motion {
        int frame = -1;
        double lastTime = 0;
        engine::Vector3 last;
        bool hasLast = false;
        float phase = 0, walk = 0;
        float sway = 0, armRaise = 0, cheer = 0, slump = 0, fight = 0, dance = 0;
        float shownSway = 0; ///< the sway drawn, which moves on at its own rate
        long swayTick = -1;  ///< when it last did
    };
    struct BodyParts {
        engine::GameObject* object = nullptr; ///< the body's own object (Female, Male, Edgy, Hobo)
        engine::Animator* anim = nullptr;
        ClientPartRenderer* main = nullptr; ///< the body renderer (or the homeless body)
        std::vector<ClientPartRenderer*> pieces;
        int shortsBase = 0; ///< the style of the first shorts in the bottoms list
        Motion motion;
    };

    void Collect();
    void DrawBody(engine::Painter& painter, const engine::Camera& camera, BodyParts& body, bool effects);

    bool collected_ = false;
    std::vector<BodyParts> bodies_;
    ClientPartRenderer* fumes_ = nullptr;
    ClientPartRenderer* dust_ = nullptr;
    BlobShadowFollower* shadow_ = nullptr;
    uint32_t seed_ = 0;
};
