/*
 * Builds the start-up scene: a canvas with the backdrop and the animated logo, and a separate
 * loader object. The logo carries both its Animator and LogoLoadScene, which is given the whole
 * canvas. SceneLoad sits outside that canvas, so removing the canvas leaves the loader standing.
 */
#include "scenes/LogoSceneBuilder.h"

#include "game/ui/LogoLoadScene.h"
#include "game/ui/SceneLoad.h"
#include "game/ui/draw/GameSprites.h"
#include "scenes/detail/UiControllers.h"
#include "scenes/detail/UiBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void BuildLogoScene(engine::Scene& scene) {
    // Comes first so that the sprite names used below are registered before any image asks for
    // them.
    GameSprites::RegisterAll();
    // Held until the function returns, so everything below is created while the scene's build
    // scope is open.
    auto scope = scene.Build();
    scenes_detail::UiBuilder ui(scene);

    engine::GameObject* canvas = scene.CreateObject("LogoCanvas");
    canvas->AddComponent<engine::Canvas>();
    engine::RectTransform::Of(canvas)->StretchToParent();
    ui.Image(ui.Stretch("Backdrop", canvas), "logo_backdrop");

    engine::GameObject* logo = ui.Box("Logo", canvas, {0.5f, 0.5f}, {900.f, 1000.f}, {0.f, -120.f});
    ui.Image(ui.Box("Mark", logo, {0.5f, 0.f}, {600.f, 600.f}), "logo_mark");
    // The game's name is a proper name: it reads the same in every language.
    ui.Text(ui.Box("Title", logo, {0.5f, 0.f}, {900.f, 140.f}, {0.f, 620.f}), "VELVET ROPE", 112,
            engine::Text::Alignment::MiddleCenter, engine::Color::Hex(0xfff1c9), true);
    ui.Label(ui.Box("Tagline", logo, {0.5f, 0.f}, {900.f, 80.f}, {0.f, 770.f}), "The door is yours tonight",
             44, engine::Text::Alignment::MiddleCenter, engine::Color::Hex(0xff9ccf));
    logo->AddComponent<engine::Animator>(scenes_detail::LogoController());
    logo->AddComponent<LogoLoadScene>()->game = canvas;

    auto* load = scene.CreateObject("SceneLoad")->AddComponent<SceneLoad>();
    // Puts the logo canvas on the loader's list of objects to destroy.
    load->destroyOnLoad.push_back(canvas);
}
