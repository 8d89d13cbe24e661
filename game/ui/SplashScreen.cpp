#include "game/ui/SplashScreen.h"

#include "game/progression/LevelSelection.h"
#include "game/save/SaveManager.h"
#include "game/ui/ConsentHooks.h"
#include "game/ui/FirstRun.h"
#include "game/ui/UIManager.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace {
void SetFade(bool on) {
    if (UIManager* ui = UIManager::Instance()) ui->SetFade(on);
}

void HideSplash(engine::Animator& animator) {
    if (engine::Transform* parent = animator.gameObject()->transform()->parent())
        parent->gameObject()->SetActive(false);
}
} // namespace

bool SplashScreen::GenderChosen() {
    if (SaveManager::HasKey("UnlockedGender0") || SaveManager::HasKey("UnlockedGender1")) return true;
    // A scene without the gender choice (tagged "GenderChoice") has nothing to ask: the bouncer keeps his
    // default look and the launch goes on as any other.
    engine::Scene* scene = engine::Scene::active();
    return !scene || !scene->FindWithTag("GenderChoice");
}

void SplashScreen::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    if (FirstRun::Next() == FirstRun::Step::genderChoice) SetFade(true);
}

void SplashScreen::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    timer += engine::Time::deltaTime;
    if (timer > 0.2f && counter == 0) {
        engine::Scene* scene = engine::Scene::active();
        engine::GameObject* holder = scene ? scene->FindWithTag("LevelSelection") : nullptr;
        levelSelection = holder ? holder->GetComponent<LevelSelection>() : nullptr;
        if (levelSelection) levelSelection->Initialize();
        counter += 1;
    }
}

void SplashScreen::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (FirstRun::Next() == FirstRun::Step::genderChoice) {
        // The gender choice is on screen under the splash; choosing opens the home screen.
        SetFade(false);
        HideSplash(animator);
        return;
    }
    engine::Scene* scene = engine::Scene::active();
    engine::GameObject* holder = scene ? scene->FindWithTag("UIManager") : nullptr;
    uiManager = holder ? holder->GetComponent<UIManager>() : nullptr;
    // A player of a consent country who declined something is asked again at every launch.
    const std::string country = ConsentHooks::CountryName();
    if ((country.empty() || ConsentHooks::InConsentList(country)) &&
        (SaveManager::LoadKey("Analytics") == 1 || SaveManager::LoadKey("Advertising") == 1))
        SaveManager::SaveKey("GDPRConsent", 0);
    ConsentHooks::loadConsentWindow.Invoke();
    if (uiManager) uiManager->ShowMain();
    HideSplash(animator);
}
