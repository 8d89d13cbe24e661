#pragma once

#include "engine/render/TextLayout.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

/// One line of text of one style turned into coverage: what a font backend gives painters that draw into
/// memory or upload their own textures.
struct GlyphRun {
    int width = 0, height = 0;
    int ascent = 0;             ///< the baseline's distance from the top row
    std::vector<uint8_t> alpha; ///< width * height coverage values, row major
};

/// A font: measures (as a `TextMeasurer`) and rasterises text at whole pixel sizes.
class TextRasterizer : public TextMeasurer {
public:
    /// Whether there is a font to draw with; without one, measures are estimates and runs are empty.
    virtual bool available() const = 0;
    /// `text` at `pixels` pixels; an empty run when there is nothing to show.
    virtual GlyphRun Rasterize(std::string_view text, int pixels, bool bold) const = 0;
};

} // namespace engine
