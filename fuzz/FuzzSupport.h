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

/// A folder of this process's own, in memory where there is a /dev/shm so that a run costs no disk writes;
/// removed when the fuzzer exits.
inline const std::filesystem::path& ScratchFolder() {
    struct Folder {
        std::filesystem::path path;
        Folder() {
            const std::filesystem::path base = std::filesystem::exists("/dev/shm")
                                                   ? std::filesystem::path("/dev/shm")
                                                   : std::filesystem::temp_directory_path();
            path = base / ("vr-fuzz-" + std::to_string(getpid()));
            std::filesystem::create_directories(path);
        }
        ~Folder() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    static const Folder folder;
    return folder.path;
}

/// A file in `ScratchFolder()` for readers that take a path.
inline std::filesystem::path ScratchFile(const std::string& name) {
    return ScratchFolder() / name;
}

} // namespace fuzz
