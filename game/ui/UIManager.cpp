#include "game/ui/UIManager.h"
#include "game/save/SaveManager.h"

#include "game/clients/Id.h"
#include "game/door/InputManager.h"
#include "game/progression/DailyQuest.h"
#include "game/progression/LevelSelection.h"
#include "game/shift/Level.h"
#include "game/progression/ScoreWindow.h"
#include "game/ui/Requirements.h"
#include "game/ui/RulesWindow.h"

#include "game/ui/StarPreview.h"
#include "game/progression/JobOffers.h"
#include "game/ui/FadeButton.h"
#include "game/progression/LevelSelection.h"
#include "game/save/SaveManager.h"
#include "game/shift/GameManager.h"
#include "game/shift/Level.h"
#include "game/ui/PhoneViewUI.h"
#include "engine/platform/Log.h"
#include "engine/scene/Transform.h"

#include "engine/anim/Animator.h"
#include "engine/locale/Localization.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

void UIManager::ShowGameplay() {
    if (gameplayCanvas) gameplayCanvas->SetActive(true);
    InputManager::isBonus = false;
    if (InputManager::instance) InputManager::instance->SetEnabled(true);
    if (scoreWindow) scoreWindow->Hide();
    if (starPreview) starPreview->Restart();
}

void UIManager::HideGameplay() {
    if (gameplayCanvas) gameplayCanvas->SetActive(false);
}

void UIManager::ShowGameOver() {
    if (DailyQuest::instance) DailyQuest::instance->ProgressChallenge(DailyChallenges::CompleteLevels);
    if (scoreWindow) scoreWindow->Show();
}

void UIManager::HideIDReq() {
    for (Id* card : {id, idFemale})
        if (card) card->Hide();
    for (Requirements* r : {req, reqFemale})
        if (r) r->Hide();
}

namespace {
engine::Animator* CurrentArms() {
    InputManager* input = InputManager::instance;
    if (!input) return nullptr;
    return SaveManager::IsFemaleBouncer() ? input->bouncerArmsFemale : input->bouncerArms;
}
} // namespace

void UIManager::OnClickID() {
    if (engine::Animator* arms = CurrentArms()) arms->SetBool("Clipboard", false);
    if (btnID) btnID->Select(true);
    if (btnRequirements) btnRequirements->Select(false);
}

void UIManager::OnClickRequirements() {
    if (engine::Animator* arms = CurrentArms()) arms->SetBool("Clipboard", true);
    if (btnID) btnID->Select(false);
    if (btnRequirements) btnRequirements->Select(true);
}

void UIManager::LockRequirements() {
    if (requirementsButton) requirementsButton->interactable = false;
    OnClickID();
}

void UIManager::UnlockRequirements() {
    if (requirementsButton) requirementsButton->interactable = true;
}

void UIManager::InitProgress(int limit) {
    if (progressBar) {
        progressBar->SetValue(0);
        progressBar->SetMaxValue(static_cast<float>(limit));
    }
    if (progressFill && !sliderColors.empty()) progressFill->color = sliderColors[0];
}

void UIManager::SetProgress(int value) {
    if (!progressBar) return;
    progressBar->SetValue(static_cast<float>(value));
    if (!progressFill || sliderColors.size() < 3) return;
    // A bar without a maximum (a shift with nothing to win) stays in the first colour rather than
    // dividing by zero.
    float third =
        progressBar->maxValue() > 0 ? static_cast<float>(value) / (progressBar->maxValue() / 3.f) : 0.f;
    int index = static_cast<int>(std::clamp(third, 0.f, 2.f));
    progressFill->color = sliderColors[static_cast<size_t>(index)];
}

void UIManager::ResetFooter() {
    if (footer) footer->SetActive(true);
}

void UIManager::ChangeFadeColor(engine::Color c) {
    if (fadeImage) fadeImage->color = {c.r, c.g, c.b, 0.f};
}

std::string UIManager::GetTime(int t) {
    switch (t) {
    case 1:
        return "09:00 " + engine::Localization::Get("PM");
    case 2:
        return "12:00 " + engine::Localization::Get("AM");
    case 3:
    case 4:
        return "03:00 " + engine::Localization::Get("AM");
    default:
        return {};
    }
}

