#pragma once

namespace engine {
class Painter;
class RenderTargetPainters;
class Scene;
} // namespace engine

/// Draws one frame of a scene: every camera's picture (render targets first, then the screen), then the
/// UI canvases on top. The window, the headless screenshots and the render tests all draw through here,
/// so what a test sees is what a player sees.
void DrawFrame(const engine::Scene& scene, engine::Painter& screen, engine::RenderTargetPainters* targets);
