/*
 * Passes a key to the engine's localisation and returns its text.
 */
#include "game/shift/detail/Localize.h"

#include "engine/locale/Localization.h"

namespace shift_detail {

std::string Localize(std::string_view key) {
    return engine::Localization::Get(key);
}

} // namespace shift_detail
