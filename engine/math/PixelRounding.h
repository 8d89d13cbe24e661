#pragma once

#include <algorithm>

namespace engine {

/// `std::floor` and `std::ceil` of a pixel coordinate as an int, without the library call the baseline
/// x86-64 instruction set makes of them: the painter rounds every command's clip and the rasterizer every
/// triangle's rows. Coordinates are held within a billion pixels, which no picture reaches.
inline constexpr float kPixelCoordinateLimit = 1e9f;

inline int FloorToInt(float v) {
    v = std::clamp(v, -kPixelCoordinateLimit, kPixelCoordinateLimit);
    const int i = static_cast<int>(v);
    return static_cast<float>(i) > v ? i - 1 : i;
}

inline int CeilToInt(float v) {
    v = std::clamp(v, -kPixelCoordinateLimit, kPixelCoordinateLimit);
    const int i = static_cast<int>(v);
    return static_cast<float>(i) < v ? i + 1 : i;
}

} // namespace engine
