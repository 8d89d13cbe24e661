#pragma once

#include "engine/render/RenderTarget.h"

#include <cstdint>

namespace engine {

/// A borrowed RGBA8 image (row major, `width * 4` bytes a row, straight alpha) that a painter can draw.
/// Backends keep an uploaded copy per `id` and upload again only when `version` changes; an `id` of 0
/// means "do not keep", so the pixels are uploaded on every draw.
struct ImageView {
    const uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    uint64_t id = 0;
    uint64_t version = 0;

    /// A render target's current picture (the live ID photo).
    static ImageView Of(const RenderTarget& target) {
        return {target.pixels.data(), target.width, target.height, reinterpret_cast<uintptr_t>(&target),
                target.version};
    }
    bool valid() const { return pixels && width > 0 && height > 0; }
};

} // namespace engine
