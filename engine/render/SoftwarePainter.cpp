#include "engine/render/SoftwarePainter.h"

#include "engine/render/RenderTarget.h"
#include "engine/render/detail/BandWorkers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>

namespace engine {

namespace {
constexpr int kMaxTextPixels = 512;
constexpr size_t kRunCacheSoftLimit = 256;
constexpr int kMaxThreads = 8;
constexpr int kMinRowsForThreads = 240; // smaller pictures (an ID photo) are not worth a thread
// Bands much thinner than the picture, so the threads share the heavy parts (the sky, the crowd) fairly;
// not so thin that going through the frame's drawing once per band starts to cost.
constexpr int kRowsPerBand = 48;
constexpr int kMaxBandCount = 48;
// Drawing handed to the band threads at a time while the frame is still being collected: enough that
// waking them is cheap beside it, small enough that they start early.
constexpr size_t kLaunchCommands = 384;

uint8_t To8(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}

int Cores() {
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

int BandsFor(int height) {
    if (height < kMinRowsForThreads || Cores() == 1) return 1;
    return std::clamp(height / kRowsPerBand, 2, kMaxBandCount);
}
} // namespace

SoftwarePainter::SoftwarePainter(int width, int height, Vector2 referenceSize, const TextRasterizer* text)
    : Painter(referenceSize), width_(0), height_(0), text_(text) {
    Resize(width, height, referenceSize);
}

SoftwarePainter::~SoftwarePainter() {
    if (workers_) workers_->Wait(); // before the batch it is filling goes
}

void SoftwarePainter::Batch::clear() {
    commands.clear();
    vertices.clear();
    indices.clear();
    images.clear();
}

int SoftwarePainter::bands() const {
    return static_cast<int>(rasters_.size());
}

void SoftwarePainter::SetMaxBands(int bands) {
    maxBands_ = std::max(0, bands);
    Resize(width_, height_, size());
}

void SoftwarePainter::Resize(int width, int height, Vector2 referenceSize) {
    if (workers_) workers_->Wait();
    batch_.clear();
    flight_.clear();
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
    letterbox_ = Letterbox::Fit({static_cast<float>(width_), static_cast<float>(height_)}, referenceSize);
    SetViewport(referenceSize, letterbox_.transform(),
                Box::Intersect(letterbox_.viewport(),
                               {0, 0, static_cast<float>(width_), static_cast<float>(height_)}));
    int bands = BandsFor(height_);
    if (maxBands_ > 0) bands = std::min(bands, maxBands_);
    int threads = std::min({Cores(), kMaxThreads, bands});
    if (!workers_ || workers_->threads() != threads)
        workers_ = std::make_unique<detail::BandWorkers>(threads);
    rasters_.assign(static_cast<size_t>(bands), SoftwareRasterizer{});
    for (int b = 0; b < bands; ++b) {
        rasters_[b].SetSurface({pixels_.data(), width_, height_, width_ * 4});
        rasters_[b].SetBand(height_ * b / bands, height_ * (b + 1) / bands);
    }
}

const std::vector<uint8_t>& SoftwarePainter::pixels() const {
    Flush();
    return pixels_;
}

Color SoftwarePainter::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    Flush();
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void SoftwarePainter::CopyTo(RenderTarget& target) const {
    Flush();
    target.width = width_;
    target.height = height_;
    target.pixels = pixels_;
    ++target.version;
}

void SoftwarePainter::Record(Command c, const Box& clip, float top, float bottom) {
    c.x0 = static_cast<int>(std::floor(clip.x));
    c.y0 = static_cast<int>(std::floor(clip.y));
    c.x1 = static_cast<int>(std::ceil(clip.xMax()));
    c.y1 = static_cast<int>(std::ceil(clip.yMax()));
    // Rows the drawing can reach at most, so that bands below or above it pass it by.
    if (top > -1e7f) c.y0 = std::max(c.y0, static_cast<int>(std::floor(top)) - 1);
    if (bottom < 1e7f) c.y1 = std::min(c.y1, static_cast<int>(std::ceil(bottom)) + 1);
    if (c.y0 >= c.y1 || c.x0 >= c.x1) return; // clipped away
    batch_.commands.push_back(c);
    LaunchIfLarge();
}

void SoftwarePainter::RasterizeBand(int band, const Batch& batch) const {
    SoftwareRasterizer& r = rasters_[static_cast<size_t>(band)];
    int top = r.bandTop(), bottom = r.bandBottom();
    for (const Command& c : batch.commands) {
        if (c.kind != Command::Kind::Clear && (c.y1 <= top || c.y0 >= bottom)) continue;
        switch (c.kind) {
        case Command::Kind::Clear:
            r.Clear(c.r, c.g, c.b, c.a);
            break;
        case Command::Kind::Mesh: {
            r.SetClip(c.x0, c.y0, c.x1, c.y1);
            std::span<const PaintVertex> v(batch.vertices.data() + c.vertex, c.vertices);
            std::span<const int> i(batch.indices.data() + c.index, c.indices);
            if (c.width > 0) {
                SoftwareRasterizer::Texture t{batch.images.data() + c.image, c.width, c.height, 4};
                r.Draw(v, i, &t);
            } else {
                r.Draw(v, i);
            }
            break;
        }
        case Command::Kind::Mask:
            r.SetClip(c.x0, c.y0, c.x1, c.y1);
            r.BlitMask(c.maskX, c.maskY, c.mask, c.width, c.height, c.r, c.g, c.b, c.a);
            break;
        }
    }
}

void SoftwarePainter::LaunchIfLarge() {
    if (batch_.commands.size() < kLaunchCommands || workers_->threads() == 1) return;
    // While the threads are still on the last batch this one just grows: collecting never waits.
    if (!workers_->Idle()) return;
    // Each band takes the batches in the order they were drawn, so the picture is the same as in one go.
    std::swap(flight_, batch_);
    batch_.clear();
    workers_->Start(static_cast<int>(rasters_.size()), [this](int band) { RasterizeBand(band, flight_); });
}

void SoftwarePainter::Flush() const {
    workers_->Wait();
    if (batch_.commands.empty()) return;
    workers_->Run(static_cast<int>(rasters_.size()), [this](int band) { RasterizeBand(band, batch_); });
    batch_.clear();
}

void SoftwarePainter::Clear(Color c) {
    Command cmd{Command::Kind::Clear};
    cmd.r = To8(c.r);
    cmd.g = To8(c.g);
    cmd.b = To8(c.b);
    cmd.a = To8(c.a);
    batch_.commands.push_back(cmd);
    LaunchIfLarge();
}

void SoftwarePainter::EndFrame() {
    Flush(); // before any glyph run the commands point at can go
    ++frame_;
    if (runs_.size() > kRunCacheSoftLimit) {
        for (auto it = runs_.begin(); it != runs_.end();)
            it = it->second.lastUsed + kRunIdleFrames < frame_ ? runs_.erase(it) : std::next(it);
    }
    cacheStats_.runs = runs_.size();
}

void SoftwarePainter::SubmitMesh(std::span<const PaintVertex> v, std::span<const int> idx,
                                 const DrawInfo& info) {
    // Fully transparent drawing (a glow at rest) changes no pixel: not worth a pass over its area. Its
    // rows are noted on the way, for the bands.
    bool visible = false;
    float top = 1e30f, bottom = -1e30f;
    for (const PaintVertex& p : v) {
        visible |= p.a != 0;
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    if (!visible || idx.size() < 3) return;
    if (!(top == top) || !(bottom == bottom))
        top = -1e30f, bottom = 1e30f; // not numbers: let the rasterizer judge
    Command c{Command::Kind::Mesh};
    c.vertex = batch_.vertices.size();
    c.vertices = v.size();
    c.index = batch_.indices.size();
    c.indices = idx.size();
    batch_.vertices.insert(batch_.vertices.end(), v.begin(), v.end());
    batch_.indices.insert(batch_.indices.end(), idx.begin(), idx.end());
    if (const ImageView* img = info.image) {
        c.image = batch_.images.size();
        c.width = img->width;
        c.height = img->height;
        batch_.images.insert(batch_.images.end(), img->pixels,
                             img->pixels + static_cast<size_t>(img->width) * img->height * 4);
    }
    Record(c, info.clip, top, bottom);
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
    const Affine2& m = r.transform;
    uint8_t cr = To8(r.color.r), cg = To8(r.color.g), cb = To8(r.color.b), ca = To8(r.color.a);
    if (ca == 0) return;
    bool pixelAligned =
        m.axisAligned() && m.a > 0 && std::fabs(m.a - m.d) < 1e-4f && std::fabs(m.a * toLocal - 1.f) < 1e-3f;
    if (pixelAligned) {
        // Unscaled and unturned: the run goes on whole pixels, as crisp as the font made it.
        Vector2 o = m.Apply({left, top});
        Command c{Command::Kind::Mask};
        c.mask = g.alpha.data();
        c.width = g.width;
        c.height = g.height;
        c.maskX = static_cast<int>(std::lround(o.x));
        c.maskY = static_cast<int>(std::lround(o.y));
        c.r = cr;
        c.g = cg;
        c.b = cb;
        c.a = ca;
        Record(c, info.clip, static_cast<float>(c.maskY), static_cast<float>(c.maskY + c.height));
        return;
    }
    // Turned or scaled: a textured quad. The coverage becomes a white picture with that alpha.
    Vector2 c[4] = {m.Apply({left, top}), m.Apply({left + w, top}), m.Apply({left + w, top + h}),
                    m.Apply({left, top + h})};
    PaintVertex q[4] = {{c[0].x, c[0].y, cr, cg, cb, ca, 0, 0},
                        {c[1].x, c[1].y, cr, cg, cb, ca, 1, 0},
                        {c[2].x, c[2].y, cr, cg, cb, ca, 1, 1},
                        {c[3].x, c[3].y, cr, cg, cb, ca, 0, 1}};
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    Command cmd{Command::Kind::Mesh};
    cmd.vertex = batch_.vertices.size();
    cmd.vertices = 4;
    cmd.index = batch_.indices.size();
    cmd.indices = 6;
    batch_.vertices.insert(batch_.vertices.end(), q, q + 4);
    batch_.indices.insert(batch_.indices.end(), kQuad, kQuad + 6);
    cmd.image = batch_.images.size();
    cmd.width = g.width;
    cmd.height = g.height;
    batch_.images.resize(batch_.images.size() + g.alpha.size() * 4, 255);
    uint8_t* dst = batch_.images.data() + cmd.image;
    for (size_t i = 0; i < g.alpha.size(); ++i) dst[i * 4 + 3] = g.alpha[i];
    Record(cmd, info.clip, std::min({c[0].y, c[1].y, c[2].y, c[3].y}),
           std::max({c[0].y, c[1].y, c[2].y, c[3].y}));
}

float SoftwarePainter::TextWidth(std::string_view utf8, float size, bool bold) const {
    return text_ ? text_->TextWidth(utf8, size, bold) : TextMeasurer::TextWidth(utf8, size, bold);
}

LineMetrics SoftwarePainter::FontMetrics(float size, bool bold) const {
    return text_ ? text_->FontMetrics(size, bold) : TextMeasurer::FontMetrics(size, bold);
}

} // namespace engine
