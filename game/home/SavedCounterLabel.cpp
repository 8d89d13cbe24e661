/*
 * Reads the saved total afresh at each late update, so the label needs no change signal.
 */
#include "game/home/SavedCounterLabel.h"

#include "game/save/SaveManager.h"
#include "game/util/zentaHelper.h"

#include "engine/ui/Text.h"

void SavedCounterLabel::LateUpdate() {
    if (!text) return;
    const int value = SaveManager::LoadKey(key);
    text->text = asMoney ? zentaHelper::NumberAsMoney(value) : zentaHelper::NumberToString(value);
}
