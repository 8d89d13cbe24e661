#pragma once

namespace engine {
class Painter;
class RenderTargetPainters;
class Scene;
} // namespace engine

/// Draws one frame of a scene: every camera's picture (render targets first, then the screen), the UI
/// canvases on top, and last the door camera's fade over everything. The window, the headless screenshots
/// and the render tests all draw through here, so what a test sees is what a player sees.
///
/// `overlayStep` is the game time the fade moves on by while it is drawn: the frame's time for the frame
/// shown to the player, 0 for an extra picture of the same frame (a screenshot).
void DrawFrame(const engine::Scene& scene, engine::Painter& screen, engine::RenderTargetPainters* targets,
               float overlayStep = 0);
