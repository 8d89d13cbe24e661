#pragma once

#include "engine/render/TextRasterizer.h"

#include <memory>

namespace engine {

class SdlFontCache;

/// The game's font through SDL_ttf ("DejaVu Sans" and its bold face, found by fontconfig). Sizes are in
/// pixels; fractional sizes are measured at the nearest whole size and scaled. Without a font file it
/// measures by estimate and rasterises nothing.
class TtfTextRasterizer : public TextRasterizer {
public:
    TtfTextRasterizer();
    ~TtfTextRasterizer() override;

    bool available() const override;
    float TextWidth(std::string_view utf8, float size, bool bold) const override;
    LineMetrics FontMetrics(float size, bool bold) const override;
    GlyphRun Rasterize(std::string_view text, int pixels, bool bold) const override;
    /// The ascent in pixels of the font at `pixels` (0 without a font).
    int Ascent(int pixels, bool bold) const;

private:
    std::shared_ptr<SdlFontCache> fonts_;
};

} // namespace engine
