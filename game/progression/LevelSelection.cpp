#include "game/progression/LevelSelection.h"

#include "game/save/SaveManager.h"
#include "game/shift/Level.h"

void LevelSelection::Initialize() {
    lastLevelPlayed = SaveManager::LoadHighestLevelPlayed();
    const int count = static_cast<int>(levelChunkA.size());
    nextLevel = lastLevelPlayed + 1 > count || lastLevelPlayed < 0 ? 1 : lastLevelPlayed + 1;
    nextLevelIndex = nextLevel - 1;
}

Level* LevelSelection::GetCurrentLevel() const {
    if (currentLevelIndex < 0 || currentLevelIndex >= static_cast<int>(levelChunkB.size())) return nullptr;
    return levelChunkB[static_cast<size_t>(currentLevelIndex)];
}

void LevelSelection::SetLastLevelPlayed(int levelNo) {
    if (SaveManager::LoadHighestLevelPlayed() < levelNo) SaveManager::SaveHighestLevelPlayed(levelNo);
    nextLevel = levelNo + 1;
    if (static_cast<int>(levelChunkA.size()) < levelNo + 1) {
        nextLevel = 1;
        nextLevelIndex = 0;
    } else {
        nextLevelIndex = levelNo < 0 ? 0 : levelNo;
    }
    if (nextLevelIndex < static_cast<int>(levelChunkB.size())) {
        if (Level* next = levelChunkB[static_cast<size_t>(nextLevelIndex)]) {
            next->isLocked = false;
            SaveManager::SaveLevel(*next);
        }
    }
}

void LevelSelection::SaveCurrentLevel(int score) {
    Level* l = GetCurrentLevel();
    if (!l) return;
    l->SetBestScore(score);
    SaveManager::SaveLevel(*l);
}
