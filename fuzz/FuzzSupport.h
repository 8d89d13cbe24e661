#pragma once

#include "engine/platform/Log.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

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

/// A file of this process's own for readers that take a path, in memory where there is a /dev/shm so that
/// a run costs no disk writes.
inline std::filesystem::path ScratchFile(const std::string& name) {
    const std::filesystem::path base = std::filesystem::exists("/dev/shm")
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    const std::filesystem::path folder = base / ("vr-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    return folder / name;
}

} // namespace fuzz
