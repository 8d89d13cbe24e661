/*
 * Switches on the home screens of an already built main scene by finding their objects by path.
 * Open maps a name to one of the two openers and, for the shop or the look window, adds one more
 * step on top of the home screen. The openers check that their objects exist before switching
 * anything, so a false result leaves the scene as it was.
 */
#include "scenes/HomeScreens.h"

#include "game/home/RoomDecorations.h"
#include "game/home/TutorialHome.h"
#include "game/save/SaveKeys.h"
#include "game/save/SaveManager.h"
#include "game/ui/UIManager.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

bool HomeScreens::OpenHome(engine::Scene& scene) {
    engine::GameObject* home = scene.Find("MainCanvas/Home");
    engine::GameObject* look = scene.Find("MainCanvas/LookScreen");
    if (!home || !look) return false;
    UIManager* ui = UIManager::Instance();
    if (ui) ui->HideGameplay();
    look->SetActive(true);
    home->SetActive(true);
    // The tutorial shows only when the door tutorial's save key exists and the home tutorial has
    // not been played.
    if (ui && ui->tutorialHomeCanvas && SaveManager::HasKey(SaveKeys::tutorial) &&
        !TutorialHome::wasTutorialPlayed)
        ui->tutorialHomeCanvas->SetActive(true);
    return true;
}

bool HomeScreens::OpenGenderChoice(engine::Scene& scene) {
    engine::GameObject* look = scene.Find("MainCanvas/LookScreen");
    engine::GameObject* choice = scene.Find("MainCanvas/LookScreen/GenderSelection");
    if (!look || !choice) return false;
    look->SetActive(true);
    choice->SetActive(true);
    return true;
}

bool HomeScreens::Open(engine::Scene& scene, const std::string& which) {
    if (which == "gender") return OpenGenderChoice(scene);
    if (which != "home" && which != "shop" && which != "look") return false;
    if (!OpenHome(scene)) return false;
    // Without a RoomDecorations instance the room still opens and the result is still true.
    if (which == "shop" && RoomDecorations::instance) RoomDecorations::instance->ShowWindow();
    if (which == "look")
        if (UIManager* ui = UIManager::Instance()) ui->OpenLookView();
    return true;
}
