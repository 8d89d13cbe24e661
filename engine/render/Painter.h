#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Affine2.h"
#include "engine/math/Box.h"
#include "engine/render/ImageView.h"
#include "engine/render/Tessellator.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextSpan.h"
#include "engine/render/TextStyle.h"
#include "engine/render/TriangleRuns.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class RenderTarget;

/// What a draw call was, for recording painters and statistics.
enum class DrawKind {
    Rect,
    RoundedRect,
    Circle,
    Ellipse,
    Polygon,
    Polyline,
    Mesh,
    Gradient,
    Shadow,
    Image,
    Text
};
const char* ToString(DrawKind kind);

/// A colour at a place along a gradient, `offset` from 0 (start) to 1 (end).
struct GradientStop {
    float offset = 0;
    Color color;
};

/// One corner of a triangle as backends receive it: device pixels, straight-alpha 8-bit colour, texture
/// coordinates (0..1) for images and text.
struct PaintVertex {
    float x = 0, y = 0;
    uint8_t r = 255, g = 255, b = 255, a = 255;
    float u = 0, v = 0;
};

/// A hash of a mesh's vertices and indices, the same wherever it is taken (never 0): how a backend that
/// compares frames tells a mesh it has already shown.
uint64_t MeshHash(std::span<const PaintVertex> vertices, std::span<const int> indices);

/// The 2D drawing API every picture in the game is made with. Coordinates are reference pixels of the
/// target (1080 x 1920 for the screen, the target's own size for an offscreen image), origin top left, y
/// down.
///
/// State is kept in three stacks, each pushed and popped in pairs: the transform (translate, rotate, scale
/// — so a client can be drawn in its own coordinates and scaled for perspective), the clip box, and the
/// global alpha. `Scope` restores all three at the end of a block. Popping more than was pushed is ignored.
///
/// The shapes are turned into triangles here, in device pixels, so every backend draws the same thing;
/// a backend only implements `SubmitMesh` and `SubmitText` (and, for real fonts, the measurer).
class Painter : public TextMeasurer {
public:
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    ~Painter() override = default;

    /// The size of the drawing area in reference pixels.
    Vector2 size() const { return size_; }

    /// Fills the whole target with `color`, ignoring transform, clip and alpha.
    virtual void Clear(Color color);
    /// Starts a frame: resets the stacks (with a log line if a previous frame left something pushed).
    virtual void BeginFrame();
    /// Ends a frame; backends flush here.
    virtual void EndFrame() {}
    /// Marks the end of the frame's backdrop: what was drawn since `BeginFrame`, which changes seldom
    /// (a sky, a street). A painter that keeps its picture between frames keeps the backdrop's own picture
    /// too, so that what moves in front of it is repainted without drawing the backdrop again. Only the
    /// first mark of a frame counts; a frame without one is all in front.
    virtual void EndBackdrop() {}

    // --- Shapes (colours with straight alpha; the global alpha multiplies them) ---------------------
    void FillRect(const Box& box, Color color);
    void StrokeRect(const Box& box, float width, Color color);
    void FillRoundedRect(const Box& box, CornerRadii radii, Color color);
    void StrokeRoundedRect(const Box& box, CornerRadii radii, float width, Color color);
    void FillCircle(Vector2 center, float radius, Color color);
    void StrokeCircle(Vector2 center, float radius, float width, Color color);
    void FillEllipse(Vector2 center, Vector2 radii, Color color);
    void StrokeEllipse(Vector2 center, Vector2 radii, float width, Color color);
    /// A filled slice of an ellipse from `startDeg` to `endDeg` (0 = right, clockwise on screen).
    void FillPie(Vector2 center, Vector2 radii, float startDeg, float endDeg, Color color);
    /// A simple polygon, convex or concave, either winding.
    void FillPolygon(std::span<const Vector2> points, Color color);
    /// The closed outline of a polygon, `width` wide, centred on the outline, with mitred corners.
    void StrokePolygon(std::span<const Vector2> points, float width, Color color);
    /// An open line through `points`, `width` wide, with round joins and round ends.
    void DrawPolyline(std::span<const Vector2> points, float width, Color color);
    void DrawLine(Vector2 from, Vector2 to, float width, Color color);
    /// An arc of a circle as a line `width` wide with round ends.
    void DrawArc(Vector2 center, float radius, float startDeg, float endDeg, float width, Color color);
    /// Triangles with a colour per point: the escape hatch for any shaded shape.
    void FillMesh(std::span<const Vector2> points, std::span<const Color> colors,
                  std::span<const int> indices);

