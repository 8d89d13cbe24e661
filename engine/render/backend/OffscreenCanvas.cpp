/*
 * Checks the size asked for an in-memory picture, joins a painter to its font, and passes the
 * finished pixels to the PNG writer.
 */
#include "engine/render/backend/OffscreenCanvas.h"

#include "engine/platform/Log.h"
#include "engine/render/backend/PngFile.h"

namespace engine {

std::unique_ptr<OffscreenCanvas> OffscreenCanvas::Create(int width, int height, Vector2 referenceSize) {
    // Written as !(x > 0) so that NaN is refused along with zero and negatives.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || !(referenceSize.x > 0) ||
        !(referenceSize.y > 0)) {
        Log::Error("OffscreenCanvas: unusable size " + std::to_string(width) + "x" + std::to_string(height));
        return nullptr;
    }
    return std::unique_ptr<OffscreenCanvas>(new OffscreenCanvas(width, height, referenceSize));
}

// The painter is given the address of text_, which is declared before it and so is built first and
// destroyed last.
OffscreenCanvas::OffscreenCanvas(int width, int height, Vector2 referenceSize)
    : text_(), painter_(width, height, referenceSize, &text_) {}

bool OffscreenCanvas::SavePng(const std::string& path) const {
    return PngFile::Write(path, width(), height(), painter_.pixels());
}

} // namespace engine
