#include "game/shift/detail/Localize.h"

namespace shift_detail {

std::string Localize(std::string_view key) {
    return std::string(key);
}

} // namespace shift_detail