    // --- Gradients ----------------------------------------------------------------------------------
    /// A box filled with a linear gradient running from `from` to `to` (points in the same coordinates);
    /// before `from` and after `to` the end colours continue.
    void FillLinearGradient(const Box& box, Vector2 from, Vector2 to, std::span<const GradientStop> stops);
    /// The common vertical two-colour case.
    void FillVerticalGradient(const Box& box, Color top, Color bottom);
    /// A polygon (any simple outline) filled with a linear gradient.
    void FillPolygonLinearGradient(std::span<const Vector2> points, Vector2 from, Vector2 to,
                                   std::span<const GradientStop> stops);
    /// An ellipse filled with a radial gradient: offset 0 at the centre, 1 at the rim. Stops with a clear
    /// outer colour make glows and spotlights.
    void FillRadialGradient(Vector2 center, Vector2 radii, std::span<const GradientStop> stops);

    // --- Soft shadows: the shape with its edge faded over `blur` (half inside, half outside) ----------
    void FillSoftShadow(const Box& box, CornerRadii radii, float blur, Color color);
    void FillSoftEllipse(Vector2 center, Vector2 radii, float blur, Color color);

    // --- Images -------------------------------------------------------------------------------------
    /// Draws the part `uv` (0..1 of the image) of `image` stretched over `dest`, multiplied by `tint`.
    void DrawImage(const ImageView& image, const Box& dest, Color tint = Color::white(),
                   Box uv = {0, 0, 1, 1});
    /// A render target's latest picture over `dest`.
    void DrawImage(const RenderTarget& target, const Box& dest, Color tint = Color::white());

    // --- Text ---------------------------------------------------------------------------------------
    /// Sets `text` in `box` by `style` (alignment inside the box, wrapping at its width when asked).
    void DrawText(std::string_view text, const Box& box, const TextStyle& style);
    /// Sets a text at `anchor`: the alignment says which point of the text sits there (e.g. Center +
    /// Middle centres it on the point). Wraps only if `wrapWidth` > 0.
    void DrawText(std::string_view text, Vector2 anchor, const TextStyle& style, float wrapWidth = 0);
    /// Rich text: spans with their own size, colour and weight, laid out in `box` by the layout fields of
    /// `style`.
    void DrawRichText(std::span<const TextSpan> spans, const Box& box, const TextStyle& style);
    /// The size a single-style text takes (wrapping at `wrapWidth` when > 0).
    Vector2 MeasureText(std::string_view text, float size, bool bold = false, float wrapWidth = 0) const;
    Vector2 MeasureRichText(std::span<const TextSpan> spans, float wrapWidth = 0,
                            float lineSpacing = 1) const;
    /// The laid-out lines this painter would draw.
    TextLayout LayoutText(std::span<const TextSpan> spans, float wrapWidth, float lineSpacing) const;

    // --- State --------------------------------------------------------------------------------------
    void PushTransform();
    void PopTransform();
    void Translate(Vector2 offset);
    /// Turns later drawing by `degrees` about the current origin (clockwise on screen).
    void Rotate(float degrees);
    void Scale(float sx, float sy);
    void Scale(float s) { Scale(s, s); }
    /// Applies `m` to everything drawn after it, inside the current transform.
    void Concat(const Affine2& m);
    /// Local coordinates to device pixels.
    const Affine2& transform() const { return transform_; }

    /// Restricts drawing to `box` (in current coordinates; a turned box clips to its bounding box) inside
    /// the current clip.
    void PushClip(const Box& box);
    void PopClip();
    /// The clip in device pixels.
    const Box& clip() const { return clip_; }

    /// Restricts drawing to the side of the line through `point` along `along` that `inside` points to
    /// (current coordinates), until the matching pop. Unlike a clip box it turns with the transform:
    /// shapes are cut along the line itself (a hard edge), so a turned drawing is cut where it would be
    /// unturned.
    void PushHalfPlane(Vector2 point, Vector2 along, Vector2 inside);
    void PopHalfPlane();

    /// Multiplies the alpha of everything drawn until the matching pop.
    void PushAlpha(float alpha);
    void PopAlpha();
    float alpha() const { return alpha_; }

    /// Names the draw calls that follow (recording painters keep it; others ignore it). Nests: tags join
    /// with '/'.
    void PushTag(std::string_view tag);
    void PopTag();
    const std::string& tag() const { return tag_; }

