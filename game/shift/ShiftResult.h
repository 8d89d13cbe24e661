#pragma once

#include "game/shift/Level.h"

/// How a shift ended, as the shift publishes it once every client has been attended. Plain values: the
/// results, progression, money and the services read what they need from it and never ask the shift.
struct ShiftResult {
    bool hasLevel = false; ///< false for a shift controller without a level object (tests)
    int levelNo = 0;
    int levelDay = 0;
    Level::LEVELTIME levelTime = Level::LEVELTIME::_01_9pm;
    int bestScore = 0;   ///< the level's best result before this shift is saved
    bool inside = false; ///< the x-ray night
    int score = 0;
    int stars = 1;
    bool perfect = true; ///< no wrong client was let in
    bool drunksOnLevel = false;
    int drunksEntered = 0;
    bool didFightHappen = false, fightSuccess = false;
    bool didBribeHappen = false, bribeAccepted = false;
};
