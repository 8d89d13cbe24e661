/*
 * Switches between the bonus page and the earnings page and pays the extra stars. Show opens the
 * first page and clears extraStarCollected, and Next swaps to the second. OnClickExtraStar passes
 * the request to RewardedVideoHook::show; the payment happens in ExtraStar, which reads bonusStars
 * from the results page, so that page must be filled by then.
 */
#include "game/progression/ScoreWindow.h"

#include "game/progression/EarningsWindow.h"
#include "game/progression/LevelSelection.h"
#include "game/progression/RewardedVideoHook.h"
#include "game/progression/ScoreResultsWindow.h"
#include "game/save/SaveKeys.h"
#include "game/save/SaveManager.h"
#include "game/shift/GameController.h"
#include "game/shift/Level.h"
#include "game/widgets/ParticleBurst.h"

#include "engine/locale/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
constexpr int kConfetti = 25;
}

void ScoreWindow::Show() {
    if (lanscape) {
        GameController* gc = GameController::Instance();
        const LevelSelection* list = LevelSelection::Instance();
        const Level* level = list ? list->GetCurrentLevel() : nullptr;
        // Level times count from 1 and pictures from 0: time 2 takes picture 1. Without a current
        // level the first picture is used, and an index outside the list keeps the present sprite.
        const int t = level ? static_cast<int>(level->levelTime) - 1 : 0;
        if (gc && t >= 0 && t < static_cast<int>(gc->lanscapes.size()))
            lanscape->sprite = gc->lanscapes[static_cast<size_t>(t)];
    }
    gameObject()->SetActive(true);
    extraStarCollected = false;
    if (btnExtra) {
        btnExtra->gameObject()->SetActive(true);
        btnExtra->interactable = true;
    }
    // With no video on offer there is nothing to decline, so the label is a plain "NEXT".
    if (button) button->text = engine::Localization::Get(RewardedVideoHook::show ? "NO, THANKS" : "NEXT");
    if (resultsWindow) resultsWindow->Show();
    if (earningsWindow) earningsWindow->Hide();
    if (particleConfetti)
        for (engine::Transform* t : particleConfetti->children())
            if (auto* burst = t->gameObject()->GetComponent<ParticleBurst>()) burst->Emit(kConfetti);
}

void ScoreWindow::Next() {
    if (resultsWindow) resultsWindow->Hide();
    if (earningsWindow) earningsWindow->Show();
}

void ScoreWindow::Hide() {
    gameObject()->SetActive(false);
}

bool ScoreWindow::IsActive() const {
    return gameObject()->activeSelf();
}

void ScoreWindow::OnClickExtraStar() {
    if (!RewardedVideoHook::show || extraStarCollected) return;
    // Disabled before the request so that a second press does not ask for another video; Show
    // enables it again.
    if (btnExtra) btnExtra->interactable = false;
    RewardedVideoHook::show(RewardedVideoHook::Video::extraStar);
}

void ScoreWindow::ExtraStar() {
    if (btnExtra) btnExtra->gameObject()->SetActive(false);
    if (imgStar) imgStar->gameObject()->SetActive(false);
    // The bonus stars are the shift's: a second report of the same video pays nothing more.
    if (!extraStarCollected && resultsWindow) {
        // Set before the save, because SaveKey raises StarChanged and a handler must already find
        // the stars marked as paid. With 40 saved and 2 bonus stars, 42 is written.
        extraStarCollected = true;
        SaveManager::SaveKey(SaveKeys::starCount,
                             SaveManager::LoadKey(SaveKeys::starCount) + resultsWindow->bonusStars);
    }
    if (button) button->text = engine::Localization::Get("NEXT");
}
