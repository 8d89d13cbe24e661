#pragma once

#include <string>
#include <string_view>

/// The localised text of a key, for the door's own labels.
struct DoorLocale {
    static std::string Get(std::string_view key);
};
