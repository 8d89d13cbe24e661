#pragma once

namespace engine {
class GameObject;
class Scene;
} // namespace engine

/// Builds the main scene's splash on `canvas`: the club's front with the game's name, whose animation
/// builds the level list 0.2 s in and opens the home screen (or leaves the gender choice) at its end.
///
/// Layout: "Splash" (0 Backdrop, 1 Animation (0 Title, 1 Loading)).
void BuildSplash(engine::Scene& scene, engine::GameObject* canvas);
