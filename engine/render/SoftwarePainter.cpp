#include "engine/render/SoftwarePainter.h"

#include "engine/math/Hash64.h"
#include "engine/math/PixelRounding.h"
#include "engine/platform/CpuCores.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/detail/BandWorkers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>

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

// An image with an id shows the same pixels for as long as its version stays (see `ImageView`): the pair
// stands for them, so a steady frame need not read them.
uint64_t ImageKey(const ImageView& img) {
    return img.id == 0 ? 0 : Mix(Mix(0x696D616765ull, img.id), img.version) | 1;
}

constexpr uint64_t kStripSeed = 0x51ED270B27A2F3C5ull;

// A picture's map to device pixels, as a command keeps it (`Affine2`'s fields in order).
void StoreMap(const Affine2& m, float (&out)[6]) {
    out[0] = m.a;
    out[1] = m.b;
    out[2] = m.c;
    out[3] = m.d;
    out[4] = m.tx;
    out[5] = m.ty;
}

// Straight alpha to premultiplied, for pictures that are composited (`dst` may be `src`).
void Premultiply(const uint8_t* src, uint8_t* dst, size_t pixels) {
    for (size_t i = 0; i < pixels; ++i, src += 4, dst += 4) {
        const unsigned a = src[3];
        if (a == 255) {
            std::memmove(dst, src, 4);
        } else if (a == 0) {
            std::memset(dst, 0, 4);
        } else {
            for (int k = 0; k < 3; ++k) dst[k] = static_cast<uint8_t>((src[k] * a + 127) / 255);
            dst[3] = static_cast<uint8_t>(a);
        }
    }
}

uint8_t To8(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}

int Cores() {
    return CpuCores::Usable();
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
    pins.clear();
    keptPins.clear();
}

int SoftwarePainter::bands() const {
    return static_cast<int>(rasters_.size());
}

int SoftwarePainter::threads() const {
    return workers_->threads();
}

void SoftwarePainter::SetRetained(bool retained) {
    FinishPicture();
    retained_ = retained;
    historyValid_ = false;
}

void SoftwarePainter::SetPipelined(bool pipelined) {
    FinishPicture();
    pipelined_ = pipelined;
}

void SoftwarePainter::FinishPicture() const {
    if (!painting_) return;
    workers_->Finish();
    painting_ = false;
}

void SoftwarePainter::SetMaxBands(int bands) {
    maxBands_ = std::max(0, bands);
    Resize(width_, height_, size());
}

