#pragma once

#include "engine/render/Letterbox.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/detail/HashSet.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class RenderTarget;
namespace detail {
class BandWorkers;
}

/// A painter that draws into an RGBA8 picture in memory with `SoftwareRasterizer`: headless frames,
/// screenshots and the pictures of cameras with a render target. Any pixel size; the reference area is
/// fitted into it (1080 x 1920 on a 540 x 960 picture draws at half scale). Text needs a
/// `TextRasterizer` (a font backend); glyph runs are cached by text, pixel size and weight, so steady
/// frames do not rasterise again, and the colour is applied when drawing.
///
/// Drawing is collected and carried out when the picture is next looked at (`pixels`, `PixelAt`,
/// `CopyTo`) or the frame ends: a tall picture is then split into horizontal bands that a few threads fill
/// side by side, each band in drawing order. Images are copied when drawn, so their buffers may change
/// right after.
///
/// A retained painter (a window's) keeps its picture from one frame to the next and repaints only the
/// tiles whose drawing changed: each tile remembers a hash of every piece of drawing that reaches it, in
/// order, and a tile whose hash is the same as last frame's already shows the right pixels. Repainting a
/// tile replays all of the frame's drawing that reaches it, and the rasterizer gives a pixel the same value
/// whatever clip it is drawn through, so the picture is the same as one painted afresh, to the bit.
class SoftwarePainter : public Painter {
public:
    SoftwarePainter(int width, int height, Vector2 referenceSize = {Screen::width, Screen::height},
                    const TextRasterizer* text = nullptr);
    ~SoftwarePainter() override;

    int width() const { return width_; }
    int height() const { return height_; }
    const Letterbox& letterbox() const { return letterbox_; }
    /// Makes the picture `width` x `height` (cleared to transparent) and fits the reference area anew;
    /// drawing not yet carried out is dropped.
    void Resize(int width, int height, Vector2 referenceSize);

    /// The picture: RGBA8, straight alpha, row major, `width * 4` bytes a row.
    const std::vector<uint8_t>& pixels() const;
    /// The picture as the frames handed over so far paint it (waiting for one being painted), without
    /// painting what was drawn since: what a window shows, the frame before, while the next is collected.
    const std::vector<uint8_t>& finishedPixels() const;
    /// One pixel (clear outside the picture).
    Color PixelAt(int x, int y) const;
    /// Copies the picture into `target` (resizing its buffer if needed) and bumps its version.
    void CopyTo(RenderTarget& target) const;

    void SetTextRasterizer(const TextRasterizer* text) {
        text_ = text;
        ForgetTextLayouts();
    }
    bool hasFont() const { return text_ && text_->available(); }

    void Clear(Color color) override;
    /// Starts a frame (see `Painter::BeginFrame`); a retained painter collects the whole frame from here.
    void BeginFrame() override;
    /// Carries out the frame's drawing and lets go of glyph runs unused for a while.
    void EndFrame() override;
    /// A retained painter keeps a second picture of the backdrop alone: a tile whose backdrop did not
    /// change is repainted from it, drawing only what lies in front.
    void EndBackdrop() override;

    /// Keeps the picture between frames and repaints only what changed (off by default). Every frame
    /// must then be drawn whole, from a `Clear`, between `BeginFrame` and `EndFrame`; a frame that is
    /// looked at half way, or drawn without `BeginFrame`, is painted whole, and so is the next one.
    void SetRetained(bool retained);
    bool retained() const { return retained_; }
    /// Lets a retained painter paint a frame while the next one is collected (off by default): `EndFrame`
    /// then starts the painting and returns, and the frame is done by the time anything looks at the
    /// picture (`pixels`, `FinishPicture`) or the next frame ends. A window shows each frame as the next
    /// one ends, one frame late, and its thread gets on with the next frame meanwhile.
    void SetPipelined(bool pipelined);
    bool pipelined() const { return pipelined_; }
    /// Waits for the frame being painted, helping with it; `damage` then tells what it repainted.
    void FinishPicture() const;
    /// Pixels [x0, x1) x [y0, y1) of the picture.
    struct Area {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        int pixels() const { return (x1 - x0) * (y1 - y0); }
        bool operator==(const Area&) const = default;
    };
    /// What the last frame carried out repainted, top down and not overlapping (the whole picture when it
    /// was painted whole, nothing when nothing changed).
    const std::vector<Area>& damage() const { return damaged_; }
    /// The size of a tile, the unit of repainting: small enough that a change repaints little around it,
    /// large enough that a triangle is not set up again for tile after tile.
    static constexpr int kTileWidth = 48, kTileHeight = 48;
    /// How many tiles the last frame repainted, and how many of them with their backdrop drawn again.
    struct RepaintStats {
        size_t tiles = 0;
        size_t backdropTiles = 0;
    };
    const RepaintStats& repaintStats() const { return repaintStats_; }
    float TextWidth(std::string_view utf8, float size, bool bold) const override;
    LineMetrics FontMetrics(float size, bool bold) const override;

