/*
 * Writes the panel's title: a translated word, then the day number in rich-text tags.
 */
#include "game/progression/LevelSelectContent.h"

#include "engine/locale/Localization.h"
#include "engine/ui/Text.h"

void LevelSelectContent::Set(int day) {
    if (txtDay)
        txtDay->text = engine::Localization::Get("DAY") + "\n<size=+9><space=-7>" + std::to_string(day);
}
