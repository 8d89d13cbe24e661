/*
 * Builds the rules window as an inactive object under the canvas and hands its parts to one
 * RulesWindow component. The texts start empty and are reachable through that component's fields;
 * they stack downwards from y 160 to y 510, above a close button at 870. Pressing the button calls
 * Close on the component, which has been given the gameplay object through GameplayCanvas.
 */
#include "scenes/RulesWindowBuilder.h"

#include "game/ui/Language.h"

#include "game/ui/RulesWindow.h"
#include "scenes/detail/UiBuilder.h"

#include "engine/locale/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

using engine::GameObject;

RulesWindow* BuildRulesWindow(scenes_detail::UiBuilder& ui, GameObject* canvas, GameObject* gameplay) {
    GameObject* rulesObject = ui.Stretch("RulesWindow", canvas, false);
    auto* rules = rulesObject->AddComponent<RulesWindow>();
    // The panel leaves the lower part of the view open: the bouncer holds up the rule board there.
    ui.Image(ui.Box("Panel", rulesObject, {0.5f, 0.f}, {1080.f, 1060.f}), "", {0.05f, 0.03f, 0.08f, 0.8f});
    rules->txtLevelDay = ui.Text(ui.Box("LevelDay", rulesObject, {0.5f, 0.f}, {800.f, 90.f}, {0.f, 160.f}),
                                 "", 72, engine::Text::Alignment::MiddleCenter);
    rules->txtLevelTime = ui.Text(ui.Box("LevelTime", rulesObject, {0.5f, 0.f}, {800.f, 70.f}, {0.f, 250.f}),
                                  "", 52, engine::Text::Alignment::MiddleCenter);
    rules->txtStatus =
        ui.Text(ui.Box("Status", rulesObject, {0.5f, 0.f}, {800.f, 60.f}, {0.f, 330.f}), "", 44);
    rules->txtReq = ui.Text(ui.Box("Rules", rulesObject, {0.5f, 0.f}, {800.f, 60.f}, {0.f, 390.f}), "", 40);
    rules->txtBonusLevel =
        ui.Text(ui.Box("BonusText", rulesObject, {0.5f, 0.f}, {800.f, 60.f}, {0.f, 450.f}), "", 40);
    // The "Label" child looked up further down comes from this caption argument, so the button
    // must keep a caption as long as that lookup stands.
    engine::Button* close =
        ui.Button(ui.Box("BtnClose", rulesObject, {0.5f, 0.f}, {520.f, 150.f}, {0.f, 870.f}), "button_play",
                  engine::Localization::Get("GOT IT!"));
    close->onClick.AddListener([rules] { rules->Close(); });
    // The label follows the language the player picks in the settings.
    auto* closeLabel =
        close->gameObject()->transform()->Find("Label")->gameObject()->AddComponent<Language>();
    // The same key as in the caption above; change both together, or the label's words would
    // differ once its Language component sets them.
    closeLabel->id = "GOT IT!";
    closeLabel->sizeChange = false;
    rules->GameplayCanvas = gameplay;
    return rules;
}
