#include "game/door/detail/DoorLocale.h"

std::string DoorLocale::Get(std::string_view key) {
    // The text tables are not loaded yet: a missing entry shows its key, which is what the player
    // would see for an untranslated label anyway.
    return std::string(key);
}