void SoftwarePainter::Resize(int width, int height, Vector2 referenceSize) {
    if (workers_) workers_->Wait();
    painting_ = false;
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
    historyValid_ = false;
    wholeFrame_ = false;
    backdropEnd_ = kNoBackdrop;
    backdrop_.clear();
    backdrop_.shrink_to_fit();
    backdropHashes_.clear();
    layering_ = false;
    layers_.clear();
    layerSeen_.clear();
    layerBytes_ = 0;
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

const std::vector<uint8_t>& SoftwarePainter::finishedPixels() const {
    FinishPicture();
    workers_->Wait();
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
    // The same picture again (an ID photo of a client standing still) is no news to the target's readers,
    // which would otherwise upload it or repaint around it every frame.
    if (target.version > 0 && target.width == width_ && target.height == height_ && target.pixels == pixels_)
        return;
    target.width = width_;
    target.height = height_;
    target.pixels = pixels_;
    ++target.version;
}

void SoftwarePainter::Record(Command& c, const Box& clip, const Box& reach) {
    c.x0 = FloorToInt(clip.x);
    c.y0 = FloorToInt(clip.y);
    c.x1 = CeilToInt(clip.xMax());
    c.y1 = CeilToInt(clip.yMax());
    // Rows and columns the drawing can reach at most (a pixel is covered by its centre), so that bands
    // and tiles beside it pass it by.
    if (reach.y > -1e7f) c.y0 = std::max(c.y0, FloorToInt(reach.y) - 1);
    if (reach.yMax() < 1e7f) c.y1 = std::min(c.y1, CeilToInt(reach.yMax()) + 1);
    if (reach.x > -1e7f) c.x0 = std::max(c.x0, FloorToInt(reach.x) - 1);
    if (reach.xMax() < 1e7f) c.x1 = std::min(c.x1, CeilToInt(reach.xMax()) + 1);
    if (c.y0 >= c.y1 || c.x0 >= c.x1) return; // clipped away
    batch_.commands.push_back(c);
    LaunchIfLarge();
}

void SoftwarePainter::RasterizeBand(int band, const Batch& batch) const {
    RasterizeOn(rasters_[static_cast<size_t>(band)], batch);
}

void SoftwarePainter::RasterizeOn(SoftwareRasterizer& r, const Batch& batch) {
    int top = r.bandTop(), bottom = r.bandBottom();
    for (const Command& c : batch.commands) {
        if (c.kind != Command::Kind::Clear && (c.y1 <= top || c.y0 >= bottom)) continue;
        Execute(r, c, batch);
    }
}

void SoftwarePainter::Execute(SoftwareRasterizer& r, const Command& c, const Batch& batch) {
    switch (c.kind) {
    case Command::Kind::Clear:
        r.Clear(c.r, c.g, c.b, c.a);
        break;
    case Command::Kind::Mesh: {
        r.SetClip(c.x0, c.y0, c.x1, c.y1);
        std::span<const PaintVertex> v((c.keptVertices ? c.keptVertices : batch.vertices.data()) + c.vertex,
                                       c.vertices);
        std::span<const int> i((c.keptIndices ? c.keptIndices : batch.indices.data()) + c.index, c.indices);
        std::span<const TriangleRun> runs;
        if (c.keptRuns) runs = {c.keptRuns, TriangleRunCount(c.indices)};
        if (c.width > 0) {
            SoftwareRasterizer::Texture t{c.external ? c.external : batch.images.data() + c.image, c.width,
                                          c.height, 4};
            r.Draw(v, i, &t, runs);
        } else {
            r.Draw(v, i, nullptr, runs);
        }
        break;
    }
    case Command::Kind::Mask:
        r.SetClip(c.x0, c.y0, c.x1, c.y1);
        r.BlitMask(c.maskX, c.maskY, c.mask, c.width, c.height, c.r, c.g, c.b, c.a);
        break;
    case Command::Kind::Picture: {
        r.SetClip(c.x0, c.y0, c.x1, c.y1);
        const float* m = c.toDevice;
        r.Composite({c.external ? c.external : batch.images.data() + c.image, c.width, c.height, c.spans},
                    Affine2{m[0], m[1], m[2], m[3], m[4], m[5]}, c.a);
        break;
    }
    }
}

void SoftwarePainter::LaunchIfLarge() {
    // A retained frame is only judged once it is whole, and a layer's drawing is painted into its picture.
    if (wholeFrame_ || layering_) return;
    if (batch_.commands.size() < kLaunchCommands || workers_->threads() == 1) return;
    // While the threads are still on the last batch this one just grows: collecting never waits.
    if (!workers_->Idle()) return;
    historyValid_ = false;
    painting_ = false; // a frame painted ahead is done: the threads were idle
    // Each band takes the batches in the order they were drawn, so the picture is the same as in one go.
    std::swap(flight_, batch_);
    batch_.clear();
    workers_->Start(static_cast<int>(rasters_.size()), [this](int band) { RasterizeBand(band, flight_); });
}

void SoftwarePainter::Flush() const {
    FinishPicture();
    workers_->Wait();
    if (batch_.commands.empty()) return;
    if (wholeFrame_) {
        wholeFrame_ = false;
        FlushChanged(batch_, true);
        batch_.clear();
        return;
    }
    // Drawing of a frame not seen whole: painted as it comes, and the next frame is painted whole too.
    historyValid_ = false;
    damaged_.assign(1, {0, 0, width_, height_});
    workers_->Run(static_cast<int>(rasters_.size()), [this](int band) { RasterizeBand(band, batch_); });
    batch_.clear();
}

uint64_t SoftwarePainter::CommandHash(const Command& c, const Batch& batch) {
    // Everything that decides the command's pixels, and nothing of where it sits in the batch.
    int32_t head[12] = {static_cast<int32_t>(c.kind),
                        c.x0,
                        c.y0,
                        c.x1,
                        c.y1,
                        c.width,
                        c.height,
                        c.channels,
                        c.maskX,
                        c.maskY,
                        static_cast<int32_t>(c.r | c.g << 8 | c.b << 16),
                        static_cast<int32_t>(c.a)};
    uint64_t h = HashBytes(kStripSeed, head, sizeof head);
    switch (c.kind) {
    case Command::Kind::Clear:
        break;
    case Command::Kind::Mesh:
        h = Mix(h, c.kept ? c.kept
                          : MeshHash({batch.vertices.data() + c.vertex, c.vertices},
                                     {batch.indices.data() + c.index, c.indices}));
        if (c.imageKey)
            h = Mix(h, c.imageKey);
        else if (c.width > 0)
            h = HashBytes(h, batch.images.data() + c.image, static_cast<size_t>(c.width) * c.height * 4);
        break;
    case Command::Kind::Mask:
        h = Mix(h, c.maskHash);
        break;
    case Command::Kind::Picture:
        h = HashBytes(h, c.toDevice, sizeof c.toDevice);
        if (c.imageKey)
            h = Mix(h, c.imageKey);
        else
            h = HashBytes(h, batch.images.data() + c.image, static_cast<size_t>(c.width) * c.height * 4);
        break;
    }
    return h;
}

void SoftwarePainter::FlushChanged(const Batch& batch, bool wait) const {
    const int cols = (width_ + kTileWidth - 1) / kTileWidth, rows = (height_ + kTileHeight - 1) / kTileHeight;
    const size_t tiles = static_cast<size_t>(cols) * rows;
    // Commands [0, split) are the backdrop; 0 when the frame marked none (or marked it before drawing).
    const size_t split = backdropEnd_ == kNoBackdrop ? 0 : std::min(backdropEnd_, batch.commands.size());
    backdropEnd_ = kNoBackdrop;
    tileScratch_.assign(tiles, kStripSeed);
    // Last frame's lists are kept to tell what changed in a tile (see `LocalChange`).
    prevRowCommands_.swap(rowCommands_);
    rowCommands_.resize(static_cast<size_t>(rows));
    for (auto& list : rowCommands_) list.clear();
    bool backdropOpaque = false;
    if (split > 0) {
        if (backdrop_.size() != pixels_.size() || backdropHashes_.size() != tiles) {
            backdrop_.assign(pixels_.size(), 0);
            backdropHashes_.assign(tiles, 0);
        }
    }
    hashes_.resize(batch.commands.size());
    for (size_t i = 0; i < batch.commands.size(); ++i) {
        const Command& c = batch.commands[i];
        const uint64_t h = hashes_[i] = CommandHash(c, batch);
        int tx0 = 0, tx1 = cols, ty0 = 0, ty1 = rows;
        if (c.kind != Command::Kind::Clear) {
            // A command draws only inside its clip, which Record kept to what it can reach.
            tx0 = std::clamp(c.x0 / kTileWidth, 0, cols);
            tx1 = std::clamp((c.x1 + kTileWidth - 1) / kTileWidth, tx0, cols);
            ty0 = std::clamp(c.y0 / kTileHeight, 0, rows);
            ty1 = std::clamp((c.y1 + kTileHeight - 1) / kTileHeight, ty0, rows);
        } else if (i < split) {
            backdropOpaque = c.a == 255; // a clear sets every pixel; blending onto opaque ones keeps them so
        }
        for (int ty = ty0; ty < ty1; ++ty) {
            rowCommands_[static_cast<size_t>(ty)].push_back(static_cast<uint32_t>(i));
            uint64_t* row = tileScratch_.data() + static_cast<size_t>(ty) * cols;
            for (int tx = tx0; tx < tx1; ++tx) row[tx] = Mix(row[tx], h);
        }
        // The tiles' hashes so far are those of the backdrop alone.
        if (i + 1 == split) backdropScratch_ = tileScratch_;
    }
    const bool known = historyValid_ && tileHashes_.size() == tileScratch_.size();
    damaged_.clear();
    pieces_.clear();
    repaintStats_ = {};
    const int pieceRows = threads() > 2 ? kPieceRows / 2 : kPieceRows;
    auto changed = [&](size_t at) { return !known || tileHashes_[at] != tileScratch_[at]; };
    // Whether a changed tile must draw its backdrop again, which also brings `backdrop_` up to date.
    auto backdropChanged = [&](size_t at) {
        return split > 0 && backdropHashes_[at] != backdropScratch_[at];
    };
    // A frame where little changed (a star twinkling) repaints a changed tile only where the drawing that
    // came or went reaches, as long as the rest of the tile's drawing is the same and in the same order.
    size_t changedTiles = 0;
    if (known)
        for (size_t at = 0; at < tiles; ++at) changedTiles += changed(at) ? 1 : 0;
    const bool tryLocal = known && changedTiles <= kLocalTiles && !prevHashes_.empty();
    if (tryLocal) {
        if (setPrevKnown_)
            setPrev_.swap(setNow_);
        else
            setPrev_.Assign(prevHashes_);
        setNow_.Assign(hashes_);
        sharedNow_.assign(hashes_.size(), -1);
        sharedPrev_.assign(prevHashes_.size(), -1);
    }
    // What is gathered now is next frame's last frame.
    setPrevKnown_ = tryLocal;
    for (int ty = 0; ty < rows; ++ty) {
        int y0 = ty * kTileHeight, y1 = std::min(height_, y0 + kTileHeight);
        for (int tx = 0; tx < cols;) {
            size_t at = static_cast<size_t>(ty) * cols + tx;
            if (!changed(at)) {
                ++tx;
                continue;
            }
            Area part;
            const bool backdrop = backdropChanged(at);
            // Its backdrop's picture must show last frame's backdrop, which is kept where it is not drawn.
            const bool backdropKnown =
                !backdrop || (prevBackdrop_.size() == tiles && backdropHashes_[at] == prevBackdrop_[at]);
            if (tryLocal && backdropKnown && LocalChange(batch, split, tx, ty, part)) {
                if (backdrop) backdropHashes_[at] = backdropScratch_[at];
                ++repaintStats_.tiles;
                if (backdrop) ++repaintStats_.backdropTiles;
                pieces_.push_back({part, ty, 1, backdrop});
                damaged_.push_back(part);
                ++tx;
                continue;
            }
            // A run of changed tiles in the row is repainted in one piece, as long as they agree on
            // drawing their backdrop again.
            int end = tx + 1;
            for (; end < cols; ++end) {
                size_t e = static_cast<size_t>(ty) * cols + end;
                if (!changed(e) || backdropChanged(e) != backdrop) break;
            }
            for (int k = tx; k < end; ++k) {
                size_t e = static_cast<size_t>(ty) * cols + k;
                if (backdrop) backdropHashes_[e] = backdropScratch_[e];
            }
            repaintStats_.tiles += static_cast<size_t>(end - tx);
            if (backdrop) repaintStats_.backdropTiles += static_cast<size_t>(end - tx);
            Area a{tx * kTileWidth, y0, std::min(width_, end * kTileWidth), y1};
            // The same columns changed in the row above: one taller piece, up to a few rows.
            bool grown = false;
            for (auto it = pieces_.rbegin(); it != pieces_.rend() && it->area.y1 >= y0; ++it)
                if (it->area.y1 == y0 && it->area.x0 == a.x0 && it->area.x1 == a.x1 && it->rows < pieceRows &&
                    it->backdrop == backdrop) {
                    it->area.y1 = y1;
                    ++it->rows;
                    grown = true;
                    break;
                }
            if (!grown) pieces_.push_back({a, ty, 1, backdrop});
            // Runs over the same columns in rows one under the other are told as one area.
            bool merged = false;
            for (auto it = damaged_.rbegin(); it != damaged_.rend() && it->y1 >= y0; ++it)
                if (it->y1 == y0 && it->x0 == a.x0 && it->x1 == a.x1) {
                    it->y1 = y1;
                    merged = true;
                    break;
                }
            if (!merged) damaged_.push_back(a);
            tx = end;
        }
    }
    tileHashes_.swap(tileScratch_);
    historyValid_ = true;
    prevHashes_.swap(hashes_);
    prevAreas_.resize(batch.commands.size());
    for (size_t i = 0; i < batch.commands.size(); ++i) prevAreas_[i] = AreaOf(batch.commands[i]);
    prevSplit_ = split;
    if (split > 0)
        prevBackdrop_ = backdropScratch_;
    else
        prevBackdrop_.clear();
    MergePieces(cols, pieceRows);
    if (pieces_.empty()) return;
    auto job = [this, &batch, split, backdropOpaque](int index) {
        const Piece& piece = pieces_[static_cast<size_t>(index)];
        const Area& a = piece.area;
        auto onto = [&](std::vector<uint8_t>& picture) {
            SoftwareRasterizer r;
            r.SetSurface({picture.data(), width_, height_, width_ * 4});
            r.SetBand(a.y0, a.y1);
            r.SetColumns(a.x0, a.x1);
            return r;
        };
        SoftwareRasterizer r = onto(pixels_);
        if (split == 0) {
            ReplayPiece(r, batch, piece, 0, UINT32_MAX);
            return;
        }
        if (piece.backdrop) {
            SoftwareRasterizer under = onto(backdrop_);
            ReplayPiece(under, batch, piece, 0, static_cast<uint32_t>(split));
        }
        const size_t stride = static_cast<size_t>(width_) * 4, left = static_cast<size_t>(a.x0) * 4;
        for (int y = a.y0; y < a.y1; ++y)
            std::memcpy(pixels_.data() + y * stride + left, backdrop_.data() + y * stride + left,
                        static_cast<size_t>(a.x1 - a.x0) * 4);
        r.SetOpaque(backdropOpaque);
        ReplayPiece(r, batch, piece, static_cast<uint32_t>(split), UINT32_MAX);
    };
    if (wait) {
        workers_->Run(static_cast<int>(pieces_.size()), job);
        return;
    }
    workers_->Start(static_cast<int>(pieces_.size()), job);
    painting_ = true;
}

SoftwarePainter::Area SoftwarePainter::AreaOf(const Command& c) const {
    return c.kind == Command::Kind::Clear ? Area{0, 0, width_, height_} : Area{c.x0, c.y0, c.x1, c.y1};
}

size_t SoftwarePainter::LayerBytes(const LayerPicture& layer) {
    return layer.pixels ? layer.pixels->size() + (layer.spans ? 4 * static_cast<size_t>(layer.height) : 0)
                        : 0;
}

bool SoftwarePainter::LocalChange(const Batch& batch, size_t split, int tx, int ty, Area& part) const {
    const size_t row = static_cast<size_t>(ty);
    if (row >= prevRowCommands_.size() || prevSplit_ > prevHashes_.size()) return false;
    const Area tile{tx * kTileWidth, ty * kTileHeight, std::min(width_, (tx + 1) * kTileWidth),
                    std::min(height_, (ty + 1) * kTileHeight)};
    int x0 = tile.x1, y0 = tile.y1, x1 = tile.x0, y1 = tile.y0;
    auto grow = [&](const Area& a) {
        x0 = std::min(x0, std::max(a.x0, tile.x0));
        y0 = std::min(y0, std::max(a.y0, tile.y0));
        x1 = std::max(x1, std::min(a.x1, tile.x1));
        y1 = std::max(y1, std::min(a.y1, tile.y1));
    };
    auto reaches = [&](const Area& a) {
        return a.x0 < tile.x1 && a.x1 > tile.x0 && a.y0 < tile.y1 && a.y1 > tile.y0;
    };
    // The drawing both frames have, in order, with where the backdrop ends: the same in both, or the tile
    // is repainted whole. What only one of them has marks the part to repaint.
    // A command's hash is looked up in the other frame's once, however many tiles it reaches.
    auto walk = [&](std::span<const uint32_t> list, const std::vector<uint64_t>& hashes, size_t end,
                    const detail::HashSet& other, std::vector<int8_t>& shared, auto&& areaOf) {
        uint64_t chain = kStripSeed;
        bool marked = false;
        for (uint32_t i : list) {
            if (!marked && i >= end) {
                chain = Mix(chain, 0x6261636B64726F70ull);
                marked = true;
            }
            const Area a = areaOf(i);
            if (!reaches(a)) continue;
            int8_t& known = shared[i];
            if (known < 0) known = other.Contains(hashes[i]) ? 1 : 0;
            if (known)
                chain = Mix(chain, hashes[i]);
            else
                grow(a);
        }
        if (!marked) chain = Mix(chain, 0x6261636B64726F70ull);
        return chain;
    };
    const uint64_t now = walk(rowCommands_[row], hashes_, split, setPrev_, sharedNow_,
                              [&](uint32_t i) { return AreaOf(batch.commands[i]); });
    const uint64_t before = walk(prevRowCommands_[row], prevHashes_, prevSplit_, setNow_, sharedPrev_,
                                 [&](uint32_t i) { return prevAreas_[i]; });
    if (now != before || x0 >= x1 || y0 >= y1) return false;
    part = {x0, y0, x1, y1};
    return true;
}

void SoftwarePainter::MergePieces(int cols, int pieceRows) const {
    if (pieces_.size() < 2) return;
    // Which piece each tile is repainted by (-1: none), as the pieces stand before merging; pieces lie
    // within their tiles and do not share one.
    const int rows = (height_ + kTileHeight - 1) / kTileHeight;
    auto tilesOf = [&](const Area& a, auto&& each) {
        for (int ty = a.y0 / kTileHeight; ty <= (a.y1 - 1) / kTileHeight && ty < rows; ++ty)
            for (int tx = a.x0 / kTileWidth; tx <= (a.x1 - 1) / kTileWidth && tx < cols; ++tx)
                if (!each(static_cast<size_t>(ty) * static_cast<size_t>(cols) + static_cast<size_t>(tx)))
                    return false;
        return true;
    };
    pieceOwner_.assign(static_cast<size_t>(cols) * static_cast<size_t>(rows), -1);
    for (size_t i = 0; i < pieces_.size(); ++i)
        tilesOf(pieces_[i].area, [&](size_t t) {
            pieceOwner_[t] = static_cast<int>(i);
            return true;
        });
    // Pieces side by side or one under the other are repainted as one when their bounds take in only
    // their own tiles and not much more than their pixels: each triangle that reaches them is set up once
    // instead of once a tile. The tiles stay each with one piece, so the threads never share a pixel.
    pieceInto_.assign(pieces_.size(), -1);
    size_t kept = 0;
    for (size_t i = 0; i < pieces_.size(); ++i) {
        const Piece p = pieces_[i];
        bool merged = false;
        for (size_t j = kept; j-- > 0 && kept - j <= kMergeLookBack;) {
            Piece& q = pieces_[j];
            if (q.backdrop != p.backdrop) continue;
            const Area u{std::min(q.area.x0, p.area.x0), std::min(q.area.y0, p.area.y0),
                         std::max(q.area.x1, p.area.x1), std::max(q.area.y1, p.area.y1)};
            const int row = std::min(q.row, p.row), end = std::max(q.row + q.rows, p.row + p.rows);
            if (end - row > pieceRows) continue;
            if (2 * static_cast<int64_t>(u.pixels()) >
                3 * (static_cast<int64_t>(q.area.pixels()) + p.area.pixels()))
                continue;
            const bool own = tilesOf(u, [&](size_t t) {
                const int o = pieceOwner_[t];
                return o >= 0 && (static_cast<size_t>(o) == i ||
                                  pieceInto_[static_cast<size_t>(o)] == static_cast<int>(j));
            });
            if (!own) continue;
            q.area = u;
            q.row = row;
            q.rows = end - row;
            pieceInto_[i] = static_cast<int>(j);
            merged = true;
            break;
        }
        if (merged) continue;
        pieceInto_[i] = static_cast<int>(kept);
        pieces_[kept++] = p;
    }
    pieces_.resize(kept);
}

void SoftwarePainter::ReplayPiece(SoftwareRasterizer& r, const Batch& batch, const Piece& piece,
                                  uint32_t from, uint32_t to) const {
    // The commands of all its rows, each once and in drawing order: the rows' lists are each in drawing
    // order, so the next command is the smallest at the head of any of them.
    std::array<std::span<const uint32_t>, kPieceRows> lists;
    for (int k = 0; k < piece.rows; ++k) {
        std::span<const uint32_t> list = rowCommands_[static_cast<size_t>(piece.row + k)];
        lists[static_cast<size_t>(k)] = list.subspan(
            static_cast<size_t>(std::lower_bound(list.begin(), list.end(), from) - list.begin()));
    }
    const Area& a = piece.area;
    for (;;) {
        uint32_t next = UINT32_MAX;
        for (int k = 0; k < piece.rows; ++k)
            if (!lists[static_cast<size_t>(k)].empty())
                next = std::min(next, lists[static_cast<size_t>(k)].front());
        if (next >= to) break;
        for (int k = 0; k < piece.rows; ++k) {
            auto& list = lists[static_cast<size_t>(k)];
            if (!list.empty() && list.front() == next) list = list.subspan(1);
        }
        const Command& c = batch.commands[next];
        if (c.kind != Command::Kind::Clear && (c.x1 <= a.x0 || c.x0 >= a.x1)) continue;
        Execute(r, c, batch);
    }
}

void SoftwarePainter::BeginFrame() {
    Painter::BeginFrame();
    if (pipelined_ && retained_) {
        // The frame before may still be painting: only drawing made since is carried out now, and
        // what that frame repainted stays told until the next is planned.
        if (!batch_.commands.empty()) Flush();
    } else {
        Flush(); // whatever was drawn before the frame is not part of it
        damaged_.clear();
    }
    wholeFrame_ = retained_;
    backdropEnd_ = kNoBackdrop;
    layering_ = false;
}

void SoftwarePainter::EndBackdrop() {
    if (wholeFrame_ && backdropEnd_ == kNoBackdrop) backdropEnd_ = batch_.commands.size();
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
    if (pipelined_ && wholeFrame_ && !batch_.commands.empty()) {
        // Painted from `flight_` while the next frame is collected into `batch_`. The glyph runs its
        // commands point at were used this frame, so none of them goes below.
        FinishPicture();
        workers_->Wait();
        std::swap(flight_, batch_);
        batch_.clear();
        wholeFrame_ = false;
        FlushChanged(flight_, false);
    } else {
        Flush(); // before any glyph run the commands point at can go
    }
    ++frame_;
    if (runs_.size() > kRunCacheSoftLimit) {
        for (auto it = runs_.begin(); it != runs_.end();)
            it = it->second.lastUsed + kRunIdleFrames < frame_ ? runs_.erase(it) : std::next(it);
    }
    cacheStats_.runs = runs_.size();
    if (frame_ % 10 == 0 || layerBytes_ > kLayerBudgetBytes) LetGoOfLayers();
}

// --- layers ----------------------------------------------------------------------------------------

Painter::LayerStart SoftwarePainter::BeginLayer(uint64_t key, const Affine2& transform, float degrees) {
    if (layering_) return LayerStart::drawn;
    const Box& clip = this->clip();
    auto it = layers_.find(key);
    if (it != layers_.end() && it->second.transform == transform && it->second.clip == clip &&
        it->second.alpha == alpha()) {
        it->second.lastUsed = frame_;
        ShowLayer(it->second, transform, degrees, clip);
        return LayerStart::shown;
    }
    // Only drawing whose key held since the frame before is worth a picture; the rest changes as it moves.
    auto [seen, first] = layerSeen_.try_emplace(key, frame_);
    const bool held = !first && seen->second + 1 >= frame_;
    seen->second = frame_;
    if (!held) return LayerStart::drawn;
    layering_ = true;
    open_ = {key,
             transform,
             degrees,
             clip,
             alpha(),
             batch_.commands.size(),
             batch_.vertices.size(),
             batch_.indices.size(),
             batch_.images.size()};
    return LayerStart::painting;
}

void SoftwarePainter::EndLayer() {
    if (!layering_) return;
    layering_ = false;
    const OpenLayer o = open_;
    if (batch_.commands.size() < o.commands) return; // carried out half way (looked at): drawn as it came
    const std::span<Command> drawn(batch_.commands.data() + o.commands, batch_.commands.size() - o.commands);
    int x0 = INT32_MAX, y0 = INT32_MAX, x1 = INT32_MIN, y1 = INT32_MIN;
    for (const Command& c : drawn) {
        if (c.kind == Command::Kind::Clear) continue;
        x0 = std::min(x0, c.x0);
        y0 = std::min(y0, c.y0);
        x1 = std::max(x1, c.x1);
        y1 = std::max(y1, c.y1);
    }
    LayerPicture layer;
    layer.transform = o.transform;
    layer.clip = o.clip;
    layer.alpha = o.alpha;
    layer.lastUsed = frame_;
    if (x0 < x1 && y0 < y1) {
        // Painted at its place, shifted to the picture's corner.
        layer.x = x0;
        layer.y = y0;
        layer.width = x1 - x0;
        layer.height = y1 - y0;
        const size_t pixels = static_cast<size_t>(layer.width) * layer.height;
        // Painted with straight alpha, then premultiplied in place for the composite; its rows' spans are
        // owned with its pixels, so whatever holds the pixels holds them too.
        struct Painted {
            std::vector<uint8_t> pixels;
            std::vector<uint16_t> spans;
        };
        auto painted = std::make_shared<Painted>();
        std::vector<uint8_t>* picture = &painted->pixels;
        picture->assign(pixels * 4, 0);
        SoftwareRasterizer r;
        r.SetSurface({picture->data(), layer.width, layer.height, layer.width * 4});
        const float dx = static_cast<float>(x0), dy = static_cast<float>(y0);
        for (Command c : drawn) {
            if (c.kind == Command::Kind::Clear) continue;
            c.x0 -= x0;
            c.x1 -= x0;
            c.y0 -= y0;
            c.y1 -= y0;
            c.maskX -= x0;
            c.maskY -= y0;
            c.toDevice[4] -= dx;
            c.toDevice[5] -= dy;
            if (c.kind == Command::Kind::Mesh)
                for (size_t i = c.vertex; i < c.vertex + c.vertices; ++i) {
                    batch_.vertices[i].x -= dx;
                    batch_.vertices[i].y -= dy;
                }
            Execute(r, c, batch_);
        }
        Premultiply(picture->data(), picture->data(), pixels);
        if (layer.width <= UINT16_MAX) {
            painted->spans.resize(2 * static_cast<size_t>(layer.height));
            SoftwareRasterizer::RowSpans(picture->data(), layer.width, layer.height, painted->spans.data());
            layer.spans = painted->spans.data();
        }
        layer.pixels = std::shared_ptr<const std::vector<uint8_t>>(painted, picture);
        layer.imageKey = Mix(Mix(0x6C61796572ull, o.key), ++layerSerial_) | 1;
    }
    batch_.commands.resize(o.commands);
    batch_.vertices.resize(o.vertices);
    batch_.indices.resize(o.indices);
    batch_.images.resize(o.images);
    LayerPicture& kept = layers_[o.key];
    layerBytes_ += LayerBytes(layer);
    layerBytes_ -= LayerBytes(kept);
    kept = std::move(layer);
    ShowLayer(kept, o.transform, o.degrees, o.clip);
}

void SoftwarePainter::ShowLayer(const LayerPicture& layer, const Affine2& transform, float degrees,
                                const Box& clip) {
    if (!layer.pixels) return; // it drew nothing
    // The turn about the drawing's origin, in device pixels.
    const Affine2 turn = transform * Affine2::Rotation(degrees) * transform.Inverse();
    const Affine2 m = turn * Affine2::Translation({static_cast<float>(layer.x), static_cast<float>(layer.y)});
    Command c{Command::Kind::Picture};
    c.imageKey = layer.imageKey;
    c.external = layer.pixels->data();
    c.spans = layer.spans;
    c.width = layer.width;
    c.height = layer.height;
    c.a = 255;
    StoreMap(m, c.toDevice);
    batch_.pins.push_back(layer.pixels);
    const Box reach =
        m.ApplyBounds({0, 0, static_cast<float>(layer.width), static_cast<float>(layer.height)});
    Record(c, clip, reach.Inflated(1));
}

void SoftwarePainter::LetGoOfLayers() {
    auto letGo = [this](auto it) {
        layerBytes_ -= LayerBytes(it->second);
        return layers_.erase(it);
    };
    for (auto it = layers_.begin(); it != layers_.end();)
        it = it->second.lastUsed + kLayerIdleFrames < frame_ ? letGo(it) : std::next(it);
    for (auto it = layerSeen_.begin(); it != layerSeen_.end();)
        it = it->second + kLayerIdleFrames < frame_ ? layerSeen_.erase(it) : std::next(it);
    while (layerBytes_ > kLayerBudgetBytes && !layers_.empty())
        letGo(std::min_element(layers_.begin(), layers_.end(), [](const auto& a, const auto& b) {
            return a.second.lastUsed < b.second.lastUsed;
        }));
}

void SoftwarePainter::SubmitMesh(std::span<const PaintVertex> v, std::span<const int> idx,
                                 const DrawInfo& info) {
    // Fully transparent drawing (a glow at rest) changes no pixel: not worth a pass over its area. Its
    // rows are noted on the way, for the bands.
    Box reach;
    if (!MeshReach(v, reach) || idx.size() < 3) return;
    if (info.kind == DrawKind::Image && SubmitPicture(v, idx, info)) return;
    Command c{Command::Kind::Mesh};
    c.kept = info.image ? 0 : info.keptHash;
    c.vertex = batch_.vertices.size();
    c.vertices = v.size();
    c.index = batch_.indices.size();
    c.indices = idx.size();
    batch_.vertices.insert(batch_.vertices.end(), v.begin(), v.end());
    batch_.indices.insert(batch_.indices.end(), idx.begin(), idx.end());
    if (const ImageView* img = info.image) {
        c.imageKey = ImageKey(*img);
        c.image = batch_.images.size();
        c.width = img->width;
        c.height = img->height;
        batch_.images.insert(batch_.images.end(), img->pixels,
                             img->pixels + static_cast<size_t>(img->width) * img->height * 4);
    }
    Record(c, info.clip, reach);
}

void SoftwarePainter::SubmitKeptMesh(const KeptMesh& mesh, const DrawInfo& info) {
    // A layer's drawing is moved to its picture's corner in place: it needs its own copy.
    if (layering_) return SubmitMesh(mesh.vertices, mesh.indices, info);
    if (!mesh.visible || mesh.indices.size() < 3) return;
    Command c{Command::Kind::Mesh};
    c.kept = info.keptHash;
    c.keptVertices = mesh.vertices.data();
    c.keptIndices = mesh.indices.data();
    if (mesh.runs.size() == TriangleRunCount(mesh.indices.size())) c.keptRuns = mesh.runs.data();
    c.vertices = mesh.vertices.size();
    c.indices = mesh.indices.size();
    // Pinned once for all of a kept drawing's calls, before `Record` may hand the batch on.
    if (batch_.keptPins.empty() || batch_.keptPins.back() != mesh.owner)
        batch_.keptPins.push_back(mesh.owner);
    Record(c, info.clip, mesh.reach);
}

bool SoftwarePainter::SubmitPicture(std::span<const PaintVertex> v, std::span<const int> idx,
                                    const DrawInfo& info) {
    // The quad `Painter::DrawImage` makes of a whole image: corners in order, texture corners 0 and 1.
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    static constexpr float kU[4] = {0, 1, 1, 0}, kV[4] = {0, 0, 1, 1};
    const ImageView* img = info.image;
    if (!img || !img->valid() || v.size() != 4 || idx.size() != 6) return false;
    for (size_t i = 0; i < 6; ++i)
        if (idx[i] != kQuad[i]) return false;
    for (size_t i = 0; i < 4; ++i) {
        const PaintVertex& p = v[i];
        if (p.u != kU[i] || p.v != kV[i] || p.r != 255 || p.g != 255 || p.b != 255 || p.a != v[0].a)
            return false;
        if (!(std::fabs(p.x) < 1e7f && std::fabs(p.y) < 1e7f)) return false;
    }
    const float w = static_cast<float>(img->width), h = static_cast<float>(img->height);
    const Affine2 m = Affine2::MapBox({0, 0, w, h}, {v[0].x, v[0].y}, {v[1].x, v[1].y}, {v[3].x, v[3].y});
    if (!(std::fabs(m.determinant()) > 1e-9f)) return true; // flattened to a line: nothing shows
    Command c{Command::Kind::Picture};
    c.imageKey = ImageKey(*img);
    c.image = batch_.images.size();
    c.width = img->width;
    c.height = img->height;
    c.a = v[0].a;
    StoreMap(m, c.toDevice);
    // Premultiplied once here, so that sampling and blending need no division.
    const size_t n = static_cast<size_t>(img->width) * img->height;
    batch_.images.resize(batch_.images.size() + n * 4);
    Premultiply(img->pixels, batch_.images.data() + c.image, n);
    Box reach = m.ApplyBounds({0, 0, w, h});
    Record(c, info.clip, {reach.x - 1, reach.y - 1, reach.width + 2, reach.height + 2});
    return true;
}

SoftwarePainter::CachedRun& SoftwarePainter::Run(std::string_view text, int pixels, bool bold) {
    uint64_t key = Mix(HashBytes(0x72756E6B6579ull, text.data(), text.size()),
                       static_cast<uint64_t>(pixels) << 1 | (bold ? 1 : 0));
    // Another run under the same key moves on to the next key along: runs the frame's commands point at
    // must stay where they are.
    auto it = runs_.find(key);
    while (it != runs_.end() &&
           (it->second.pixels != pixels || it->second.bold != bold || it->second.text != text)) {
        key = Mix(key, 0x6E657874ull);
        it = runs_.find(key);
    }
    if (it == runs_.end()) {
        GlyphRun run = text_->Rasterize(text, pixels, bold);
        const uint64_t hash = HashBytes(0x676C797068ull, run.alpha.data(), run.alpha.size());
        it =
            runs_.emplace(key, CachedRun{std::move(run), 0, hash, std::string(text), pixels, bold, {}}).first;
        ++cacheStats_.rasterised;
    }
    it->second.lastUsed = frame_;
    return it->second;
}

void SoftwarePainter::SubmitText(const TextRunDraw& r, const DrawInfo& info) {
    if (!hasFont() || !(r.size > 0)) return;
    float k = r.transform.scaleFactor();
    int pixels = std::min(kMaxTextPixels, static_cast<int>(std::lround(r.size * k)));
    if (pixels < 1) return;
    CachedRun& cached = Run(r.text, pixels, r.bold);
    const GlyphRun& g = cached.run;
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
        c.maskHash = cached.hash;
        c.width = g.width;
        c.height = g.height;
        c.maskX = static_cast<int>(std::lround(o.x));
        c.maskY = static_cast<int>(std::lround(o.y));
        c.r = cr;
        c.g = cg;
        c.b = cb;
        c.a = ca;
        Record(c, info.clip,
               Box{static_cast<float>(c.maskX), static_cast<float>(c.maskY), static_cast<float>(c.width),
                   static_cast<float>(c.height)});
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
    if (cached.white.empty()) {
        cached.white.assign(g.alpha.size() * 4, 255);
        for (size_t i = 0; i < g.alpha.size(); ++i) cached.white[i * 4 + 3] = g.alpha[i];
    }
    cmd.external = cached.white.data();
    cmd.imageKey = engine::Mix(cached.hash, 0x71756164ull) | 1; // white with the run's coverage
    cmd.width = g.width;
    cmd.height = g.height;
    Record(cmd, info.clip,
           Box::MinMax(
               {std::min({c[0].x, c[1].x, c[2].x, c[3].x}), std::min({c[0].y, c[1].y, c[2].y, c[3].y})},
               {std::max({c[0].x, c[1].x, c[2].x, c[3].x}), std::max({c[0].y, c[1].y, c[2].y, c[3].y})}));
}

float SoftwarePainter::TextWidth(std::string_view utf8, float size, bool bold) const {
    return text_ ? text_->TextWidth(utf8, size, bold) : TextMeasurer::TextWidth(utf8, size, bold);
}

LineMetrics SoftwarePainter::FontMetrics(float size, bool bold) const {
    return text_ ? text_->FontMetrics(size, bold) : TextMeasurer::FontMetrics(size, bold);
}

} // namespace engine
