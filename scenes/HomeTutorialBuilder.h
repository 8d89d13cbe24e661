#pragma once

namespace engine {
class Scene;
}

struct HomeScreenRefs;

/// Builds the home tutorial as "MainCanvas/Home/TutorialHome" (child 4 of the home screen, inactive until
/// the screen flow activates it): 0 Bubble (0 Page 1, 1 Page 2), 1 Hand, pointing at the shop button, which
/// ends the tutorial. `UIManager.tutorialHomeCanvas` is set to it.
void BuildHomeTutorial(engine::Scene& scene, const HomeScreenRefs& home);
