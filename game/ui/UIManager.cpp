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
}

void UIManager::OnClickRequirements() {
    if (engine::Animator* arms = CurrentArms()) arms->SetBool("Clipboard", true);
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
