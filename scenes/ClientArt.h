#pragma once

namespace engine {
class GameObject;
class Scene;
} // namespace engine

class ClientFigureRenderer;

/// Gives every client of a built scene its figure renderer: the pool, the ID photo's look-alike, the
/// dancers and the bonus level's clients (any object with a `People`, active or not). Clients the pool
/// grows later get one too: the `GameController`'s client builder is wrapped so that each client it
/// builds is dressed for the screen. Calling it again adds nothing twice.
void AttachClientArt(engine::Scene& scene);

/// Adds the figure renderer to one client object unless it has one; returns the renderer.
ClientFigureRenderer* AttachClientFigure(engine::GameObject& client);
