#include "engine/render/SoftwarePainter.h"

#include "engine/render/RenderTarget.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr int kMaxTextPixels = 512;
constexpr size_t kRunCacheSoftLimit = 256;

uint8_t To8(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}
} // namespace

SoftwarePainter::SoftwarePainter(int width, int height, Vector2 referenceSize, const TextRasterizer* text)
    : Painter(referenceSize), width_(0), height_(0), text_(text) {
    Resize(width, height, referenceSize);
}

void SoftwarePainter::Resize(int width, int height, Vector2 referenceSize) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
    letterbox_ = Letterbox::Fit({static_cast<float>(width_), static_cast<float>(height_)}, referenceSize);
    SetViewport(referenceSize, letterbox_.transform(),
                Box::Intersect(letterbox_.viewport(),
                               {0, 0, static_cast<float>(width_), static_cast<float>(height_)}));
    raster_.SetSurface({pixels_.data(), width_, height_, width_ * 4});
}

Color SoftwarePainter::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void SoftwarePainter::CopyTo(RenderTarget& target) const {
    target.width = width_;
    target.height = height_;
    target.pixels = pixels_;
    ++target.version;
}

void SoftwarePainter::Clear(Color c) {
    raster_.Clear(To8(c.r), To8(c.g), To8(c.b), To8(c.a));
}

void SoftwarePainter::EndFrame() {
    ++frame_;
    if (runs_.size() > kRunCacheSoftLimit) {
        for (auto it = runs_.begin(); it != runs_.end();)
            it = it->second.lastUsed + kRunIdleFrames < frame_ ? runs_.erase(it) : std::next(it);
    }
    cacheStats_.runs = runs_.size();
}

void SoftwarePainter::ApplyClip(const Box& clip) {
    raster_.SetClip(static_cast<int>(std::floor(clip.x)), static_cast<int>(std::floor(clip.y)),
                    static_cast<int>(std::ceil(clip.xMax())), static_cast<int>(std::ceil(clip.yMax())));
}

void SoftwarePainter::SubmitMesh(std::span<const PaintVertex> v, std::span<const int> idx,
                                 const DrawInfo& info) {
    ApplyClip(info.clip);
    if (info.image) {
        SoftwareRasterizer::Texture t{info.image->pixels, info.image->width, info.image->height, 4};
        raster_.Draw(v, idx, &t);
    } else {
        raster_.Draw(v, idx);
    }
}

const GlyphRun& SoftwarePainter::Run(std::string_view text, int pixels, bool bold) {
    keyScratch_.assign(text);
    keyScratch_ += '\0';
    keyScratch_ += std::to_string(pixels);
    keyScratch_ += bold ? 'b' : 'r';
    auto it = runs_.find(keyScratch_);
    if (it == runs_.end()) {
        it = runs_.emplace(keyScratch_, CachedRun{text_->Rasterize(text, pixels, bold), 0}).first;
        ++cacheStats_.rasterised;
    }
    it->second.lastUsed = frame_;
    return it->second.run;
}

void SoftwarePainter::SubmitText(const TextRunDraw& r, const DrawInfo& info) {
    if (!hasFont() || !(r.size > 0)) return;
    float k = r.transform.scaleFactor();
    int pixels = std::min(kMaxTextPixels, static_cast<int>(std::lround(r.size * k)));
    if (pixels < 1) return;
    const GlyphRun& g = Run(r.text, pixels, r.bold);
    if (g.width <= 0 || g.height <= 0) return;
    float toLocal = r.size / static_cast<float>(pixels);
    float left = r.baseline.x, top = r.baseline.y - static_cast<float>(g.ascent) * toLocal;
    float w = static_cast<float>(g.width) * toLocal, h = static_cast<float>(g.height) * toLocal;
    Vector2 c[4];
    const Affine2& m = r.transform;
    bool pixelAligned =
        m.axisAligned() && m.a > 0 && std::fabs(m.a - m.d) < 1e-4f && std::fabs(m.a * toLocal - 1.f) < 1e-3f;
    if (pixelAligned) {
        // Unscaled and unturned: put the run on whole pixels so it stays as crisp as the font made it.
        Vector2 o = m.Apply({left, top});
        o = {std::round(o.x), std::round(o.y)};
        float gw = static_cast<float>(g.width), gh = static_cast<float>(g.height);
        c[0] = o;
        c[1] = {o.x + gw, o.y};
        c[2] = {o.x + gw, o.y + gh};
        c[3] = {o.x, o.y + gh};
    } else {
        c[0] = m.Apply({left, top});
        c[1] = m.Apply({left + w, top});
        c[2] = m.Apply({left + w, top + h});
        c[3] = m.Apply({left, top + h});
    }
    uint8_t cr = To8(r.color.r), cg = To8(r.color.g), cb = To8(r.color.b), ca = To8(r.color.a);
    PaintVertex q[4] = {{c[0].x, c[0].y, cr, cg, cb, ca, 0, 0},
                        {c[1].x, c[1].y, cr, cg, cb, ca, 1, 0},
                        {c[2].x, c[2].y, cr, cg, cb, ca, 1, 1},
                        {c[3].x, c[3].y, cr, cg, cb, ca, 0, 1}};
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    ApplyClip(info.clip);
    SoftwareRasterizer::Texture t{g.alpha.data(), g.width, g.height, 1};
    raster_.Draw(q, kQuad, &t);
}

float SoftwarePainter::TextWidth(std::string_view utf8, float size, bool bold) const {
    return text_ ? text_->TextWidth(utf8, size, bold) : TextMeasurer::TextWidth(utf8, size, bold);
}

LineMetrics SoftwarePainter::FontMetrics(float size, bool bold) const {
    return text_ ? text_->FontMetrics(size, bold) : TextMeasurer::FontMetrics(size, bold);
}

} // namespace engine
