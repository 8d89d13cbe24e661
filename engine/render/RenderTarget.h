#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// An offscreen image a camera can draw into (the ID card's live photo). Pixels are RGBA8, row major.
/// The render backend fills `pixels`; `version` grows each time it does, so readers know it changed.
class RenderTarget {
public:
    RenderTarget(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4, 0) {}

    int width;
    int height;
    std::vector<uint8_t> pixels;
    uint64_t version = 0;
};

} // namespace engine
