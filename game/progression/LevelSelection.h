#pragma once

#include "game/util/SingleInstance.h"

#include <vector>

class Level;

/// The ordered list of levels and which one is current. Only what a shift needs exists so far: the
/// current level, recording a finished level and its result; the menu, the day flow and the bonus level
/// come with level progression.
class LevelSelection : public SingleInstance<LevelSelection> {
public:
    std::vector<Level*> levelChunkA; ///< the level list; its length bounds the level count
    std::vector<Level*> levelChunkB; ///< the list the current level is taken from
    int lastLevelPlayed = 0;
    int nextLevel = 1;
    int nextLevelIndex = 0;
    int currentLevelIndex = 0;
    /// Shifts finished since start-up or the last bonus level (not saved).
    static inline int levelsForBonus = 0;

    /// Builds the level list from the save store: the next level to play follows the saved
    /// "LastLevelPlayed". Run once by the splash.
    void Initialize();
    /// The level being played or last played; null when the list is empty.
    Level* GetCurrentLevel() const;
    /// Records a finished level: raises the saved "LastLevelPlayed" and unlocks and saves the next level
    /// (level 1 after the last one).
    void SetLastLevelPlayed(int levelNo);
    /// Raises the current level's best result to `score` and saves the level.
    void SaveCurrentLevel(int score);
};