    struct CacheStats {
        size_t runs = 0;       ///< glyph runs held now
        size_t rasterised = 0; ///< glyph runs made since construction
    };
    const CacheStats& cacheStats() const { return cacheStats_; }
    /// Layers' pictures held (see `Painter::Layer`), and their bytes.
    size_t layers() const { return layers_.size(); }
    size_t layerBytes() const { return layerBytes_; }
    /// How many bands the picture is filled in.
    int bands() const;
    /// How many threads fill them, the calling one included (never more than the cores we may use).
    int threads() const;
    /// Uses at most `bands` bands (1: all on the calling thread; 0: as many as the picture and the
    /// machine suit, the default). Drawing not yet carried out is dropped.
    void SetMaxBands(int bands);

    static constexpr uint64_t kRunIdleFrames = 120;

protected:
    void SubmitMesh(std::span<const PaintVertex> vertices, std::span<const int> indices,
                    const DrawInfo& info) override;
    void SubmitText(const TextRunDraw& run, const DrawInfo& info) override;
    /// Points at the kept triangles instead of copying them.
    void SubmitKeptMesh(const KeptMesh& mesh, const DrawInfo& info) override;
    /// An image drawn whole and untinted (but for its alpha) goes to the rasterizer's composite as a
    /// premultiplied copy: a row copy at its own scale, stepped rows otherwise. False for any other mesh.
    bool SubmitPicture(std::span<const PaintVertex> vertices, std::span<const int> indices,
                       const DrawInfo& info);
    bool antiAlias() const override { return true; }
    bool keepsDrawing() const override { return true; }
    LayerStart BeginLayer(uint64_t key, const Affine2& transform, float degrees) override;
    void EndLayer() override;

private:
    struct CachedRun {
        GlyphRun run;
        uint64_t lastUsed = 0;
        uint64_t hash = 0; ///< of its coverage, taken once
        std::string text;  ///< what it shows, to tell two runs under one key apart
        int pixels = 0;
        bool bold = false;
        /// The coverage as a white RGBA8 picture with that alpha, for drawing turned or scaled; made the
        /// first time it is.
        std::vector<uint8_t> white;
    };
    /// One piece of drawing waiting to be carried out.
    struct Command {
        enum class Kind { Clear, Mesh, Mask, Picture } kind;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0; ///< clip
        size_t vertex = 0, vertices = 0, index = 0, indices = 0;
        size_t image = 0;                        ///< offset of a copied image in `images_`
        int width = 0, height = 0, channels = 0; ///< the texture or mask, when there is one
        const uint8_t* mask = nullptr;           ///< a cached glyph run, alive until the frame ends
        int maskX = 0, maskY = 0;
        uint8_t r = 0, g = 0, b = 0, a = 0;
        float toDevice[6] = {}; ///< a picture's map to device pixels (`Affine2` fields in order)
        uint64_t kept = 0;      ///< kept drawing handed over again: stands for its vertices and indices
        uint64_t imageKey = 0;  ///< an image's id and version, which stand for its pixels (0: none)
        uint64_t maskHash = 0;  ///< a glyph run's coverage, hashed when it was made
        /// A layer's picture, held by the batch's `pins`; or a mesh's texture of a glyph run's, alive until
        /// the frame ends.
        const uint8_t* external = nullptr;
        /// Kept drawing's own vertices and indices, which `vertex` and `index` then count into (else the
        /// batch's), held by the batch's `keptPins`.
        const PaintVertex* keptVertices = nullptr;
        const int* keptIndices = nullptr;
        const TriangleRun* keptRuns = nullptr; ///< kept drawing's triangles' bounds, held with them
        const uint16_t* spans =
            nullptr; ///< a layer's rows' spans (`SoftwareRasterizer::RowSpans`), held with it
    };

