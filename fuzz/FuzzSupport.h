#pragma once

#include "engine/platform/Log.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz {

/// The input as text. Parsers under test log their refusals; a fuzzer that printed every one would spend
/// its time writing to the terminal, so the log is dropped once per process.
inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
        return true;
    }();
    (void)quiet;
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace fuzz
