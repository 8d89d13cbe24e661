#pragma once

#include "engine/render/Letterbox.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/TextRasterizer.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class RenderTarget;

/// A painter that draws into an RGBA8 picture in memory with `SoftwareRasterizer`: headless frames,
/// screenshots and the pictures of cameras with a render target. Any pixel size; the reference area is
/// fitted into it (1080 x 1920 on a 540 x 960 picture draws at half scale). Text needs a
/// `TextRasterizer` (a font backend); glyph runs are cached by text, pixel size and weight, so steady
/// frames do not rasterise again, and the colour is applied when drawing.
class SoftwarePainter : public Painter {
public:
    SoftwarePainter(int width, int height, Vector2 referenceSize = {Screen::width, Screen::height},
                    const TextRasterizer* text = nullptr);

    int width() const { return width_; }
    int height() const { return height_; }
    const Letterbox& letterbox() const { return letterbox_; }
    /// Makes the picture `width` x `height` (cleared to transparent) and fits the reference area anew.
    void Resize(int width, int height, Vector2 referenceSize);

    /// The picture: RGBA8, straight alpha, row major, `width * 4` bytes a row.
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    /// One pixel (clear outside the picture).
    Color PixelAt(int x, int y) const;
    /// Copies the picture into `target` (resizing its buffer if needed) and bumps its version.
    void CopyTo(RenderTarget& target) const;

    void SetTextRasterizer(const TextRasterizer* text) { text_ = text; }
    bool hasFont() const { return text_ && text_->available(); }

    void Clear(Color color) override;
    /// Lets go of glyph runs unused for a while.
    void EndFrame() override;
    float TextWidth(std::string_view utf8, float size, bool bold) const override;
    LineMetrics FontMetrics(float size, bool bold) const override;

    struct CacheStats {
        size_t runs = 0;       ///< glyph runs held now
        size_t rasterised = 0; ///< glyph runs made since construction
    };
    const CacheStats& cacheStats() const { return cacheStats_; }

    static constexpr uint64_t kRunIdleFrames = 120;

protected:
    void SubmitMesh(std::span<const PaintVertex> vertices, std::span<const int> indices,
                    const DrawInfo& info) override;
    void SubmitText(const TextRunDraw& run, const DrawInfo& info) override;
    bool antiAlias() const override { return true; }

private:
    struct CachedRun {
        GlyphRun run;
        uint64_t lastUsed = 0;
    };
    void ApplyClip(const Box& clip);
    const GlyphRun& Run(std::string_view text, int pixels, bool bold);

    int width_, height_;
    Letterbox letterbox_;
    std::vector<uint8_t> pixels_;
    SoftwareRasterizer raster_;
    const TextRasterizer* text_;
    std::unordered_map<std::string, CachedRun> runs_;
    std::string keyScratch_;
    std::vector<PaintVertex> quad_;
    uint64_t frame_ = 0;
    CacheStats cacheStats_;
};

} // namespace engine
