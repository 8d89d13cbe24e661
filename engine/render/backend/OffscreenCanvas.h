#pragma once

#include "engine/render/Screen.h"
#include "engine/render/SoftwarePainter.h"
#include "engine/render/backend/TtfTextRasterizer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class RenderTarget;

/// A picture drawn in memory with the game's font: headless frames, screenshots, and the pictures of
/// cameras that render into a target. Needs no window and no video driver.
class OffscreenCanvas {
public:
    /// A canvas of `width` x `height` pixels showing the reference area fitted into it; null (with a log
    /// line) for a size that is not usable.
    static std::unique_ptr<OffscreenCanvas> Create(int width, int height,
                                                   Vector2 referenceSize = {Screen::width, Screen::height});

    SoftwarePainter& painter() { return painter_; }
    int width() const { return painter_.width(); }
    int height() const { return painter_.height(); }

    /// The picture as RGBA8, row major, `width * 4` bytes a row.
    const std::vector<uint8_t>& ReadPixels() const { return painter_.pixels(); }
    Color PixelAt(int x, int y) const { return painter_.PixelAt(x, y); }
    /// Writes the picture as a PNG; false (with a log line) when it cannot.
    bool SavePng(const std::string& path) const;
    void CopyTo(RenderTarget& target) const { painter_.CopyTo(target); }

    static constexpr int kMaxSide = 8192;

private:
    OffscreenCanvas(int width, int height, Vector2 referenceSize);

    TtfTextRasterizer text_;
    SoftwarePainter painter_;
};

} // namespace engine
