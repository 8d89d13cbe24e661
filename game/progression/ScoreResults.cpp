/*
 * Turns one number into a row's tick sprite and first star, skipping whichever is unset.
 */
#include "game/progression/ScoreResults.h"

#include "game/progression/SimpleStar.h"

#include "engine/ui/Image.h"

void ScoreResults::Set(int s) {
    achieved = s != 0;
    if (!stars.empty() && stars.front()) stars.front()->Set(achieved);
    if (status) status->sprite = achieved ? checkmark : empty;
}