    /// Drawing collected in order: the commands and the vertices, indices and images they point into.
    struct Batch {
        std::vector<Command> commands;
        std::vector<PaintVertex> vertices;
        std::vector<int> indices;
        std::vector<uint8_t> images;
        /// Layers' pictures the commands show, alive until the batch is painted.
        std::vector<std::shared_ptr<const std::vector<uint8_t>>> pins;
        /// Kept drawing the commands point into, alive until the batch is painted.
        std::vector<std::shared_ptr<const void>> keptPins;
        void clear();
    };

    /// Keeps `c` with `clip`, narrowed to the rows and columns its drawing can reach (which it is set to).
    void Record(Command& c, const Box& clip, const Box& reach);
    /// Hands the drawing collected so far to the band threads, which fill it in while this thread goes on
    /// collecting, once there is enough of it to be worth it.
    void LaunchIfLarge();
    void RasterizeBand(int band, const Batch& batch) const;
    static void RasterizeOn(SoftwareRasterizer& r, const Batch& batch);
    static void Execute(SoftwareRasterizer& r, const Command& c, const Batch& batch);
    void Flush() const;
    /// The retained frame's way of `Flush`: repaints the tiles whose drawing changed in `batch`, and
    /// returns with the painting still going when `wait` is false.
    void FlushChanged(const Batch& batch, bool wait) const;
    static uint64_t CommandHash(const Command& c, const Batch& batch);
    CachedRun& Run(std::string_view text, int pixels, bool bold);

    int width_, height_;
    int maxBands_ = 0;
    Letterbox letterbox_;
    mutable std::vector<uint8_t> pixels_;
    mutable std::vector<SoftwareRasterizer> rasters_; ///< one per band
    std::unique_ptr<detail::BandWorkers> workers_;
    mutable Batch batch_;  ///< being collected
    mutable Batch flight_; ///< being filled in by the band threads, when they are busy
    const TextRasterizer* text_;
    /// Glyph runs by a hash of their text, pixel size and weight.
    std::unordered_map<uint64_t, CachedRun> runs_;
    uint64_t frame_ = 0;
    CacheStats cacheStats_;

