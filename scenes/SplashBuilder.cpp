/*
 * Puts up the splash as a backdrop with an animated layer over it that holds the title and the
 * loading label, then hands the splash object to the home tutorial.
 */
#include "scenes/SplashBuilder.h"

#include "game/home/TutorialHome.h"
#include "game/ui/UIManager.h"
#include "scenes/detail/UiControllers.h"
#include "scenes/detail/UiBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"

// The UIManager and its tutorialHomeCanvas must already be set when this runs: without them the
// splash is still built, but the tutorial is not given the object it waits for.
void BuildSplash(engine::Scene& scene, engine::GameObject* canvas) {
    scenes_detail::UiBuilder ui(scene);
    engine::GameObject* splash = ui.Stretch("Splash", canvas);
    // The splash takes every finger while it is up.
    ui.Image(ui.Stretch("Backdrop", splash), "splash_backdrop");
    engine::GameObject* anim = ui.Stretch("Animation", splash);
    engine::GameObject* title = ui.Box("Title", anim, {0.5f, 0.f}, {960.f, 200.f}, {0.f, 966.f});
    ui.Text(title, "VELVET ROPE", 96, engine::Text::Alignment::MiddleCenter, engine::Color::Hex(0xff6fb8),
            true);
    ui.Label(ui.Box("Loading", anim, {0.5f, 1.f}, {900.f, 80.f}, {0.f, -160.f}), "Loading...", 44,
             engine::Text::Alignment::MiddleCenter, engine::Color::Hex(0xd9ccff));
    anim->AddComponent<engine::Animator>(scenes_detail::SplashController());
    // The home tutorial, built before the splash, waits for it to go.
    if (UIManager* uim = UIManager::Instance(); uim && uim->tutorialHomeCanvas)
        if (auto* tutorial = uim->tutorialHomeCanvas->GetComponent<TutorialHome>())
            tutorial->splashScreenCanvas = splash;
}
