/*
 * Drives the settings window: it turns saved keys into switch positions, and switch changes into
 * saved keys and live effects. `Load` binds the switches once, after which the `On...` handlers
 * read each switch's state and store it. Settings and credits share one canvas, title and close
 * button, so moving between them swaps the holders, the title and the close action together.
 */
#include "game/ui/SettingsWindow.h"

#include "game/door/CameraVibration.h"
#include "game/save/SaveManager.h"
#include "game/services/ConsentQuestion.h"
#include "game/services/GDPRWindow.h"
#include "game/ui/Language.h"
#include "game/widgets/ToggleControl.h"

#include "engine/audio/AudioSource.h"
#include "engine/locale/Localization.h"
#include "engine/platform/Log.h"
#include "engine/platform/SystemBrowser.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIView.h"

namespace {
/// The music plays from the main camera's audio source.
engine::AudioSource* Music() {
    // Looked up afresh on each call, so no pointer outlives a scene change; null when the scene,
    // the tagged camera or its audio source is missing.
    engine::Scene* scene = engine::Scene::active();
    engine::GameObject* camera = scene ? scene->FindWithTag("MainCamera") : nullptr;
    return camera ? camera->GetComponent<engine::AudioSource>() : nullptr;
}
} // namespace

void SettingsWindow::Awake() {
    Load();
}

void SettingsWindow::Load() {
    // `Load` can run again after `Awake`; the flag keeps the handlers from being assigned twice.
    if (!bound_) {
        if (tgMusic) tgMusic->Assign([this] { OnMusic(); });
        if (tgSFX) tgSFX->Assign([this] { OnSFX(); });
        if (tgVibra) tgVibra->Assign([this] { OnVibra(); });
        bound_ = true;
    }
    // A switch already showing off stays so: loading again must not turn a setting back on.
    if (SaveManager::LoadKey(keyMusic) == 1 && tgMusic && tgMusic->isOn) tgMusic->Switch();
    if (SaveManager::LoadKey(keySFX) == 1 && tgSFX && tgSFX->isOn) tgSFX->Switch();
    if (SaveManager::LoadKey(keyvibra) == 1 && tgVibra && tgVibra->isOn) tgVibra->Switch();
    ShowLanguage();
}

// Old listeners go first, so one click runs one action. Without that, closing the credits would
// also run the `HideSettings` left from opening the settings.
void SettingsWindow::SetClose(void (SettingsWindow::*action)()) {
    if (!btnClose) return;
    btnClose->onClick.RemoveAllListeners();
    btnClose->onClick.AddListener([this, action] { (this->*action)(); });
}

void SettingsWindow::OpenSettings() {
    if (settingsCanvas) settingsCanvas->SetActive(true);
    if (settingsHolder) settingsHolder->SetActive(true);
    if (creditsHolder) creditsHolder->SetActive(false);
    SetClose(&SettingsWindow::HideSettings);
    if (title) title->text = engine::Localization::Get("SETTINGS");
    // Only a player who is asked for consent has privacy settings to change.
    const bool privacy = ConsentQuestion::ForDetectedCountry() == ConsentQuestion::Verdict::ask;
    if (privacyPolicy) privacyPolicy->SetActive(privacy);
    // Any verdict other than `ask` hides the privacy button and moves this one to x = 0.
    if (creditsButton) creditsButton->anchoredPosition.x = privacy ? creditsButtonX : 0.f;
    ShowLanguage();
    if (view) view->Show();
}

void SettingsWindow::HideSettings() {
    // With a view, this only starts the hiding and the canvas stays active for the animation;
    // without one, nothing would end it, so the canvas is closed directly.
    if (view)
        view->Hide();
    else
        CloseSettings();
}

void SettingsWindow::CloseSettings() {
    if (settingsCanvas) settingsCanvas->SetActive(false);
}