    /// Saves the transform, clip, alpha and tag stacks and restores them when it goes.
    class Scope {
    public:
        explicit Scope(Painter& p);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        Painter& p_;
        Affine2 transform_;
        size_t transforms_, clips_, alphas_, tags_, halfPlanes_;
    };

    /// Drawing kept for later frames. While a `Kept` lives, what reaches the backend is kept under its key;
    /// on a later frame a `Kept` with the same key hands the kept drawing to the backend again, moved with
    /// the transform, and the caller skips drawing it (`replayed()`). The key stands for everything the
    /// drawing depends on apart from the transform. Kept drawing comes back only under the same clip,
    /// alpha and scale, turned and moved at most, which leaves every outline and feathered edge as wide
    /// as it was drawn; drawing partly culled or clipped closer when it was kept is never moved, and an
    /// image draw is never kept. Drawing is kept the second time its key is drawn (drawing that changes
    /// every frame is never copied) and let go when unused for a while. Painters that record or count
    /// draw calls keep nothing, so
    /// their callers always draw, and so does a key of 0. `Kept` scopes do not nest: an inner one draws
    /// into the outer one.
    class Kept {
    public:
        Kept(Painter& p, uint64_t key);
        /// Drawing that changes now and then and holds for a while in between (a star's brightness, taken
        /// in steps): kept under `key` the first time it is drawn, and drawn and kept again, in place of
        /// the drawing before, whenever `version` is not the one it was kept with.
        Kept(Painter& p, uint64_t key, uint64_t version);
        Kept(const Kept&) = delete;
        Kept& operator=(const Kept&) = delete;
        ~Kept();
        bool replayed() const { return replayed_; }

    private:
        Painter& p_;
        bool replayed_ = false, keeping_ = false;
    };
    /// Drawing shown from a picture of its own, for drawing that between frames only turns about a point
    /// (a figure swaying on its feet): what is drawn in the scope is painted unturned into a picture kept
    /// under `key`, and the picture is shown turned by `degrees` about the local origin, resampled (so a
    /// shade softer than drawn turned). While the key, the transform, the clip and the alpha stay, later
    /// frames show the kept picture turned anew and the caller skips drawing (`shown()`). The key stands
    /// for everything the drawing depends on apart from the transform and the turn. Drawing is painted
    /// into a picture the second frame running its key is drawn (a key that changes every frame is drawn
    /// as it comes); painters that do not paint pictures, a key of 0, a layer inside another or inside a
    /// `Kept` draw as it comes, turned as `Rotate(degrees)` would. The transform is as it was once the
    /// layer ends.
    class Layer {
    public:
        Layer(Painter& p, uint64_t key, float degrees);
        Layer(const Layer&) = delete;
        Layer& operator=(const Layer&) = delete;
        ~Layer();
        bool shown() const { return shown_; }

    private:
        Painter& p_;
        Affine2 transform_;
        Box clip_;
        bool shown_ = false, painting_ = false;
    };

    /// Frames a kept drawing survives unused, and the most kept drawing held (the least recently used
    /// goes first beyond it).
    static constexpr uint64_t kKeptIdleFrames = 30;
    static constexpr size_t kKeptBudgetBytes = size_t{12} << 20;
    size_t keptDrawings() const { return kept_.size(); }
    size_t keptBytes() const { return keptBytes_; }

    /// What reached the backend since the last `ResetStats` (or frame start).
    struct Stats {
        size_t drawCalls = 0;
        size_t triangles = 0;
        size_t textRuns = 0;
        size_t culled = 0;   ///< calls dropped because they were invisible or clipped away
        size_t replayed = 0; ///< kept drawings handed over again (see `Kept`)
    };
    const Stats& stats() const { return stats_; }
    void ResetStats() { stats_ = {}; }

protected:
    /// `referenceSize` is the drawing area in reference pixels, `root` maps it to device pixels.
    explicit Painter(Vector2 referenceSize, const Affine2& root = {});

    /// Sets the reference size and the map to device pixels (a window that was resized).
    void SetViewport(Vector2 referenceSize, const Affine2& root, const Box& deviceClip);

