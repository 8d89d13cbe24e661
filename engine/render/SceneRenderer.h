#pragma once

#include <vector>

namespace engine {

class Camera;
class Painter;
class Renderer;
class RenderTargetPainters;
class Scene;

/// Draws a scene's renderers through its cameras.
class SceneRenderer {
public:
    /// The renderers `camera` draws, in drawing order: active and enabled, seen by the camera
    /// (`Renderer::IsVisibleFrom`), by increasing `sortingOrder`, farther ones first within an order, and
    /// in scene order when both tie.
    static std::vector<Renderer*> VisibleRenderers(const Scene& scene, const Camera& camera);
    /// Draws what `camera` sees into `painter` (without clearing). Each renderer draws inside its own
    /// painter scope, tagged with its object's name; the backdrop ends (`Painter::EndBackdrop`) before
    /// the first renderer of order 0 or more.
    static void DrawCamera(const Scene& scene, const Camera& camera, Painter& painter);
    /// Every active, enabled camera in increasing depth: first those with a target (through `targets`;
    /// skipped when it is null), so that the screen sees this frame's pictures, then the screen cameras
    /// into `screen`.
    static void DrawScene(const Scene& scene, Painter& screen, RenderTargetPainters* targets);
    /// Only the cameras with a target: what a run without a screen still needs each frame, so that the
    /// pictures those cameras take (the ID card's photo) exist when something reads them.
    static void DrawTargets(const Scene& scene, RenderTargetPainters& targets);
};

} // namespace engine
