#pragma once

#include "game/save/LevelRecord.h"
#include "game/save/SaveKeys.h"

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/signal/Signal.h"

#include <functional>
#include <string>

namespace engine {
class Animator;
class GameObject;
} // namespace engine

class GameManager;

/// One part of one night at the club: which level it is, its night and time of night, its best result
/// and lock state (its `LevelRecord`, what the save store keeps). The same object carries the level's shift
/// controller, and `SetGame` starts its shift.
class Level : public engine::Component, public LevelRecord {
public:
    /// The parts of a night, and the x-ray night played inside the club.
    enum class LEVELTIME { _01_9pm = 1, _02_12am = 2, _03_3am = 3, _INSIDE = 4 };

    /// The prefix of every saved key of a level.
    static inline const std::string& key = SaveKeys::level;

    LEVELTIME levelTime = LEVELTIME::_01_9pm;
    int levelDay = 1;                   ///< the night the level belongs to, from 1
    GameManager* gameManager = nullptr; ///< the shift controller on the same object
    /// Restarts `gameManager`'s shift; the builder that pairs the two installs it, so the level needs
    /// nothing of the controller itself.
    std::function<void()> restartShift;
    /// The screen fade `SetGame` runs (bool "Fade", state "Fade"); wired by the scene builder.
    engine::Animator* fade = nullptr;

    /// `SetGame` begins: the fade turns black.
    static inline engine::Signal<> onFadeStarting;
    /// `SetGame` has shown the level object: the gameplay screen comes up, before the shift restarts.
    static inline engine::Signal<> onLevelShown;

    int GetBestScore() const { return bestScore; }
    /// Raises `bestScore` to `score` when that is greater.
    void SetBestScore(int score) {
        if (score > bestScore) bestScore = score;
    }

    /// Brings in the level's saved best result and lock: a saved lock of 1 unlocks, 2 locks, anything
    /// else changes nothing; the best result only grows.
    void Load();
    /// The same with the keys of level number `index` + 1 (the shared x-ray record, numbered only when
    /// it is played).
    void LoadByIndex(int index);

    /// The routine that starts the level: fades to black, then shows the level object and the gameplay
    /// screen and restarts its shift. Start it on a component that stays active (the level list).
    engine::Routine SetGame(engine::GameObject* level);

private:
    void LoadKeys(const std::string& prefix);
};
