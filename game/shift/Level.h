#pragma once

#include "engine/scene/Component.h"

#include <string>

class GameManager;

/// One part of one night at the club: which level it is, its night and time of night, its best result
/// and lock state. The same object carries the level's shift controller.
class Level : public engine::Component {
public:
    enum class LEVELTIME { _01_9pm = 1, _02_12am = 2, _03_3am = 3, _INSIDE = 4 };

    static inline const std::string key = "Level";

    int levelNo = 0;
    LEVELTIME levelTime = LEVELTIME::_01_9pm;
    int levelDay = 1;
    int bestScore = 0;
    bool isLocked = true;
    GameManager* gameManager = nullptr;

    /// "Level" followed by `levelNo` in decimal.
    std::string GetSaveKey() const { return key + std::to_string(levelNo); }
    int GetBestScore() const { return bestScore; }
    void SetBestScore(int score) {
        if (score > bestScore) bestScore = score;
    }
};
