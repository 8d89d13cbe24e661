/*
 * Reads the saved integer again on each update, so later changes show.
 */
#include "game/ui/SavedCountLabel.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"

void SavedCountLabel::Update() {
    if (label) label->text = std::to_string(engine::PlayerPrefs::GetInt(key));
}