    /// What the backend is asked to draw.
    struct DrawInfo {
        DrawKind kind;
        Box bounds;             ///< the shape's device-pixel bounds before clipping
        Color color;            ///< its main colour (the first stop of a gradient), alpha applied
        const Box& clip;        ///< device pixels; triangles outside it must not show
        const ImageView* image; ///< the texture of an image draw, else null
        const std::string& tag;
        /// Non-zero for kept drawing handed over again: its `MeshHash` where it was kept, so a backend that
        /// compares frames need not read the vertices (moved, a hash of that and of the move).
        uint64_t keptHash = 0;
    };
    /// Triangles in device pixels (`indices` are triples into `vertices`).
    virtual void SubmitMesh(std::span<const PaintVertex> vertices, std::span<const int> indices,
                            const DrawInfo& info) = 0;

    /// Kept drawing handed over again where it was kept: its triangles as they were, which never change
    /// while `owner` holds them, so a backend may point at them instead of copying them, as long as it
    /// holds `owner` too. What it would work out from the vertices was worked out once, when it was kept.
    struct KeptMesh {
        std::span<const PaintVertex> vertices;
        std::span<const int> indices;
        std::span<const TriangleRun> runs; ///< the triangles' bounds, run by run (see `TriangleRun`)
        const std::shared_ptr<const void>& owner;
        Box reach;    ///< the vertices' device-pixel bounds (see `MeshReach`)
        bool visible; ///< some vertex is not fully transparent
    };
    /// The default hands the triangles to `SubmitMesh`.
    virtual void SubmitKeptMesh(const KeptMesh& mesh, const DrawInfo& info);
    /// The device-pixel bounds of `vertices` in `reach`, unbounded when a coordinate is not a number;
    /// whether any of them is not fully transparent.
    static bool MeshReach(std::span<const PaintVertex> vertices, Box& reach);

    /// One line of text of one style.
    struct TextRunDraw {
        std::string_view text;
        float size; ///< reference pixels, before the transform
        bool bold;
        Color color;              ///< alpha applied
        Vector2 baseline;         ///< the pen's start on the baseline, in local coordinates
        float width;              ///< the advance the layout measured, local coordinates
        const Affine2& transform; ///< local to device
    };
    /// Draws one text run. The default draws nothing (painters without fonts).
    virtual void SubmitText(const TextRunDraw& run, const DrawInfo& info);

    /// Whether shapes get a one-device-pixel feathered edge. Off by default: counting and recording
    /// painters want the plain shapes.
    virtual bool antiAlias() const { return false; }
    /// Whether `tag()` is worth keeping up to date (recording painters).
    virtual bool wantsTags() const { return false; }
    /// Whether drawing may be kept and handed over again (see `Kept`): painters that draw pixels.
    virtual bool keepsDrawing() const { return false; }

    /// Forgets the text laid out so far: for a painter whose measures changed (another font).
    void ForgetTextLayouts() { layouts_.clear(); }

    /// How a backend takes a layer (see `Layer`), told the transform it starts under (local to device;
    /// the turn goes about its origin) and the turn.
    enum class LayerStart {
        drawn,   ///< the backend has none: drawn as it comes, turned
        shown,   ///< the picture kept under the key was shown turned; nothing is to be drawn
        painting ///< what is drawn until `EndLayer` goes into the layer's picture, unturned
    };
    virtual LayerStart BeginLayer(uint64_t, const Affine2&, float) { return LayerStart::drawn; }
    /// Paints what the layer drew into its picture and shows it turned.
    virtual void EndLayer() {}

private:
    // Scratch geometry in device pixels, reused so that a steady frame does not allocate.
    struct Mesh {
        std::vector<PaintVertex> vertices;
        std::vector<int> indices;
        void clear() {
            vertices.clear();
            indices.clear();
        }
    };

    bool Visible(Color color) const { return alpha_ > 0 && color.a > 0; }
    Color Faded(Color c) const { return {c.r, c.g, c.b, c.a * alpha_}; }
    int SegmentsFor(float localRadius) const;
    void ToDevice(std::span<const Vector2> local, std::vector<Vector2>& out) const;
    static Box BoundsOf(std::span<const Vector2> points);

    void FillDevicePolygon(std::vector<Vector2>& pts, Color color, DrawKind kind, bool convexHint);
    void StrokeDeviceRing(std::vector<Vector2>& pts, float localWidth, Color color, DrawKind kind);
    void FillGradientDevice(std::vector<Vector2>& pts, Vector2 from, Vector2 to,
                            std::span<const GradientStop> stops, DrawKind kind);
    void SoftRings(const std::vector<std::vector<Vector2>>& rings, std::span<const float> alphas, Color color,
                   DrawKind kind, const Box& bounds);
    void Submit(DrawKind kind, const Box& bounds, Color color, const ImageView* image = nullptr);