    bool retained_ = false;
    bool pipelined_ = false;
    mutable bool painting_ = false;     ///< a frame is being painted from `flight_` by the band threads
    mutable bool wholeFrame_ = false;   ///< the batch holds the frame from its `BeginFrame` on
    mutable bool historyValid_ = false; ///< `stripHashes_` describe the pixels as they are
    mutable std::vector<uint64_t> tileHashes_, tileScratch_;
    mutable std::vector<Area> damaged_;
    /// Per row of tiles, the commands that reach it, in drawing order.
    mutable std::vector<std::vector<uint32_t>> rowCommands_;
    /// A part of the picture repainted in one go: the same run of columns over one or more rows of tiles.
    struct Piece {
        Area area;
        int row, rows;         ///< its first row of tiles and how many
        bool backdrop = false; ///< its backdrop changed: drawn again into `backdrop_` first
    };
    /// Whether tile (tx, ty) changed only where drawing came or went, the rest of its drawing being the
    /// same and in the same order as last frame; `part` is then what of it to repaint.
    bool LocalChange(const Batch& batch, size_t split, int tx, int ty, Area& part) const;
    /// Joins neighbouring pieces of `pieces_` (see there) spanning at most `pieceRows` rows of tiles.
    void MergePieces(int cols, int pieceRows) const;
    static constexpr size_t kMergeLookBack = 32;
    mutable std::vector<int> pieceOwner_, pieceInto_;
    /// The pixels a command may change (a clear: all of them).
    Area AreaOf(const Command& c) const;
    /// Last frame's drawing, to tell what came and went: each command's hash and area, the commands that
    /// reached each row of tiles, and where its backdrop ended; this frame's hashes; both sorted.
    mutable std::vector<uint64_t> hashes_, prevHashes_, prevBackdrop_;
    /// This frame's hashes and the last's, to look each up in the other.
    mutable detail::HashSet setNow_, setPrev_;
    /// `setPrev_` holds `prevHashes_` already: last frame gathered its own.
    mutable bool setPrevKnown_ = false;
    /// Per command of this frame and of the last, whether the other frame has its hash too: 1 yes, 0 no,
    /// -1 not looked up yet (only the commands of changed tiles are).
    mutable std::vector<int8_t> sharedNow_, sharedPrev_;
    mutable std::vector<Area> prevAreas_;
    mutable std::vector<std::vector<uint32_t>> prevRowCommands_;
    mutable size_t prevSplit_ = 0;
    /// Changed tiles beyond which a frame is repainted by whole tiles (the work of telling is not worth it).
    static constexpr size_t kLocalTiles = 256;
    /// Draws the commands numbered [from, to) that reach `piece` with `r`, in drawing order.
    void ReplayPiece(SoftwareRasterizer& r, const Batch& batch, const Piece& piece, uint32_t from,
                     uint32_t to) const;
    /// Commands [0, backdropEnd_) of the frame being collected are its backdrop (none: `kNoBackdrop`).
    static constexpr size_t kNoBackdrop = SIZE_MAX;
    mutable size_t backdropEnd_ = kNoBackdrop;
    /// The backdrop alone, as last drawn into each tile, and per tile the hash of the drawing it shows
    /// (0: none yet); allocated when a retained frame first marks its backdrop.
    mutable std::vector<uint8_t> backdrop_;
    mutable std::vector<uint64_t> backdropHashes_, backdropScratch_;
    mutable RepaintStats repaintStats_;
    /// Rows of tiles one piece may span: taller pieces set each triangle up fewer times, shorter ones
    /// share the work out more evenly between threads, so pieces are half as tall with more than two.
    static constexpr int kPieceRows = 4;
    mutable std::vector<Piece> pieces_;

    /// A layer's picture (see `Painter::Layer`): premultiplied, unturned, placed at (x, y) in device pixels.
    struct LayerPicture {
        std::shared_ptr<const std::vector<uint8_t>> pixels;
        const uint16_t* spans = nullptr; ///< its rows' spans, owned with `pixels`
        int x = 0, y = 0, width = 0, height = 0;
        Affine2 transform; ///< local to device when it was painted
        Box clip;
        float alpha = 1;
        uint64_t imageKey = 0; ///< stands for its pixels
        uint64_t lastUsed = 0;
    };
    /// Shows `layer` under `transform` turned by `degrees` about its origin.
    void ShowLayer(const LayerPicture& layer, const Affine2& transform, float degrees, const Box& clip);
    void LetGoOfLayers();
    static size_t LayerBytes(const LayerPicture& layer);
    std::unordered_map<uint64_t, LayerPicture> layers_;
    /// Layer keys drawn as they came, with the frame they were last drawn.
    std::unordered_map<uint64_t, uint64_t> layerSeen_;
    size_t layerBytes_ = 0;
    uint64_t layerSerial_ = 0;
    /// The layer being painted: its key, where its turn goes, and where its drawing starts in the batch.
    struct OpenLayer {
        uint64_t key = 0;
        Affine2 transform;
        float degrees = 0;
        Box clip;
        float alpha = 1;
        size_t commands = 0, vertices = 0, indices = 0, images = 0;
    };
    bool layering_ = false;
    OpenLayer open_;
    static constexpr uint64_t kLayerIdleFrames = 60;
    static constexpr size_t kLayerBudgetBytes = size_t{48} << 20;
};

} // namespace engine