void UIManager::SetLevelName(int day, int t) {
    const std::string title = engine::Localization::Get("DAY") + " " + std::to_string(day);
    const std::string clock = GetTime(t);
    if (levelDay) levelDay->text = title;
    if (levelTime) levelTime->text = clock;
    if (levelNumber) {
        const LevelSelection* list = LevelSelection::Instance();
        const Level* current = list ? list->GetCurrentLevel() : nullptr;
        levelNumber->text = current
                                ? engine::Localization::Get("LEVEL") + " " + std::to_string(current->levelNo)
                                : std::string{};
    }
    if (rulesWindow) {
        if (rulesWindow->txtLevelDay) rulesWindow->txtLevelDay->text = title;
        if (rulesWindow->txtLevelTime) rulesWindow->txtLevelTime->text = clock;
    }
}

void UIManager::SetFade(bool on) {
    if (!fade) return;
    // The fade's object sleeps while nothing covers the screen; its animation only runs while it is on.
    fade->gameObject()->SetActive(true);
    fade->SetBool("Fade", on);
}

engine::Routine UIManager::WaitFade(const char* state) {
    if (!fade) co_return;
    co_await engine::WaitUntil([this, state] {
        auto info = fade->GetCurrentAnimatorStateInfo(0);
        return info.IsName(state) && info.normalizedTime >= 1;
    });
}

void UIManager::ShowMain() {
    // Until the home screen exists its play control is pressed at once: the next day's phone.
    if (LevelSelection* selection = LevelSelection::Instance()) selection->SetLastLevelPlayed();
    OpenPhoneView(-1);
}

void UIManager::OpenPhoneView(int day) {
    LevelSelection* selection = LevelSelection::Instance();
    if (day == -1) {
        if (!selection || selection->nextLevel < 1 ||
            selection->nextLevel > static_cast<int>(selection->levelChunkB.size()))
            return;
        level = selection->levelChunkB[static_cast<size_t>(selection->nextLevel - 1)];
        if (!level) return;
        day = level->levelDay;
    }
    d = day - 1;
    if (SaveManager::HasKey(SaveManager::joStarValueKey + std::to_string(d))) {
        SaveManager::LoadJobOffer(level ? level->levelDay - 1 : d);
        ShowNightClubBouncer(false);
        return;
    }
    StartRoutine(WaitPhoneView(day), "UIManager.WaitPhoneView");
}

engine::Routine UIManager::WaitPhoneView(int day) {
    if (fadeImage) fadeImage->raycastTarget = true;
    ChangeFadeColor(engine::Color::white());
    SetFade(true);
    co_await WaitFade("Fade");
    SetFade(false);
    if (bouncerJobOffer) bouncerJobOffer->SetActive(true);
    if (InputManager::instance) InputManager::instance->SetEnabled(true);
    if (phoneView) phoneView->Show(day);
    if (fadeImage) fadeImage->raycastTarget = false;
}

void UIManager::HidePhoneView() {
    StartRoutine(WaitHidePhoneView(), "UIManager.WaitHidePhoneView");
}

engine::Routine UIManager::WaitHidePhoneView() {
    ChangeFadeColor(engine::Color::black());
    SetFade(true);
    co_await WaitFade("Fade");
    if (bouncerJobOffer) bouncerJobOffer->SetActive(false);
    ShowMain();
}

void UIManager::ShowNightClubBouncer(bool tutorial) {
    if (!SaveManager::HasKey(SaveManager::joStarValueKey + std::to_string(d))) {
        engine::Log::Info("Day/3" + std::to_string(d));
        engine::Log::Info("Day/3" + std::to_string(d / 3));
        SaveManager::SaveJobOffer(level ? level->levelDay - 1 : d);
    }
    StartRoutine(WaitBouncer(tutorial), "UIManager.WaitBouncer");
}

engine::Routine UIManager::WaitBouncer(bool tutorial) {
    if (!tutorial) {
        ChangeFadeColor(engine::Color::white());
        SetFade(true);
        co_await WaitFade("Fade");
    }
    if (bouncerJobOffer) bouncerJobOffer->SetActive(false);
    SetFade(false);
    co_await WaitFade("FadeOut");
    // The level flow's Play: the level of the day, its title, the gameplay screen and a fresh shift.
    LevelSelection* selection = LevelSelection::Instance();
    if (!selection || !level || !level->gameManager) co_return;
    for (size_t i = 0; i < selection->levelChunkB.size(); ++i) {
        Level* l = selection->levelChunkB[i];
        if (!l) continue;
        if (l == level) selection->currentLevelIndex = static_cast<int>(i);
        l->gameObject()->SetActive(l == level);
    }
    SetLevelName(level->levelDay, static_cast<int>(level->levelTime));
    ShowGameplay();
    level->gameManager->Restart();
}
