/*
 * Fills one row of the earnings page with an amount, its colour and its tick or cross, and
 * switches the row's object on or off.
 */
#include "game/progression/Earnings.h"

#include "game/util/zentaHelper.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Zero counts as positive: it gets the tick.
void Earnings::Set(int score) {
    shown = score;
    const bool negative = score < 0;
    if (txtEarning) {
        txtEarning->text = zentaHelper::NumberAsMoney(score);
        txtEarning->color = negative ? colorNegative : colorPositive;
    }
    if (status) {
        status->sprite = negative ? cross : checkmark;
        status->color = negative ? colorNegative : colorPositive;
    }
}

void Earnings::Show() {
    gameObject()->SetActive(true);
}

void Earnings::Hide() {
    gameObject()->SetActive(false);
}