void SettingsWindow::OpenCredits() {
    if (creditsHolder) creditsHolder->SetActive(true);
    if (settingsHolder) settingsHolder->SetActive(false);
    // Sets the scroll position on every opening, so the credits don't resume where they were left.
    if (creditsScroll) creditsScroll->SetVerticalNormalizedPosition(1);
    SetClose(&SettingsWindow::CloseCredits);
    if (title) title->text = engine::Localization::Get("CREDITS");
}

void SettingsWindow::CloseCredits() {
    if (creditsHolder) creditsHolder->SetActive(false);
    if (settingsHolder) settingsHolder->SetActive(true);
    SetClose(&SettingsWindow::HideSettings);
    if (title) title->text = engine::Localization::Get("SETTINGS");
}

void SettingsWindow::PrivacyPolicy(bool turnOn) {
    if (settingsCanvas) settingsCanvas->SetActive(false);
    if (consentWindow) consentWindow->Privacy(turnOn, true);
}

void SettingsWindow::GoToMedia(Social social) {
    // The enum value doubles as the index into `publisher.pages`: `Youtube` reads entry 3. Values
    // not listed in the switch fall back to `Kavo`, entry 2, so the index stays between 0 and 4.
    size_t index = static_cast<size_t>(Social::Kavo);
    switch (social) {
    case Social::Facebook:
    case Social::Twitter:
    case Social::Youtube:
    case Social::Instagram:
        index = static_cast<size_t>(social);
        break;
    default:
        break;
    }
    const std::string& url = publisher.pages[index];
    if (url.empty()) {
        engine::Log::Info("GoToMedia: no address is configured for this page");
        return;
    }
    engine::SystemBrowser::OpenURL(url);
}

void SettingsWindow::OnMusic() {
    engine::AudioSource* music = Music();
    // A missing switch counts as off. The setting is saved even when no audio source is found.
    if (tgMusic && tgMusic->isOn) {
        if (music) music->UnPause();
        SaveManager::SaveKey(keyMusic, 0);
    } else {
        if (music) music->Pause();
        SaveManager::SaveKey(keyMusic, 1);
    }
}

void SettingsWindow::OnSFX() {
    // The static flag is updated together with the saved key, so code can read the current choice
    // without a settings window.
    isSFXON = tgSFX && tgSFX->isOn;
    SaveManager::SaveKey(keySFX, isSFXON ? 0 : 1);
}

void SettingsWindow::OnVibra() {
    const bool on = tgVibra && tgVibra->isOn;
    SaveManager::SaveKey(keyvibra, on ? 0 : 1);
    CameraVibration::TurnVibrations(on);
}

void SettingsWindow::SetLanguage(const std::string& code) {
    if (code != "en" && code != "es") return;
    // Saved before the tables are loaded: if loading throws, the key holds the new code while the
    // texts on screen stay as they are.
    SaveManager::SaveStringKey(keyLanguage, code);
    if (!localeFolder.empty() && engine::Localization::language() != code) {
        try {
            engine::Localization::Start(localeFolder, code);
        } catch (const std::exception& e) {
            // The tables were good at start-up; a file changed since then keeps the language in use.
            engine::Log::Error(std::string("language: ") + e.what());
            return;
        }
    }
    // Comes after the tables are switched, so listeners that look up their text get the new
    // language.
    Language::changed.Invoke();
    // The title holds text already looked up, so it is fetched again, with the visible holder
    // deciding which key applies.
    if (title)
        title->text = engine::Localization::Get(settingsHolder && !settingsHolder->activeSelf() ? "CREDITS"
                                                                                                : "SETTINGS");
    ShowLanguage();
}

void SettingsWindow::ShowLanguage() {
    // Any language in use other than "es" marks the English button.
    const bool spanish = engine::Localization::language() == "es";
    auto mark = [](engine::Button* b, bool selected) {
        if (!b) return;
        if (auto* img = b->gameObject()->GetComponent<engine::Image>())
            img->sprite = selected ? "settings_choice_on" : "settings_choice_off";
    };
    mark(btnEnglish, !spanish);
    mark(btnSpanish, spanish);
}
