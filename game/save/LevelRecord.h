#pragma once

#include "game/save/SaveKeys.h"

#include <string>

/// What the save store keeps of a level: its number, which names its keys, its best result and its lock.
/// `Level` is one; the store reads and writes only this part, so it needs nothing of the shift.
struct LevelRecord {
    int levelNo = 0;   ///< from 1; names the level's saved keys
    int bestScore = 0; ///< the most stars (1 to 3) earned on the level; only grows
    bool isLocked = true;

    /// "Level" followed by `levelNo` in decimal.
    std::string GetSaveKey() const { return SaveKeys::Level(levelNo); }
};
