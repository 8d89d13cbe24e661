// The day flow of the level list as the screen flow drives it: minimal versions, enough to play the days
// in order, kept beside the screen flow because they call the screens and the door. The level list's full
// versions (the menu, the bonus level) replace this file.
#include "game/progression/LevelSelection.h"

#include "game/save/SaveManager.h"
#include "game/door/InputManager.h"
#include "game/shift/GameManager.h"
#include "game/shift/Level.h"
#include "game/ui/UIManager.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace {
/// The shared x-ray record takes the number and night of the slot it is played in.
void NumberInside(Level& l, int index) {
    if (l.levelTime != Level::LEVELTIME::_INSIDE) return;
    l.levelNo = index + 1;
    l.levelDay = index / 3 + 1;
}

void Titled(const Level& l) {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    ui->SetLevelName(l.levelDay, static_cast<int>(l.levelTime));
    ui->PlayMusic(static_cast<int>(l.levelTime));
    if (ui->gameplaySkip) ui->gameplaySkip->interactable = true;
}
} // namespace

void LevelSelection::SetLastLevelPlayed() {
    lastLevelPlayed = SaveManager::LoadHighestLevelPlayed();
    nextLevel = lastLevelPlayed + 1;
    if (static_cast<int>(levelChunkA.size()) < lastLevelPlayed + 1) {
        nextLevel = 1;
        nextLevelIndex = 0;
    } else {
        nextLevelIndex = lastLevelPlayed < 0 ? 0 : lastLevelPlayed;
    }
    if (nextLevelIndex < static_cast<int>(levelChunkB.size()))
        if (Level* next = levelChunkB[static_cast<size_t>(nextLevelIndex)]) next->isLocked = false;
}

void LevelSelection::Play() {
    if (levelSelected == -1) levelSelected = nextLevelIndex;
    for (size_t i = 0; i < levelChunkB.size(); ++i) {
        Level* l = levelChunkB[i];
        if (!l) continue;
        if (static_cast<int>(i) != levelSelected) {
            l->gameObject()->SetActive(false);
            continue;
        }
        currentLevelIndex = static_cast<int>(i);
        NumberInside(*l, currentLevelIndex);
        StartRoutine(l->SetGame(l->gameObject()), "SetGame");
        Titled(*l);
    }
    levelSelected = -1;
}

void LevelSelection::PlayNext() {
    UIManager* ui = UIManager::Instance();
    SetLastLevelPlayed();
    const Level* current = GetCurrentLevel();
    const Level* next = nextLevelIndex < static_cast<int>(levelChunkB.size())
                            ? levelChunkB[static_cast<size_t>(nextLevelIndex)]
                            : nullptr;
    const int d1 = current ? current->levelDay : 0;
    const int d2 = !next                                          ? 0
                   : next->levelTime == Level::LEVELTIME::_INSIDE ? (nextLevelIndex + 1) / 3
                                                                  : next->levelDay;
    if (InputManager::instance) InputManager::instance->SetEnabled(false);
    InputManager::isBonus = false;
    HideBonus();
    if (d1 != d2 || !next) {
        if (ui) {
            ui->HideGameplay();
            ui->HideBonusGameplay();
            ui->ShowMain();
        }
        return;
    }
    levelSelected = nextLevelIndex;
    Play();
    if (ui) {
        ui->HideGameplay();
        ui->HideBonusGameplay();
    }
}

void LevelSelection::Replay() {
    HideBonus();
    Level* l = GetCurrentLevel();
    if (!l) return;
    NumberInside(*l, currentLevelIndex);
    StartRoutine(l->SetGame(l->gameObject()), "SetGame");
    Titled(*l);
    if (UIManager* ui = UIManager::Instance()) {
        if (ui->gameplayCanvas) ui->gameplayCanvas->SetActive(false);
        ui->ShowGameplay();
    }
}
