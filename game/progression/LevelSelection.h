#pragma once

#include "game/util/SingleInstance.h"

#include <string>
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
    /// The x-ray night put into every third slot of both lists at start (none: the lists stay as built).
    Level* xRayLevel = nullptr;
    /// The A/B experiment group; the remote variable of the same name tunes it.
    static inline std::string experiment_group = "a_040320";
    /// The level tuning reported once with the experiment group (saved as "LevelChunk").
    static inline int ABLevelTuning = 1;

    /// The level being played or last played; null when the list is empty.
    Level* GetCurrentLevel() const;
    /// Records a finished level: raises the saved "LastLevelPlayed" and unlocks and saves the next level
    /// (level 1 after the last one).
    void SetLastLevelPlayed(int levelNo);
    /// Raises the current level's best result to `score` and saves the level.
    void SaveCurrentLevel(int score);

    // The day flow as the screens call it. These are the screen flow's own minimal versions, enough to
    // play the days in order; the level list's full ones (the menu, the bonus level) replace them.
    /// The level the menu chose; -1: the next one.
    int levelSelected = -1;
    /// The level the next shift is: `lastLevelPlayed` from the save, and the level after it.
    void SetLastLevelPlayed();
    /// Starts the selected level, or the next one.
    void Play();
    /// After the results: the next shift of the night, or home when the night is over.
    void PlayNext();
    /// The same shift again.
    void Replay();
    void HideBonus() {}
};
