#pragma once

#include "engine/render/Letterbox.h"
#include "engine/render/Painter.h"
#include "engine/render/backend/TtfTextRasterizer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// A painter on a window's accelerated SDL_Renderer. Shapes go through
/// SDL_RenderGeometry with a feathered one-pixel rim for smooth edges; text through SDL_ttf, rasterised at
/// the device size it shows at and kept as textures keyed by text, pixel size and weight (the colour is
/// applied as a tint, so a text that changes colour is not rasterised again); images are uploaded once per
/// version. The reference area is placed by a `Letterbox`, so callers always draw in reference pixels.
class SdlPainter : public Painter {
public:
    /// Draws through `renderer`, which it does not own and which must outlive it.
    SdlPainter(SDL_Renderer* renderer, const Letterbox& letterbox);
    ~SdlPainter() override;

    /// The output changed size: places the reference area anew (resets the state stacks).
    void SetLetterbox(const Letterbox& letterbox);
    const Letterbox& letterbox() const { return letterbox_; }
    SDL_Renderer* renderer() const { return renderer_; }

    void Clear(Color color) override;
    void BeginFrame() override;
    /// Flushes SDL's command queue and lets go of cached textures unused for a while.
    void EndFrame() override;

    /// Whether a font was found; without one, text is measured by estimate and not drawn.
    bool hasFont() const;
    float TextWidth(std::string_view utf8, float size, bool bold) const override;
    LineMetrics FontMetrics(float size, bool bold) const override;

    struct CacheStats {
        size_t textTextures = 0;   ///< text textures held now
        size_t textRasterised = 0; ///< text textures made since construction
        size_t imageTextures = 0;
        size_t imageUploads = 0;
    };
    const CacheStats& cacheStats() const { return cacheStats_; }

    /// Frames a cached texture may go unused before it is let go.
    static constexpr uint64_t kTextureIdleFrames = 120;

protected:
    void SubmitMesh(std::span<const PaintVertex> vertices, std::span<const int> indices,
                    const DrawInfo& info) override;
    void SubmitText(const TextRunDraw& run, const DrawInfo& info) override;
    bool antiAlias() const override { return true; }
    bool keepsDrawing() const override { return true; }

private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint64_t version = 0; ///< images: the uploaded version; text: the run's ascent
        uint64_t lastUsed = 0;
    };

    void ApplyClip(const Box& clip);
    SDL_Texture* ImageTexture(const ImageView& image, bool& temporary);
    const CachedTexture* TextTexture(std::string_view text, int pixels, bool bold);
    void Evict(std::unordered_map<std::string, CachedTexture>& cache);
    void Evict(std::unordered_map<uint64_t, CachedTexture>& cache);

    SDL_Renderer* renderer_;
    Letterbox letterbox_;
    TtfTextRasterizer textFont_;
    std::unordered_map<std::string, CachedTexture> text_;
    std::unordered_map<uint64_t, CachedTexture> images_;
    std::string keyScratch_;
    Box appliedClip_{-1, -1, -1, -1};
    uint64_t frame_ = 0;
    CacheStats cacheStats_;
};

} // namespace engine
