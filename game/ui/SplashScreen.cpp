#include "game/ui/SplashScreen.h"

#include "game/progression/LevelSelection.h"
#include "game/save/SaveKeys.h"
#include "game/save/SaveManager.h"
#include "game/services/ConsentQuestion.h"
#include "game/services/GDPRWindow.h"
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
    if (SaveManager::HasKey(SaveKeys::UnlockedGender(0)) || SaveManager::HasKey(SaveKeys::UnlockedGender(1)))
        return true;
    if (SaveManager::WasTutorialPlayed()) return true;
    // A scene without the gender choice (tagged "GenderChoice") has nothing to ask: the bouncer keeps his
    // default look and the launch goes on as any other.
    engine::Scene* scene = engine::Scene::active();
    return !scene || !scene->FindWithTag("GenderChoice");
}

void SplashScreen::StartConsent(GDPRWindow* window) {
    // An unknown country counts as one that needs consent here, though the question itself waits for it.
    const bool mayNeedConsent = ConsentQuestion::ForDetectedCountry() != ConsentQuestion::Verdict::dontAsk;
    const bool declined =
        SaveManager::LoadKey(GDPRWindow::keyAnalytics) == 1 || SaveManager::LoadKey(GDPRWindow::keyAdv) == 1;
    if (mayNeedConsent && declined) SaveManager::SaveKey(GDPRWindow::keyConsent, 0);
    if (window) window->StartLoad();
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
        // The gender choice comes on screen under the splash; choosing goes on with the launch.
        SetFade(false);
        HideSplash(animator);
        genderChoiceNeeded.Invoke();
        return;
    }
    engine::Scene* scene = engine::Scene::active();
    engine::GameObject* holder = scene ? scene->FindWithTag("UIManager") : nullptr;
    uiManager = holder ? holder->GetComponent<UIManager>() : nullptr;
    ContinueLaunch();
    HideSplash(animator);
}

void SplashScreen::ContinueLaunch() {
    // The home screen stays covered until the consent question that starts here is settled.
    UIManager* ui = UIManager::Instance();
    StartConsent(ui ? ui->gdprWindow : nullptr);
    if (ui) ui->ShowMain();
}
