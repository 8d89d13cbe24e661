#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// PNG files of RGBA8 pictures (screenshots, test images).
class PngFile {
public:
    struct Image {
        int width = 0;
        int height = 0;
        std::vector<uint8_t> rgba; ///< row major, width * 4 bytes a row
    };

    /// Writes `rgba` (width * height * 4 bytes) to `path`. The file appears whole or not at all: it is
    /// written beside the target and renamed into place. Any failure returns false with a log line.
    static bool Write(const std::string& path, int width, int height, std::span<const uint8_t> rgba);
    /// Reads any PNG as RGBA8; nothing (with a log line) when it cannot.
    static std::optional<Image> Read(const std::string& path);
};

} // namespace engine