    /// One call that reached the backend while drawing was kept.
    struct KeptCall {
        bool text = false;
        bool visible = true; ///< see `KeptMesh`
        DrawKind kind = DrawKind::Mesh;
        Box bounds;
        Box clip; ///< device pixels
        Box reach;
        Color color;
        size_t vertex = 0, vertices = 0, index = 0, indices = 0; ///< into the kept drawing's arrays
        size_t run = 0;                                          ///< its first in `KeptGeometry::runs`
        uint64_t hash = 0;                                       ///< `MeshHash` of its vertices and indices
        std::string runText;                                     ///< a text run's text and layout
        float size = 0, width = 0;
        bool bold = false;
        Vector2 baseline;
        Affine2 runTransform;
    };
    /// A kept drawing's triangles: filled while it is kept, never changed after, and shared with the
    /// backends that point at them.
    struct KeptGeometry {
        std::vector<PaintVertex> vertices;
        std::vector<int> indices;
        std::vector<TriangleRun> runs;
    };
    struct KeptDrawing {
        uint64_t version = 0; ///< see `Kept`
        Affine2 transform;    ///< when it was drawn
        Box clip;
        float alpha = 1;
        std::shared_ptr<KeptGeometry> geometry;
        std::shared_ptr<const void> owner; ///< `geometry`, as handed to backends
        std::vector<KeptCall> calls;
        uint64_t lastUsed = 0;
        bool movable = true; ///< nothing was culled or clipped closer while it was kept
        Stats stats;
        size_t bytes = 0;
    };
    bool Replay(uint64_t key, uint64_t version);
    void StartKeeping(uint64_t key, uint64_t version);
    /// Ends keeping; `handOver` then hands the drawing to the backend, which saw nothing of it so far.
    void StopKeeping(bool handOver = true);
    void HandOver(const KeptDrawing& k, const Affine2* move);
    static void MergeKeptCalls(KeptDrawing& k);
    void KeepMesh(DrawKind kind, const Box& bounds, Color color, const ImageView* image);
    void KeepText(const TextRunDraw& run, const DrawInfo& info);

    Vector2 size_;
    Affine2 root_;
    Box rootClip_;
    Affine2 transform_;
    Box clip_;
    float alpha_ = 1;
    std::string tag_;
    std::vector<Affine2> transforms_;
    std::vector<Box> clips_;
    /// Device pixels: a point on the line, the line's direction, and which side (+1 or -1) is inside.
    struct HalfPlane {
        Vector2 point, along;
        float side;
        float Inside(float x, float y) const {
            return side * (along.x * (y - point.y) - along.y * (x - point.x));
        }
    };
    std::vector<HalfPlane> halfPlanes_;
    void CutMesh(const HalfPlane& h);
    std::vector<float> alphas_;
    std::vector<size_t> tags_;
    Stats stats_;
    Mesh mesh_;
    std::unordered_map<uint64_t, KeptDrawing> kept_;
    /// Keys drawn once and not kept yet, with the frame they were last drawn: drawing is kept only when
    /// its key comes back, so drawing that changes every frame is never copied.
    std::unordered_map<uint64_t, uint64_t> seen_;
    KeptDrawing* keeping_ = nullptr;
    uint64_t keepingKey_ = 0;
    size_t culledAtKeep_ = 0;
    int keptDepth_ = 0;
    bool inLayer_ = false;
    size_t keptBytes_ = 0;
    void LetGoOfKept();
    uint64_t frames_ = 0;

    /// Text laid out on the frames before, by a hash of its spans, wrap width and line spacing: painters
    /// that keep drawing lay out a text that stays the same once (the others have no fixed measures).
    struct CachedLayout {
        std::vector<TextSpan> spans;
        float wrapWidth = 0, lineSpacing = 1;
        TextLayout layout;
        uint64_t lastUsed = 0;
    };
    mutable std::unordered_map<uint64_t, CachedLayout> layouts_;
    mutable TextLayout layoutScratch_;
    /// The layout of `spans`, valid until the next call.
    const TextLayout& Layout(std::span<const TextSpan> spans, float wrapWidth, float lineSpacing) const;
    std::vector<PaintVertex> replayVertices_;
    std::vector<Vector2> scratch_, scratch2_;
};

} // namespace engine
