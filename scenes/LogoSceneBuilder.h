#pragma once

namespace engine {
class Scene;
}

/// Builds the logo scene (build index 0): the logo over the night sky, `LogoLoadScene` on the logo's
/// animation and `SceneLoad`, which builds the main scene in the background and switches to it when the
/// logo has finished.
///
/// Layout: "LogoCanvas" (0 Backdrop, 1 Logo (0 Mark, 1 Title, 2 Tagline)), "SceneLoad".
void BuildLogoScene(engine::Scene& scene);
