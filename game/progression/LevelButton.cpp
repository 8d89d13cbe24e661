/*
 * Paints one level button as either locked or open. A level record or a pair of saved keys decides
 * which, and both routes end in the same two helpers. ShowOpen writes again every part that
 * ShowLocked changes, so one button can go from locked to open and back.
 */
#include "game/progression/LevelButton.h"

#include "game/save/SaveManager.h"
#include "game/shift/Level.h"
#include "game/widgets/StarSystem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void LevelButton::ShowLocked() {
    if (txt) txt->text.clear();
    if (stars) stars->SetActive(false);
    if (btn) btn->interactable = false;
    // A closed level reads as greyed out, not only as a lock on a live button.
    if (auto* face = gameObject()->GetComponent<engine::Image>()) face->color = {0.5f, 0.45f, 0.6f, 1.f};
    if (imgLock) imgLock->gameObject()->SetActive(true);
}

void LevelButton::ShowOpen(int number, int best) {
    if (txt) txt->text = std::to_string(number);
    if (starSystem) starSystem->SetStars(best);
    if (stars) stars->SetActive(true);
    if (btn) btn->interactable = true;
    if (auto* face = gameObject()->GetComponent<engine::Image>()) face->color = engine::Color::white();
    if (imgLock) imgLock->gameObject()->SetActive(false);
}

void LevelButton::Set(const Level& level) {
    if (level.isLocked)
        ShowLocked();
    else
        ShowOpen(level.levelNo, level.bestScore);
}

void LevelButton::SetByIndex(int level) {
    const int locked = SaveManager::LoadIndexLocked(level);
    // List indexes start at 0 and labels at 1, so an open index 4 shows the number 5.
    if (locked == 2 || locked == 0)
        ShowLocked();
    else if (locked == 1)
        ShowOpen(level + 1, SaveManager::LoadIndexBestScore(level));
}
