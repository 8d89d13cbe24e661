#pragma once

#include <string>
#include <string_view>

namespace shift_detail {

/// The localised text of a key.
std::string Localize(std::string_view key);

} // namespace shift_detail
