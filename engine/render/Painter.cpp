/*
 * Turns shapes, strokes, gradients, shadows, images and text into coloured triangles and text runs
 * in device pixels, and hands them to a backend through SubmitMesh and SubmitText. Geometry is
 * mapped by transform_, built in the one shared mesh_ and passed to Submit, which cuts it by the
 * half planes, culls it against clip_ and counts it, so a mesh must be submitted before the next
 * one is begun. While a Kept scope records, Submit and DrawRichText store their output in a
 * KeptDrawing instead; the end of the scope merges it and hands it over, and later frames replay
 * it. BeginFrame has to open each frame: it resets state and stats, and lets go of kept drawings
 * and layouts that have gone unused.
 */
#include "engine/render/Painter.h"

#include "engine/math/Hash64.h"
#include "engine/platform/Log.h"
#include "engine/render/RenderTarget.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Longest offset of a stroke's corner, in half widths. The miter grows as 1 / len in
// OutlineNormals, so corners whose averaged normal is shorter than 0.25 are cut back instead of
// shooting out in a long spike.
constexpr float kMiterLimit = 4.f;
// How far (device pixels) an outline's point may lie from the line through its neighbours and still be
// left out: shapes made for a large drawing lose the points that no longer show when drawn small (a
// client at the back of the queue), while a pixel's coverage moves by less than its anti-aliasing does.
constexpr float kSimplifyPixels = 0.2f;

// Maps 0..1 to 0..255, rounding to nearest: 0.5 gives 127.5 + 0.5 = 128. The first test is written
// as a negation so that NaN also lands on 0; converting it to an integer would be undefined.
uint8_t To8(float v) {
    if (!(v > 0)) return 0;
    if (v >= 1) return 255;
    return static_cast<uint8_t>(v * 255.f + 0.5f);
}

// The position must already be in device pixels. Colour and alpha are stored side by side, not
// multiplied together, so a feathered rim can keep its colour at alpha 0. Only images pass u and
// v.
PaintVertex Vert(Vector2 p, Color c, float u = 0, float v = 0) {
    return {p.x, p.y, To8(c.r), To8(c.g), To8(c.b), To8(c.a), u, v};
}

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}
float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

// A vector too short to have a direction gives zero rather than a division by almost nothing.
// Callers then get an offset of zero for that edge, not infinities in the mesh.
Vector2 Normalized(Vector2 v) {
    float m = v.magnitude();
    return m > 1e-12f ? v / m : Vector2{};
}

// The segments of a share `turns` of a circle drawn whole in `full` segments. A share a hair over a whole
// number of segments (a right-angle turn, give or take rounding) takes that number, so that the same turn
// gets the same fan however the drawing is turned.
int ArcSegments(int full, float turns) {
    // With 32 segments to the circle, a quarter turn takes 8; a share of 0.250001 gives 8.00003,
    // and taking off 0.001 before rounding up keeps it at 8 instead of 9. The sign of the turn
    // does not matter, and even the smallest turn gets one segment.
    return std::max(1, static_cast<int>(std::ceil(static_cast<float>(full) * std::fabs(turns) - 1e-3f)));
}

Color WithAlpha(Color c, float a) {
    return {c.r, c.g, c.b, a};
}

// Triangles for a convex outline, swept from its top point down both sides at once, so that each one is a
// thin horizontal slice. A fan from one corner would give long slivers across the whole shape, and a
// scanline rasterizer pays per row of every triangle.
void ConvexSlices(std::span<const Vector2> p, int base, std::vector<int>& out) {
    int n = static_cast<int>(p.size());
    if (n < 3) return;
    int top = 0;
    for (int i = 1; i < n; ++i)
        if (p[i].y < p[top].y) top = i;
    // l and r are the ends of the lowest edge reached so far, walking away from each other around
    // the outline. The square (0,0) (10,0) (10,10) (0,10) starts with l = 0 and r = 1, and yields
    // the triangles 0,1,2 and 0,2,3.
    int l = top, r = (top + 1) % n;
    for (int k = 0; k < n - 2; ++k) {
        // The side whose next point is higher up moves first, which keeps the slices flat. Each
        // triangle uses up one point, so n - 2 of them cover the outline; on the last one both
        // sides name the same point. The result is only right for a convex outline.
        int nr = (r + 1) % n, nl = (l + n - 1) % n;
        if (p[nr].y <= p[nl].y) {
            out.insert(out.end(), {base + l, base + r, base + nr});
            r = nr;
        } else {
            out.insert(out.end(), {base + l, base + r, base + nl});
            l = nl;
        }
    }
}

// Per-point offset directions of a closed outline: outward, long enough that edges offset by them move by
// exactly one unit (mitred corners), but never longer than `limit`.
void OutlineNormals(std::span<const Vector2> p, std::vector<Vector2>& out, float limit) {
    size_t n = p.size();
    out.resize(n);
    // The winding decides which side is outward, so outlines work in either order. This matters
    // because a mirroring transform, such as a scale of -1 along one axis, reverses the order of
    // the points.
    float sign = Tessellator::SignedArea2(p) >= 0 ? 1.f : -1.f;
    auto edgeNormal = [&](size_t i) {
        Vector2 d = Normalized(p[(i + 1) % n] - p[i]);
        return Vector2{d.y, -d.x} * sign;
    };
    // Starts with the edge that closes the outline, from the last point back to the first, so that
    // point 0 is mitred like the others.
    Vector2 prev = edgeNormal(n - 1);
    for (size_t i = 0; i < n; ++i) {
        Vector2 cur = edgeNormal(i);
        Vector2 m = (prev + cur) * 0.5f;
        float len2 = m.sqrMagnitude();
        if (len2 < 1e-6f) {
            m = cur; // a full turn back: offset along the edge's own normal
        } else {
            float len = std::sqrt(len2);
            // At a right-angle corner two unit normals average to a length of 0.707, and the
            // result is 1 / 0.707 = 1.414 long: just enough for both edges to move by one unit. On
            // a straight run the length is 1. The sharper the corner the shorter the average,
            // which is why the limit is needed.
            m = m / len * std::min(1.f / len, limit); // the miter, no longer than `limit`
        }
        out[i] = m;
        prev = cur;
    }
}

// Sorted stops with offsets inside [0, 1].
void SortedStops(std::span<const GradientStop> in, std::vector<GradientStop>& out) {
    // The sort is stable, so stops sharing an offset stay in the order given and the later one
    // colours what follows. Offsets that are not finite become 0 before sorting, since NaN has no
    // place in an ordering.
    out.assign(in.begin(), in.end());
    for (GradientStop& s : out) s.offset = std::isfinite(s.offset) ? std::clamp(s.offset, 0.f, 1.f) : 0.f;
    std::stable_sort(out.begin(), out.end(),
                     [](const GradientStop& a, const GradientStop& b) { return a.offset < b.offset; });
}

// Needs at least one stop, sorted as SortedStops leaves them; outside the stops the nearest end
// colour holds. With stops at 0, 0.5, 0.5 and 1, t = 0.5 takes the second stop's colour, while t =
// 0.75 lies halfway between the third and the fourth.
Color ColorAt(const std::vector<GradientStop>& stops, float t) {
    if (t <= stops.front().offset) return stops.front().color;
    if (t >= stops.back().offset) return stops.back().color;
    for (size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].offset) {
            float span = stops[i].offset - stops[i - 1].offset;
            // Two stops that all but share an offset would make this division blow up, so the
            // later one's colour is taken outright.
            float k = span > 1e-6f ? (t - stops[i - 1].offset) / span : 1.f;
            return Color::Lerp(stops[i - 1].color, stops[i].color, k);
        }
    }
    return stops.back().color;
}

// The part of a convex polygon with lo <= t <= hi, where t is linear in position (t = dot(p - o, g)).
void ClipSlab(const std::vector<Vector2>& in, Vector2 o, Vector2 g, float lo, float hi,
              std::vector<Vector2>& out, std::vector<Vector2>& tmp) {
    // Clips twice, first against lo into tmp and then against hi into out. The passes read one
    // vector while they clear and fill the other, so in, tmp and out have to be three different
    // vectors.
    auto tOf = [&](Vector2 p) { return Dot(p - o, g); };
    auto clip = [&](const std::vector<Vector2>& src, std::vector<Vector2>& dst, float bound, bool keepAbove) {
        dst.clear();
        size_t n = src.size();
        for (size_t i = 0; i < n; ++i) {
            Vector2 a = src[i], b = src[(i + 1) % n];
            float ta = tOf(a) - bound, tb = tOf(b) - bound;
            // Flipping the signs turns "keep what is below" into "keep what is above", so a single
            // inside test serves both bounds. A point exactly on a bound counts as inside.
            if (!keepAbove) {
                ta = -ta;
                tb = -tb;
            }
            bool ina = ta >= 0, inb = tb >= 0;
            if (ina) dst.push_back(a);
            // The two ends lie on different sides here, so ta - tb cannot be zero. With ta = 3 and
            // tb = -1 the crossing is 3 / 4 of the way from a to b.
            if (ina != inb) dst.push_back(Vector2::Lerp(a, b, ta / (ta - tb)));
        }
    };
    clip(in, tmp, lo, true);
    clip(tmp, out, hi, false);
}

} // namespace

const char* ToString(DrawKind kind) {
    switch (kind) {
    case DrawKind::Rect:
        return "Rect";
    case DrawKind::RoundedRect:
        return "RoundedRect";
    case DrawKind::Circle:
        return "Circle";
    case DrawKind::Ellipse:
        return "Ellipse";
    case DrawKind::Polygon:
        return "Polygon";
    case DrawKind::Polyline:
        return "Polyline";
    case DrawKind::Mesh:
        return "Mesh";
    case DrawKind::Gradient:
        return "Gradient";
    case DrawKind::Shadow:
        return "Shadow";
    case DrawKind::Image:
        return "Image";
    case DrawKind::Text:
        return "Text";
    }
    // Reached only by a value that is none of the kinds listed above.
    return "?";
}

// The first device clip is the reference rectangle seen through root, so until SetViewport says
// otherwise nothing is drawn outside the reference area.
Painter::Painter(Vector2 referenceSize, const Affine2& root) {
    SetViewport(referenceSize, root, root.ApplyBounds({0, 0, referenceSize.x, referenceSize.y}));
}

// Drops pushed transforms, clips, alphas and tags and starts again from the root values. Kept
// drawings stay: Replay compares the clip, the alpha and the transform itself, and refuses those
// that no longer fit the new viewport.
void Painter::SetViewport(Vector2 referenceSize, const Affine2& root, const Box& deviceClip) {
    size_ = referenceSize;
    root_ = root;
    rootClip_ = deviceClip;
    transforms_.clear();
    clips_.clear();
    alphas_.clear();
    tags_.clear();
    transform_ = root_;
    clip_ = rootClip_;
    alpha_ = 1;
    tag_.clear();
}

// This class owns no pixels, so there is nothing to fill and the colour is ignored.
void Painter::Clear(Color) {}

// Pushes that were never popped are reported and dropped, so one unbalanced frame cannot shift or
// clip the next. The sweep of kept drawings comes last: keeping_ points into kept_, and must have
// been let go before entries are erased.
void Painter::BeginFrame() {
    if (!transforms_.empty() || !clips_.empty() || !alphas_.empty() || !tags_.empty())
        Log::Warning("Painter: the last frame ended with pushed state (" +
                     std::to_string(transforms_.size()) + " transforms, " + std::to_string(clips_.size()) +
                     " clips, " + std::to_string(alphas_.size()) + " alphas); starting clean");
    SetViewport(size_, root_, rootClip_);
    ResetStats();
    if (keeping_) StopKeeping(false); // left open over the frame's end: kept, but not shown in this one
    keptDepth_ = 0;
    inLayer_ = false;
    ++frames_;
    // The sweep walks all the entries, so it runs every tenth frame, or at once when the kept
    // drawings outgrow their budget.
    if (frames_ % 10 == 0 || keptBytes_ > kKeptBudgetBytes) LetGoOfKept();
}

// Works in two passes: first whatever has not been used for kKeptIdleFrames frames goes, then, if
// the total is still over budget, the least recently used drawings go until it fits. keptBytes_ is
// the sum of the bytes of the entries in kept_, so each erase has to be matched by a subtraction.
void Painter::LetGoOfKept() {
    for (auto it = kept_.begin(); it != kept_.end();) {
        if (it->second.lastUsed + kKeptIdleFrames >= frames_) {
            ++it;
            continue;
        }
        keptBytes_ -= it->second.bytes;
        it = kept_.erase(it);
    }
    for (auto it = seen_.begin(); it != seen_.end();)
        it = it->second + kKeptIdleFrames < frames_ ? seen_.erase(it) : std::next(it);
    for (auto it = layouts_.begin(); it != layouts_.end();)
        it = it->second.lastUsed + kKeptIdleFrames < frames_ ? layouts_.erase(it) : std::next(it);
    if (keptBytes_ <= kKeptBudgetBytes) return;
    // Pairs sort by the frame of last use first, oldest in front; drawings last used on the same
    // frame fall in key order.
    std::vector<std::pair<uint64_t, uint64_t>> byAge;
    for (const auto& [key, k] : kept_) byAge.emplace_back(k.lastUsed, key);
    std::sort(byAge.begin(), byAge.end());
    for (const auto& [used, key] : byAge) {
        if (keptBytes_ <= kKeptBudgetBytes) break;
        auto it = kept_.find(key);
        keptBytes_ -= it->second.bytes;
        kept_.erase(it);
    }
}

// --- kept drawing ----------------------------------------------------------------------------------

uint64_t MeshHash(std::span<const PaintVertex> vertices, std::span<const int> indices) {
    // Vertices and indices are hashed as raw bytes, the second hash seeded with the first, so 0.0
    // and -0.0 count as different. Setting the lowest bit keeps the result from being 0, which
    // MergeKeptCalls uses to mark a mesh that still has to be hashed.
    uint64_t h = HashBytes(0x6D657368ull, vertices.data(), vertices.size() * sizeof(PaintVertex));
    return HashBytes(h, indices.data(), indices.size() * sizeof(int)) | 1;
}

// Without a version to go by, a drawing is recorded only on its second miss: the first puts the
// key in seen_ and draws as usual, the second records, and the use after that can replay. Content
// that changes its key each time is therefore never stored. Only the outermost scope records,
// because there is a single keeping_; the depth is counted even when nothing is kept, so the
// destructor can always undo it.
Painter::Kept::Kept(Painter& p, uint64_t key) : p_(p) {
    const bool outermost = p_.keptDepth_++ == 0;
    if (!outermost || key == 0 || !p_.keepsDrawing()) return;
    replayed_ = p_.Replay(key, 0);
    if (replayed_) return;
    auto [seen, first] = p_.seen_.try_emplace(key, p_.frames_);
    seen->second = p_.frames_;
    if (first) return;
    p_.seen_.erase(seen);
    p_.StartKeeping(key, 0);
    keeping_ = true;
}

// Records on the first miss, as the caller's version tells whether the content is still the same.
// A new version makes Replay fail, and StartKeeping then replaces the old drawing under the same
// key.
Painter::Kept::Kept(Painter& p, uint64_t key, uint64_t version) : p_(p) {
    const bool outermost = p_.keptDepth_++ == 0;
    if (!outermost || key == 0 || !p_.keepsDrawing()) return;
    replayed_ = p_.Replay(key, version);
    if (replayed_) return;
    p_.StartKeeping(key, version);
    keeping_ = true;
}

// keeping_ here is the scope's own flag; the painter may already have given the drawing up because
// of an image, in which case StopKeeping returns at once. The depth is tested before it goes down
// because BeginFrame sets it to 0 even while a scope is open.
Painter::Kept::~Kept() {
    if (keeping_) p_.StopKeeping();
    if (p_.keptDepth_ > 0) --p_.keptDepth_;
}

// --- layers ----------------------------------------------------------------------------------------

Painter::Layer::Layer(Painter& p, uint64_t key, float degrees)
    : p_(p), transform_(p.transform_), clip_(p.clip_) {
    // Falls back to drawing in place unless the backend may take the content as a separate
    // picture: it needs a key, and must not sit inside another layer, inside a Kept scope or under
    // a half plane. BeginLayer then decides whether the picture is shown as it is, painted anew,
    // or not used at all.
    LayerStart start = LayerStart::drawn;
    if (key != 0 && !p_.inLayer_ && p_.keptDepth_ == 0 && p_.halfPlanes_.empty())
        start = p_.BeginLayer(key, p_.transform_, degrees);
    switch (start) {
    case LayerStart::shown:
        shown_ = true;
        break;
    case LayerStart::painting:
        painting_ = true;
        // While this is set, layers opened inside are drawn straight into this one's picture.
        p_.inLayer_ = true;
        // Painted unturned: what the picture's turn brings into view must not have been clipped off at
        // the edge of the screen.
        if (p_.clip_ == p_.rootClip_)
            p_.clip_ = p_.rootClip_.Inflated(std::max(p_.rootClip_.width, p_.rootClip_.height) * 0.25f);
        break;
    case LayerStart::drawn:
        // No picture is used, so the turn goes into the transform and the content is drawn turned.
        // When painting, the turn is left out here.
        p_.Rotate(degrees);
        break;
    }
}

// Puts back the transform and the clip of the constructor, undoing the turn or the widened clip,
// before EndLayer runs. EndLayer is called only for a layer that was being painted, so it pairs
// with a BeginLayer that returned painting.
Painter::Layer::~Layer() {
    p_.transform_ = transform_;
    p_.clip_ = clip_;
    if (!painting_) return;
    p_.inLayer_ = false;
    p_.EndLayer();
}

// Hands over a kept drawing if it still fits, and otherwise returns false with nothing drawn, so
// that the caller draws afresh. Alpha and clip must match exactly: alpha is already mixed into the
// vertex colours, and the clip was recorded in device pixels.
bool Painter::Replay(uint64_t key, uint64_t version) {
    auto it = kept_.find(key);
    if (it == kept_.end()) return false;
    KeptDrawing& k = it->second;
    if (k.version != version || k.alpha != alpha_ || !(k.clip == clip_)) return false;
    const bool same = k.transform == transform_;
    // Maps where the drawing was in device pixels to where it should be now: back through the old
    // transform, then forward through the new one.
    const Affine2 d = same ? Affine2{} : transform_ * k.transform.Inverse();
    if (!same) {
        // A turn and a move only: outlines and feathered edges were made in device pixels.
        constexpr float kTolerance = 1e-4f;
        // A turn has a = d, b = -c and a * a + b * b = 1. A shift by 5 pixels leaves a = d = 1 and
        // passes; scaling by 2 gives 4 instead of 1 and fails, as would a mirror or a skew. In
        // those cases one-pixel rims and segment counts would no longer suit the new size.
        if (!k.movable || std::fabs(d.a - d.d) > kTolerance || std::fabs(d.b + d.c) > kTolerance ||
            std::fabs(d.a * d.a + d.b * d.b - 1.f) > kTolerance)
            return false;
    }
    k.lastUsed = frames_;
    HandOver(k, same ? nullptr : &d);
    // The counts are those of the original draw calls, taken before fills were merged, so a
    // replayed frame reports the same work as a freshly drawn one.
    stats_.drawCalls += k.stats.drawCalls;
    stats_.triangles += k.stats.triangles;
    stats_.textRuns += k.stats.textRuns;
    ++stats_.replayed;
    return true;
}

// Submits the recorded calls in their order, either as they stand (move is null) or carried along
// by a turn and shift. The clip is passed on unmoved because Replay has checked that it is still
// the current one. Tags come from the current tag_, not from the time of recording.
void Painter::HandOver(const KeptDrawing& k, const Affine2* move) {
    // Mixed into each mesh hash below, so that the same triangles at another place do not look
    // unchanged to a backend that compares hashes.
    const uint64_t moved = move ? HashBytes(0x6B6570746D6F7665ull, move, sizeof *move) : 0;
    const KeptGeometry& g = *k.geometry;
    for (const KeptCall& call : k.calls) {
        if (call.text) {
            // Text is moved through its transform alone; baseline, size and width stay in local
            // units.
            const Affine2 runTransform = move ? *move * call.runTransform : call.runTransform;
            TextRunDraw run{call.runText,  call.size,  call.bold,   call.color,
                            call.baseline, call.width, runTransform};
            DrawInfo info{DrawKind::Text, move ? move->ApplyBounds(call.bounds) : call.bounds,
                          call.color,     call.clip,
                          nullptr,        tag_};
            SubmitText(run, info);
            continue;
        }
        std::span<const PaintVertex> vertices{g.vertices.data() + call.vertex, call.vertices};
        const std::span<const int> indices{g.indices.data() + call.index, call.indices};
        if (!move) {
            DrawInfo info{call.kind, call.bounds, call.color, call.clip, nullptr, tag_};
            info.keptHash = call.hash;
            // Bounded once the drawing is whole (see `StopKeeping`).
            std::span<const TriangleRun> runs;
            // KeepMesh hands over an unfinished drawing when an image turns up, and g.runs is
            // still empty then. The test leaves the span empty in that case instead of pointing
            // past the end.
            if (call.run + TriangleRunCount(call.indices) <= g.runs.size())
                runs = {g.runs.data() + call.run, TriangleRunCount(call.indices)};
            SubmitKeptMesh({vertices, indices, runs, k.owner, call.reach, call.visible}, info);
            continue;
        }
        // Moves a copy, not the kept vertices: the move is measured from the transform at
        // recording, so changing them in place would add up from one frame to the next.
        replayVertices_.assign(vertices.begin(), vertices.end());
        for (PaintVertex& v : replayVertices_) {
            const Vector2 p = move->Apply({v.x, v.y});
            v.x = p.x;
            v.y = p.y;
        }
        DrawInfo info{call.kind, move->ApplyBounds(call.bounds), call.color, call.clip, nullptr, tag_};
        info.keptHash = Mix(call.hash, moved) | 1;
        SubmitMesh(replayVertices_, indices, info);
    }
}

// Makes a new entry or empties the old one under this key, taking the old size off keptBytes_
// first. From here until StopKeeping, bytes is 0 and the entry is not part of the total. The
// transform, clip and alpha noted here are what Replay compares against.
void Painter::StartKeeping(uint64_t key, uint64_t version) {
    KeptDrawing& k = kept_[key];
    keptBytes_ -= k.bytes;
    k = KeptDrawing{};
    k.version = version;
    k.transform = transform_;
    k.clip = clip_;
    k.alpha = alpha_;
    k.lastUsed = frames_;
    k.geometry = std::make_shared<KeptGeometry>();
    keeping_ = &k;
    keepingKey_ = key;
    culledAtKeep_ = stats_.culled;
    // What was drawn so far this frame is not part of it.
    k.stats = stats_;
}

// Finishes the recording: merges the calls, bounds their triangles, trims the storage and then
// adds its size to the total. The order matters, as the triangle runs are made for the merged
// index ranges and the size is read from the trimmed capacities. An entry that recorded nothing is
// erased; its bytes were never added.
void Painter::StopKeeping(bool handOver) {
    if (!keeping_) return; // let go of on the way (an image)
    KeptDrawing& k = *keeping_;
    keeping_ = nullptr;
    // Something culled here might come into view if the drawing moved, and it is not in the
    // recording. Such a drawing may only be replayed in place.
    if (stats_.culled != culledAtKeep_) k.movable = false;
    // StartKeeping left the running totals in k.stats, so the difference is this drawing's share:
    // 12 draw calls at the start and 20 now make 8.
    k.stats = {stats_.drawCalls - k.stats.drawCalls, stats_.triangles - k.stats.triangles,
               stats_.textRuns - k.stats.textRuns, 0, 0};
    if (k.calls.empty()) {
        kept_.erase(keepingKey_);
        return;
    }
    MergeKeptCalls(k);
    KeptGeometry& g = *k.geometry;
    for (KeptCall& call : k.calls) {
        if (call.text) continue;
        call.run = g.runs.size();
        BoundTriangleRuns({g.vertices.data() + call.vertex, call.vertices},
                          {g.indices.data() + call.index, call.indices}, g.runs);
    }
    g.vertices.shrink_to_fit();
    g.indices.shrink_to_fit();
    g.runs.shrink_to_fit();
    k.calls.shrink_to_fit();
    k.owner = k.geometry;
    k.bytes = sizeof k + sizeof g + g.vertices.capacity() * sizeof(PaintVertex) +
              g.indices.capacity() * sizeof(int) + g.runs.capacity() * sizeof(TriangleRun) +
              k.calls.capacity() * sizeof(KeptCall);
    keptBytes_ += k.bytes;
    // Handed over as every later frame hands it over, so that a picture kept between frames sees the
    // same drawing on the frame it was kept and on the next.
    if (handOver) HandOver(k, nullptr);
}

// Walks the calls once and folds each into the one before when both are meshes with the same clip
// and their ranges touch in the shared arrays. Only neighbours are joined, so the painting order
// does not change. A merged call keeps the kind and colour of its first fill, while its bounds and
// reach grow to cover them all.
void Painter::MergeKeptCalls(KeptDrawing& k) {
    // A kept street is hundreds of fills, each of which a backend would take in, compare and pass by on
    // its own every frame. Fills one after the other under one clip are the same triangles in the same
    // order as one mesh, so they are handed over as one.
    KeptGeometry& g = *k.geometry;
    std::vector<KeptCall> merged;
    merged.reserve(k.calls.size());
    // Indices count from the call's own first vertex, not from the start of the shared array, so
    // they are checked against the call's vertex count.
    auto indicesInRange = [&g](const KeptCall& call) {
        for (size_t i = call.index; i < call.index + call.indices; ++i)
            if (g.indices[i] < 0 || static_cast<size_t>(g.indices[i]) >= call.vertices) return false;
        return true;
    };
    bool lastInRange = false;
    for (KeptCall& call : k.calls) {
        const bool inRange = !call.text && indicesInRange(call);
        if (!merged.empty() && lastInRange && inRange) {
            KeptCall& last = merged.back();
            // Out of range, an index moved up by the fills before would name another corner; a fill
            // that cannot show is passed by on its own.
            if (!last.text && !call.text && last.visible && call.visible && last.clip == call.clip &&
                last.vertex + last.vertices == call.vertex && last.index + last.indices == call.index) {
                // Moves the indices past the vertices already in the merged call: after a fill of
                // 4 vertices, the triangle 0,1,2 becomes 4,5,6. This has to come before
                // last.vertices grows, or the shift would be too large.
                for (size_t i = call.index; i < call.index + call.indices; ++i)
                    g.indices[i] += static_cast<int>(last.vertices);
                last.vertices += call.vertices;
                last.indices += call.indices;
                last.bounds = Box::Union(last.bounds, call.bounds);
                last.reach = Box::Union(last.reach, call.reach);
                last.hash = 0; // hashed again below
                continue;
            }
        }
        merged.push_back(std::move(call));
        lastInRange = inRange;
    }
    for (KeptCall& call : merged)
        if (!call.text && call.hash == 0)
            call.hash = MeshHash({g.vertices.data() + call.vertex, call.vertices},
                                 {g.indices.data() + call.index, call.indices});
    k.calls = std::move(merged);
}

// Appends a copy of mesh_ to the shared arrays, with indices still relative to the call's own
// vertices. An image ends the recording: what was kept goes to the backend, the entry is erased,
// and keeping_ is left null, which tells Submit to send the image and whatever follows directly.
void Painter::KeepMesh(DrawKind kind, const Box& bounds, Color color, const ImageView* image) {
    KeptDrawing& k = *keeping_;
    if (image) {
        // Its pixels may change under the same view: drawn afresh each time, never kept. What was kept
        // so far still has to be shown, before the image.
        keeping_ = nullptr;
        k.owner = k.geometry;
        HandOver(k, nullptr);
        kept_.erase(keepingKey_);
        return;
    }
    KeptCall call;
    call.kind = kind;
    call.bounds = bounds;
    call.clip = clip_;
    // A clip closer than the kept drawing's own would not follow it when it moves.
    if (!(clip_ == k.clip)) k.movable = false;
    call.color = color;
    KeptGeometry& g = *k.geometry;
    call.vertex = g.vertices.size();
    call.vertices = mesh_.vertices.size();
    call.index = g.indices.size();
    call.indices = mesh_.indices.size();
    call.hash = MeshHash(mesh_.vertices, mesh_.indices);
    // Records the box the vertices cover and whether one of them has any alpha; MergeKeptCalls
    // leaves calls without alpha on their own.
    call.visible = MeshReach(mesh_.vertices, call.reach);
    g.vertices.insert(g.vertices.end(), mesh_.vertices.begin(), mesh_.vertices.end());
    g.indices.insert(g.indices.end(), mesh_.indices.begin(), mesh_.indices.end());
    k.calls.push_back(std::move(call));
}

// Stores the run's transform next to its local baseline, so HandOver can move the text by changing
// the transform only. As with meshes, a clip narrower than the drawing's own ties the drawing to
// its place.
void Painter::KeepText(const TextRunDraw& run, const DrawInfo& info) {
    KeptCall call;
    call.text = true;
    call.kind = DrawKind::Text;
    call.bounds = info.bounds;
    call.clip = clip_;
    if (!(clip_ == keeping_->clip)) keeping_->movable = false;
    call.color = run.color;
    call.runText = run.text;
    call.size = run.size;
    call.width = run.width;
    call.bold = run.bold;
    call.baseline = run.baseline;
    call.runTransform = run.transform;
    keeping_->calls.push_back(std::move(call));
}

// --- state -----------------------------------------------------------------------------------------

void Painter::PushTransform() {
    transforms_.push_back(transform_);
}
// A pop without a push is ignored, here and in the other pops, so the root state is never lost.
void Painter::PopTransform() {
    if (transforms_.empty()) return;
    transform_ = transforms_.back();
    transforms_.pop_back();
}
// New steps are multiplied on the right and so act in the current local coordinates, the latest
// one first. Over an identity root, Translate by (10, 0) and then Scale by 2 sends the local point
// (1, 0) to 12, not 22.
void Painter::Translate(Vector2 o) {
    transform_ = transform_ * Affine2::Translation(o);
}
void Painter::Rotate(float degrees) {
    transform_ = transform_ * Affine2::Rotation(degrees);
}
void Painter::Scale(float sx, float sy) {
    transform_ = transform_ * Affine2::Scaling(sx, sy);
}
void Painter::Concat(const Affine2& m) {
    transform_ = transform_ * m;
}

// Clips are upright boxes in device pixels. Under a turn the new one is the bounding box of the
// turned box, which is larger than the box itself; PushHalfPlane can cut along slanted lines.
// Intersecting means a nested clip can only narrow the one around it.
void Painter::PushClip(const Box& box) {
    clips_.push_back(clip_);
    clip_ = Box::Intersect(clip_, transform_.ApplyBounds(box));
}
void Painter::PopClip() {
    if (clips_.empty()) return;
    clip_ = clips_.back();
    clips_.pop_back();
}

// The line is fixed in device pixels when pushed, so later transform changes do not move it. The
// point `inside` picks the side to keep: measured with side 1 first, the side is flipped if that
// comes out negative.
void Painter::PushHalfPlane(Vector2 point, Vector2 along, Vector2 inside) {
    HalfPlane h{transform_.Apply(point), transform_.ApplyVector(along), 1};
    const Vector2 in = transform_.Apply(inside);
    h.side = h.Inside(in.x, in.y) < 0 ? -1.f : 1.f;
    halfPlanes_.push_back(h);
}
void Painter::PopHalfPlane() {
    if (!halfPlanes_.empty()) halfPlanes_.pop_back();
}

void Painter::CutMesh(const HalfPlane& h) {
    // Each triangle keeps the part on the inside: none, itself, or a triangle or quad cut along the line.
    std::vector<PaintVertex>& v = mesh_.vertices;
    std::vector<int> kept;
    kept.reserve(mesh_.indices.size());
    // Adds a vertex where an edge meets the line, blending colour, alpha and texture position.
    // With fa = 2 and fb = -6 it lies 2 / 8 = 0.25 of the way from a to b.
    auto cut = [&](const PaintVertex& a, const PaintVertex& b, float fa, float fb) {
        const float t = fa / (fa - fb);
        auto mix8 = [t](uint8_t x, uint8_t y) {
            return static_cast<uint8_t>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - x) * t));
        };
        v.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, mix8(a.r, b.r), mix8(a.g, b.g),
                     mix8(a.b, b.b), mix8(a.a, b.a), a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t});
        return static_cast<int>(v.size() - 1);
    };
    for (size_t i = 0; i + 2 < mesh_.indices.size(); i += 3) {
        const int idx[3] = {mesh_.indices[i], mesh_.indices[i + 1], mesh_.indices[i + 2]};
        float f[3];
        int inside = 0;
        for (int k = 0; k < 3; ++k) {
            const PaintVertex& p = v[static_cast<size_t>(idx[k])];
            f[k] = h.Inside(p.x, p.y);
            inside += f[k] >= 0;
        }
        if (inside == 3) {
            kept.insert(kept.end(), idx, idx + 3);
            continue;
        }
        if (inside == 0) continue;
        // One or two corners are inside at this point, and the line crosses two edges, so there
        // are three or four points and the array cannot overflow. Three make one triangle and four
        // make two, fanned from the first.
        int poly[4], n = 0;
        for (int k = 0; k < 3; ++k) {
            const int a = idx[k], b = idx[(k + 1) % 3];
            const float fa = f[k], fb = f[(k + 1) % 3];
            if (fa >= 0) poly[n++] = a;
            if ((fa >= 0) != (fb >= 0)) {
                // Copies: `cut` may grow the vertex array.
                const PaintVertex va = v[static_cast<size_t>(a)], vb = v[static_cast<size_t>(b)];
                poly[n++] = cut(va, vb, fa, fb);
            }
        }
        for (int k = 1; k + 1 < n; ++k) kept.insert(kept.end(), {poly[0], poly[k], poly[k + 1]});
    }
    // Only the indices are replaced. Vertices outside stay in the array unreferenced, so existing
    // indices remain valid for the next half plane.
    mesh_.indices.swap(kept);
}

// Nested alphas multiply: 0.5 inside 0.5 draws at 0.25. A value that is not finite counts as 0.
// The old value is stored rather than divided out on the pop, which would be impossible after a 0.
void Painter::PushAlpha(float a) {
    alphas_.push_back(alpha_);
    alpha_ *= std::isfinite(a) ? std::clamp(a, 0.f, 1.f) : 0.f;
}
void Painter::PopAlpha() {
    if (alphas_.empty()) return;
    alpha_ = alphas_.back();
    alphas_.pop_back();
}

// Notes the old length even when no tag is added, so each PopTag still matches its push. Pushing
// "hud" and then "score" gives "hud/score", and the pop cuts it back to 3 characters.
void Painter::PushTag(std::string_view t) {
    tags_.push_back(tag_.size());
    if (!wantsTags() || t.empty()) return;
    if (!tag_.empty()) tag_ += '/';
    tag_ += t;
}
void Painter::PopTag() {
    if (tags_.empty()) return;
    tag_.resize(tags_.back());
    tags_.pop_back();
}

// Remembers how deep each stack is, so that the destructor can pop what was pushed since. The
// transform is saved by value as well, because Translate, Rotate, Scale and Concat change it
// without a push.
Painter::Scope::Scope(Painter& p)
    : p_(p), transform_(p.transform_), transforms_(p.transforms_.size()), clips_(p.clips_.size()),
      alphas_(p.alphas_.size()), tags_(p.tags_.size()), halfPlanes_(p.halfPlanes_.size()) {}

Painter::Scope::~Scope() {
    while (p_.transforms_.size() > transforms_) p_.PopTransform();
    while (p_.clips_.size() > clips_) p_.PopClip();
    while (p_.alphas_.size() > alphas_) p_.PopAlpha();
    while (p_.tags_.size() > tags_) p_.PopTag();
    while (p_.halfPlanes_.size() > halfPlanes_) p_.PopHalfPlane();
    // Comes after the pops, since PopTransform overwrites transform_ with whatever was pushed
    // inside the scope.
    p_.transform_ = transform_;
}

// --- helpers -----------------------------------------------------------------------------------------

int Painter::SegmentsFor(float localRadius) const {
    // The two axes of the transform may be scaled differently, and the larger scale decides, so
    // that the stretched side still looks round: radius 10 under a scale of 2 by 3 is measured as
    // 30 pixels.
    float sx = Vector2(transform_.a, transform_.b).magnitude(),
          sy = Vector2(transform_.c, transform_.d).magnitude();
    return Tessellator::CircleSegments(std::fabs(localRadius) * std::max(sx, sy));
}

void Painter::ToDevice(std::span<const Vector2> local, std::vector<Vector2>& out) const {
    out.resize(local.size());
    for (size_t i = 0; i < local.size(); ++i) out[i] = transform_.Apply(local[i]);
}

Box Painter::BoundsOf(std::span<const Vector2> pts) {
    if (pts.empty()) return {};
    Vector2 lo = pts[0], hi = pts[0];
    for (Vector2 p : pts) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Box::MinMax(lo, hi);
}

// Takes the finished mesh_ and decides its fate: cut by the half planes, dropped if it misses the
// clip, otherwise counted and then either recorded or sent to the backend.
void Painter::Submit(DrawKind kind, const Box& bounds, Color color, const ImageView* image) {
    for (const HalfPlane& h : halfPlanes_) CutMesh(h);
    // Cut away whole: nothing was lost to the clip, so kept drawing stays movable.
    if (!halfPlanes_.empty() && mesh_.indices.empty()) return;
    if (mesh_.indices.empty() || !bounds.Overlaps(clip_)) {
        ++stats_.culled;
        return;
    }
    ++stats_.drawCalls;
    stats_.triangles += mesh_.indices.size() / 3;
    DrawInfo info{kind, bounds, color, clip_, image, tag_};
    if (keeping_) {
        KeepMesh(kind, bounds, color, image);
        // KeepMesh clears keeping_ when it meets an image. The image then goes on to the backend
        // below, after the calls that came before it.
        if (keeping_) return; // handed over with the rest of the kept drawing
    }
    SubmitMesh(mesh_.vertices, mesh_.indices, info);
}

// Text goes nowhere unless a backend overrides this.
void Painter::SubmitText(const TextRunDraw&, const DrawInfo&) {}

// A backend with no use for the triangle runs, the reach or the owner receives a kept mesh like
// any other.
void Painter::SubmitKeptMesh(const KeptMesh& mesh, const DrawInfo& info) {
    SubmitMesh(mesh.vertices, mesh.indices, info);
}

bool Painter::MeshReach(std::span<const PaintVertex> vertices, Box& reach) {
    bool visible = false;
    float top = 1e30f, bottom = -1e30f, left = 1e30f, right = -1e30f;
    for (const PaintVertex& p : vertices) {
        visible |= p.a != 0;
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
    }
    if (!(top == top) || !(bottom == bottom) || !(left == left) || !(right == right))
        top = left = -1e30f, bottom = right = 1e30f; // not numbers: let the rasterizer judge
    reach = Box::MinMax({left, top}, {right, bottom});
    return visible;
}

void Painter::FillDevicePolygon(std::vector<Vector2>& pts, Color color, DrawKind kind, bool convexHint) {
    // Repeated points go first, because an edge without length has no normal to offset along.
    std::vector<Vector2> clean = Tessellator::WithoutDuplicates(pts);
    if (antiAlias()) clean = Tessellator::Simplified(clean, kSimplifyPixels, true);
    if (clean.size() < 3) return;
    Box bounds = BoundsOf(clean);
    if (!bounds.Overlaps(clip_)) {
        ++stats_.culled;
        return;
    }
    mesh_.clear();
    size_t n = clean.size();
    bool convex = convexHint || Tessellator::IsConvex(clean);
    if (antiAlias()) {
        // The offset is only half a pixel, so a limit of 100 lets sharp tips keep nearly their
        // full miter: at most 50 pixels.
        OutlineNormals(clean, scratch2_, 100.f);
        Color edge = WithAlpha(color, 0);
        // The edge is softened over one pixel: an opaque ring half a pixel inside the outline, a
        // clear one half a pixel outside, and a band of quads between them. A rectangle gets 8
        // vertices, 8 triangles for the band and 2 for the middle.
        for (size_t i = 0; i < n; ++i) mesh_.vertices.push_back(Vert(clean[i] - scratch2_[i] * 0.5f, color));
        for (size_t i = 0; i < n; ++i) mesh_.vertices.push_back(Vert(clean[i] + scratch2_[i] * 0.5f, edge));
        for (size_t i = 0; i < n; ++i) {
            int a = static_cast<int>(i), b = static_cast<int>((i + 1) % n), N = static_cast<int>(n);
            mesh_.indices.insert(mesh_.indices.end(), {a, b, N + b, a, N + b, N + a});
        }
    } else {
        for (Vector2 p : clean) mesh_.vertices.push_back(Vert(p, color));
    }
    // The middle is triangulated on the original outline, but its indices name the first n
    // vertices. With anti-aliasing those are the inner ring, whose points stand in the same order,
    // so the base is 0 either way.
    if (convex) {
        ConvexSlices(clean, 0, mesh_.indices);
    } else {
        std::vector<int> tri = Tessellator::Triangulate(clean);
        mesh_.indices.insert(mesh_.indices.end(), tri.begin(), tri.end());
    }
    Submit(kind, bounds, color);
}

void Painter::StrokeDeviceRing(std::vector<Vector2>& pts, float localWidth, Color color, DrawKind kind) {
    std::vector<Vector2> clean = Tessellator::WithoutDuplicates(pts);
    if (antiAlias()) clean = Tessellator::Simplified(clean, kSimplifyPixels, true);
    if (clean.size() < 2 || !(localWidth > 0)) return;
    float w = localWidth * transform_.scaleFactor();
    if (w < 1) {
        color.a *= w; // a hairline: one pixel wide, as faint as its true width
        w = 1;
    }
    Box bounds = BoundsOf(clean).Inflated(w * 0.5f);
    if (!bounds.Overlaps(clip_)) {
        ++stats_.culled;
        return;
    }
    OutlineNormals(clean, scratch2_, kMiterLimit);
    mesh_.clear();
    int n = static_cast<int>(clean.size());
    float hw = w * 0.5f;
    bool aa = antiAlias();
    Color edge = WithAlpha(color, 0);
    // Rings from outside in; consecutive rings are joined by quads.
    float offs[4] = {hw + 0.5f, hw - 0.5f, -(hw - 0.5f), -(hw + 0.5f)};
    int rings = aa ? 4 : 2;
    if (!aa) {
        offs[0] = hw;
        offs[1] = -hw;
    }
    for (int r = 0; r < rings; ++r) {
        Color c = aa && (r == 0 || r == 3) ? edge : color;
        for (int i = 0; i < n; ++i) mesh_.vertices.push_back(Vert(clean[i] + scratch2_[i] * offs[r], c));
    }
    for (int r = 0; r + 1 < rings; ++r)
        for (int i = 0; i < n; ++i) {
            int j = (i + 1) % n, a = r * n, b = (r + 1) * n;
            mesh_.indices.insert(mesh_.indices.end(), {a + i, a + j, b + j, a + i, b + j, b + i});
        }
    Submit(kind, bounds, color);
}

// --- shapes ------------------------------------------------------------------------------------------

void Painter::FillRect(const Box& box, Color color) {
    if (!Visible(color) || box.empty()) return;
    Vector2 local[4] = {{box.x, box.y}, {box.xMax(), box.y}, {box.xMax(), box.yMax()}, {box.x, box.yMax()}};
    // The corners are mapped one by one, so a turned or skewed box comes out as a four-sided
    // polygon. It stays convex under such transforms, which is what the final `true` promises.
    ToDevice(local, scratch_);
    FillDevicePolygon(scratch_, Faded(color), DrawKind::Rect, true);
}

void Painter::StrokeRect(const Box& box, float width, Color color) {
    if (!Visible(color)) return;
    // An empty box is not turned away as in FillRect, since a box without height can still have an
    // outline; StrokeDeviceRing needs only two distinct points.
    Vector2 local[4] = {{box.x, box.y}, {box.xMax(), box.y}, {box.xMax(), box.yMax()}, {box.x, box.yMax()}};
    ToDevice(local, scratch_);
    StrokeDeviceRing(scratch_, width, Faded(color), DrawKind::Rect);
}

void Painter::FillRoundedRect(const Box& box, CornerRadii r, Color color) {
    if (!Visible(color) || box.empty()) return;
    float maxR = std::max({r.topLeft, r.topRight, r.bottomRight, r.bottomLeft});
    if (!(maxR > 0)) return FillRect(box, color);
    // Each corner is a quarter of a circle, so it gets a quarter of the segments, and at least
    // one. The largest radius sets the count for all four corners.
    std::vector<Vector2> local = Tessellator::RoundedRect(box, r, std::max(1, SegmentsFor(maxR) / 4));
    ToDevice(local, scratch_);
    FillDevicePolygon(scratch_, Faded(color), DrawKind::RoundedRect, true);
}

void Painter::StrokeRoundedRect(const Box& box, CornerRadii r, float width, Color color) {
    if (!Visible(color)) return;
    float maxR = std::max({r.topLeft, r.topRight, r.bottomRight, r.bottomLeft, 0.f});
    std::vector<Vector2> local = Tessellator::RoundedRect(box, r, std::max(1, SegmentsFor(maxR) / 4));
    ToDevice(local, scratch_);
    StrokeDeviceRing(scratch_, width, Faded(color), DrawKind::RoundedRect);
}

void Painter::FillCircle(Vector2 c, float radius, Color color) {
    if (!Visible(color) || !(radius > 0)) return;
    std::vector<Vector2> local = Tessellator::Ellipse(c, {radius, radius}, SegmentsFor(radius));
    ToDevice(local, scratch_);
    FillDevicePolygon(scratch_, Faded(color), DrawKind::Circle, true);
}

void Painter::StrokeCircle(Vector2 c, float radius, float width, Color color) {
    if (!Visible(color) || !(radius > 0)) return;
    // The segments are counted for the outer rim of the stroke, not its middle line, because that
    // is where the flat pieces would show first.
    std::vector<Vector2> local =
        Tessellator::Ellipse(c, {radius, radius}, SegmentsFor(radius + width * 0.5f));
    ToDevice(local, scratch_);
    StrokeDeviceRing(scratch_, width, Faded(color), DrawKind::Circle);
}

void Painter::FillEllipse(Vector2 c, Vector2 r, Color color) {
    if (!Visible(color) || !(r.x > 0) || !(r.y > 0)) return;
    std::vector<Vector2> local = Tessellator::Ellipse(c, r, SegmentsFor(std::max(r.x, r.y)));
    ToDevice(local, scratch_);
    FillDevicePolygon(scratch_, Faded(color), DrawKind::Ellipse, true);
}

void Painter::StrokeEllipse(Vector2 c, Vector2 r, float width, Color color) {
    if (!Visible(color) || !(r.x > 0) || !(r.y > 0)) return;
    std::vector<Vector2> local = Tessellator::Ellipse(c, r, SegmentsFor(std::max(r.x, r.y) + width * 0.5f));
    ToDevice(local, scratch_);
    StrokeDeviceRing(scratch_, width, Faded(color), DrawKind::Ellipse);
}

void Painter::FillPie(Vector2 c, Vector2 r, float startDeg, float endDeg, Color color) {
    if (!Visible(color) || !(r.x > 0) || !(r.y > 0)) return;
    // A pie goes once around at most, in either direction; angles further apart count as a full
    // turn.
    float sweep = std::clamp(endDeg - startDeg, -360.f, 360.f);
    if (std::fabs(sweep) < 1e-3f) return;
    int segs = ArcSegments(SegmentsFor(std::max(r.x, r.y)), sweep / 360.f);
    std::vector<Vector2> local{c};
    Tessellator::AppendArc(local, c, r, startDeg, startDeg + sweep, segs);
    ToDevice(local, scratch_);
    // Up to half a turn the wedge is convex. Beyond that it folds inward at the centre, so the
    // hint is dropped and the outline is tested and triangulated if need be.
    FillDevicePolygon(scratch_, Faded(color), DrawKind::Ellipse, std::fabs(sweep) <= 180.f);
}

void Painter::FillPolygon(std::span<const Vector2> points, Color color) {
    if (!Visible(color) || points.size() < 3) return;
    ToDevice(points, scratch_);
    FillDevicePolygon(scratch_, Faded(color), DrawKind::Polygon, false);
}

void Painter::StrokePolygon(std::span<const Vector2> points, float width, Color color) {
    if (!Visible(color) || points.size() < 2) return;
    ToDevice(points, scratch_);
    StrokeDeviceRing(scratch_, width, Faded(color), DrawKind::Polygon);
}

void Painter::DrawPolyline(std::span<const Vector2> points, float width, Color color) {
    if (!Visible(color) || points.empty() || !(width > 0)) return;
    ToDevice(points, scratch_);
    std::vector<Vector2> pts;
    pts.reserve(scratch_.size());
    // Drops points closer than 0.0001 pixels to the one before, as they would give a segment no
    // direction. The first point always stays, so a line whose points all coincide ends up as one
    // point and is drawn as a dot.
    for (Vector2 p : scratch_)
        if (pts.empty() || (p - pts.back()).sqrMagnitude() > 1e-8f) pts.push_back(p);
    if (antiAlias()) pts = Tessellator::Simplified(pts, kSimplifyPixels, false);
    color = Faded(color);
    float w = width * transform_.scaleFactor();
    if (w < 1) {
        color.a *= w;
        w = 1;
    }
    float hw = w * 0.5f;
    Box bounds = BoundsOf(pts).Inflated(hw);
    if (!bounds.Overlaps(clip_)) {
        ++stats_.culled;
        return;
    }
    mesh_.clear();
    bool aa = antiAlias();
    Color edge = WithAlpha(color, 0);
    // The solid part stops half a pixel short of the edge and the clear rim lies half a pixel
    // beyond it. At the least width of 1 the solid part is a mere centre line.
    float core = aa ? hw - 0.5f : hw;

    // A round piece about `c` from angle a0 to a1 (radians): a fan, feathered at its rim.
    auto fan = [&](Vector2 c, float a0, float a1) {
        float sweep = a1 - a0;
        int segs = ArcSegments(Tessellator::CircleSegments(hw), sweep / (2 * kPi));
        int center = static_cast<int>(mesh_.vertices.size());
        mesh_.vertices.push_back(Vert(c, color));
        for (int i = 0; i <= segs; ++i) {
            float a = a0 + sweep * static_cast<float>(i) / static_cast<float>(segs);
            Vector2 d{std::cos(a), std::sin(a)};
            mesh_.vertices.push_back(Vert(c + d * core, color));
            if (aa) mesh_.vertices.push_back(Vert(c + d * (hw + 0.5f), edge));
        }
        // With feathering, each step along the rim stores a solid vertex followed by its clear
        // one, so neighbouring steps are two indices apart and p0 + 1 is the clear partner of p0.
        int stride = aa ? 2 : 1;
        for (int i = 0; i < segs; ++i) {
            int p0 = center + 1 + i * stride, p1 = p0 + stride;
            mesh_.indices.insert(mesh_.indices.end(), {center, p0, p1});
            if (aa) mesh_.indices.insert(mesh_.indices.end(), {p0, p1, p1 + 1, p0, p1 + 1, p0 + 1});
        }
    };

    if (pts.size() == 1) {
        fan(pts[0], 0, 2 * kPi);
        Submit(DrawKind::Polyline, bounds, color);
        return;
    }
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        Vector2 a = pts[i], b = pts[i + 1];
        Vector2 d = Normalized(b - a), nrm{-d.y, d.x};
        int base = static_cast<int>(mesh_.vertices.size());
        if (aa) {
            // Four lines run along the segment: for a width of 4 they lie 2.5, 1.5, -1.5 and -2.5
            // from its middle, with the outer two clear. The vertices come in pairs, the a end and
            // then the b end, hence the step of 2 below.
            float offs[4] = {hw + 0.5f, core, -core, -(hw + 0.5f)};
            for (int k = 0; k < 4; ++k) {
                Color c = (k == 0 || k == 3) ? edge : color;
                mesh_.vertices.push_back(Vert(a + nrm * offs[k], c));
                mesh_.vertices.push_back(Vert(b + nrm * offs[k], c));
            }
            for (int k = 0; k < 3; ++k) {
                int s = base + k * 2;
                mesh_.indices.insert(mesh_.indices.end(), {s, s + 1, s + 3, s, s + 3, s + 2});
            }
        } else {
            mesh_.vertices.push_back(Vert(a + nrm * hw, color));
            mesh_.vertices.push_back(Vert(b + nrm * hw, color));
            mesh_.vertices.push_back(Vert(a - nrm * hw, color));
            mesh_.vertices.push_back(Vert(b - nrm * hw, color));
            mesh_.indices.insert(mesh_.indices.end(), {base, base + 1, base + 3, base, base + 3, base + 2});
        }
        if (i + 2 < pts.size()) {
            // The round join fills the wedge on the outside of the turn.
            Vector2 d1 = Normalized(pts[i + 2] - b), n1{-d1.y, d1.x};
            // Segments in a straight line need no join. The cross product is also near zero when
            // the line doubles back on itself, so the dot product is tested to still round off
            // that end.
            if (std::fabs(Cross(d, d1)) > 1e-4f || Dot(d, d1) < 0) {
                // A turn towards nrm leaves the gap on the other side. Going right and then down,
                // with y growing downwards, d = (1, 0), nrm = (0, 1) and d1 = (0, 1): s is -1 and
                // the wedge opens from straight up, -90 degrees, to the right, 0 degrees.
                float s = Dot(nrm, d1) > 0 ? -1.f : 1.f;
                Vector2 o0 = nrm * s, o1 = n1 * s;
                float a0 = std::atan2(o0.y, o0.x), a1 = std::atan2(o1.y, o1.x);
                // Angles from atan2 jump at half a turn. From 170 to -170 degrees the difference
                // is -340, which becomes 20, so that the fan takes the short way round.
                float delta = a1 - a0;
                while (delta > kPi) delta -= 2 * kPi;
                while (delta < -kPi) delta += 2 * kPi;
                fan(b, a0, a0 + delta);
            }
        }
    }
    Vector2 d0 = Normalized(pts[1] - pts[0]);
    Vector2 dl = Normalized(pts.back() - pts[pts.size() - 2]);
    float t0 = std::atan2(d0.y, d0.x), tl = std::atan2(dl.y, dl.x);
    // Half circles close the two ends: at the start the one facing against the line's direction,
    // from 90 to 270 degrees off it, and at the end the one facing along it.
    fan(pts.front(), t0 + kPi * 0.5f, t0 + kPi * 1.5f);
    fan(pts.back(), tl - kPi * 0.5f, tl + kPi * 0.5f);
    Submit(DrawKind::Polyline, bounds, color);
}

void Painter::DrawLine(Vector2 from, Vector2 to, float width, Color color) {
    // Equal ends are allowed and give a round dot as wide as the line.
    Vector2 pts[2] = {from, to};
    DrawPolyline(pts, width, color);
}

void Painter::DrawArc(Vector2 c, float radius, float startDeg, float endDeg, float width, Color color) {
    if (!(radius > 0)) return;
    float sweep = std::clamp(endDeg - startDeg, -360.f, 360.f);
    int segs = ArcSegments(SegmentsFor(radius), sweep / 360.f);
    std::vector<Vector2> pts;
    // The arc becomes an open line along the middle of the stroke, so it gets round ends, and
    // DrawPolyline checks the width and the colour.
    Tessellator::AppendArc(pts, c, {radius, radius}, startDeg, startDeg + sweep, segs);
    DrawPolyline(pts, width, color);
}

void Painter::FillMesh(std::span<const Vector2> points, std::span<const Color> colors,
                       std::span<const int> indices) {
    if (alpha_ <= 0 || indices.empty()) return;
    // Checks everything before touching mesh_, since later steps such as CutMesh look up vertices
    // by these indices without testing them. One bad index rejects the whole mesh.
    bool ok = colors.size() == points.size() && indices.size() % 3 == 0;
    for (int i : indices) ok = ok && i >= 0 && static_cast<size_t>(i) < points.size();
    if (!ok) {
        Log::Warning(
            "Painter::FillMesh: colours must match points and indices must be triples of valid points; "
            "nothing drawn");
        return;
    }
    ToDevice(points, scratch_);
    mesh_.clear();
    // Alpha is applied per vertex, and the edges get no feathering: the caller's triangles are
    // used just as given.
    for (size_t i = 0; i < points.size(); ++i) mesh_.vertices.push_back(Vert(scratch_[i], Faded(colors[i])));
    mesh_.indices.assign(indices.begin(), indices.end());
    Submit(DrawKind::Mesh, BoundsOf(scratch_), colors.empty() ? Color::clear() : Faded(colors[0]));
}

// --- gradients ---------------------------------------------------------------------------------------

void Painter::FillGradientDevice(std::vector<Vector2>& pts, Vector2 from, Vector2 to,
                                 std::span<const GradientStop> stopsIn, DrawKind kind) {
    if (stopsIn.empty() || alpha_ <= 0) return;
    std::vector<GradientStop> stops;
    SortedStops(stopsIn, stops);
    // The current alpha goes into the stops once, so the colours looked up below are already
    // faded.
    for (GradientStop& s : stops) s.color = Faded(s.color);
    std::vector<Vector2> outline = Tessellator::WithoutDuplicates(pts);
    if (outline.size() < 3) return;
    Box bounds = BoundsOf(outline);
    if (!bounds.Overlaps(clip_)) {
        ++stats_.culled;
        return;
    }
    Vector2 g = to - from;
    float len2 = g.sqrMagnitude();
    // Dividing by the squared length makes t run from 0 at `from` to 1 at `to`: from (0, 0) to
    // (10, 0) the point (5, 3) gets 0.1 * 5 = 0.5. If both points coincide, gs is zero and t is 0
    // everywhere, so the shape takes a single colour.
    Vector2 gs = len2 > 1e-12f ? g / len2 : Vector2{}; // t(p) = dot(p - from, gs)
    auto tOf = [&](Vector2 p) { return Dot(p - from, gs); };

    // Points where the outline crosses a stop, so the feathered rim takes the right colours too.
    std::vector<Vector2> ring;
    ring.reserve(outline.size() * 2);
    for (size_t i = 0; i < outline.size(); ++i) {
        Vector2 a = outline[i], b = outline[(i + 1) % outline.size()];
        ring.push_back(a);
        float ta = tOf(a), tb = tOf(b);
        if (std::fabs(tb - ta) < 1e-9f) continue;
        bool up = tb > ta;
        for (size_t k = 0; k < stops.size(); ++k) {
            // Stops are visited in the order the edge meets them: first to last where t rises,
            // last to first where it falls. Otherwise the added points would run back and forth
            // along the edge.
            const GradientStop& s = stops[up ? k : stops.size() - 1 - k];
            // Not at a corner: a stop that falls on one (a box's gradient running corner to corner) would
            // come and go with rounding as the drawing turns, and with it a point on the rim.
            const float u = (s.offset - ta) / (tb - ta);
            if (u > 1e-4f && u < 1 - 1e-4f) ring.push_back(Vector2::Lerp(a, b, u));
        }
    }

    mesh_.clear();
    bool aa = antiAlias();
    // inner and ring have the same points in the same order; with anti-aliasing inner is drawn in
    // by half a pixel. The rim below relies on that pairing.
    std::vector<Vector2> inner = ring;
    if (aa) {
        OutlineNormals(ring, scratch2_, 100.f);
        for (size_t i = 0; i < ring.size(); ++i) inner[i] = ring[i] - scratch2_[i] * 0.5f;
    }

    std::vector<int> tris =
        Tessellator::IsConvex(inner) ? std::vector<int>{} : Tessellator::Triangulate(inner);
    // Used for convex outlines, for which tris was left empty on purpose, and also when the
    // triangulation came back with nothing.
    if (tris.empty()) ConvexSlices(inner, 0, tris);

    // Each triangle is cut at the stops, so that colours, linear between two stops, are exact.
    std::vector<float> cuts{-1e30f};
    for (const GradientStop& s : stops) cuts.push_back(s.offset);
    cuts.push_back(1e30f);
    std::vector<Vector2> tri(3), piece, tmp;
    for (size_t k = 0; k + 2 < tris.size(); k += 3) {
        tri[0] = inner[tris[k]];
        tri[1] = inner[tris[k + 1]];
        tri[2] = inner[tris[k + 2]];
        float t0 = tOf(tri[0]), t1 = tOf(tri[1]), t2 = tOf(tri[2]);
        float tmin = std::min({t0, t1, t2}), tmax = std::max({t0, t1, t2});
        for (size_t c = 0; c + 1 < cuts.size(); ++c) {
            if (cuts[c + 1] < tmin || cuts[c] > tmax) continue;
            // The triangle lies wholly in this slab, so it is used as it is and no cut is needed.
            if (cuts[c] <= tmin && cuts[c + 1] >= tmax) {
                piece = tri;
            } else {
                // Clip in t units: scale the axis so that ClipSlab's dot product is t itself.
                ClipSlab(tri, from, gs, cuts[c], cuts[c + 1], piece, tmp);
            }
            // A slab that only touches the triangle at a corner or bound can leave fewer than
            // three points. Whatever larger piece is left is convex, so the fan below fills it.
            if (piece.size() < 3) continue;
            int base = static_cast<int>(mesh_.vertices.size());
            for (Vector2 p : piece) mesh_.vertices.push_back(Vert(p, ColorAt(stops, tOf(p))));
            for (int i = 1; i + 1 < static_cast<int>(piece.size()); ++i)
                mesh_.indices.insert(mesh_.indices.end(), {base, base + i, base + i + 1});
        }
    }
    if (aa) {
        int base = static_cast<int>(mesh_.vertices.size());
        int n = static_cast<int>(ring.size());
        // The rim gets its own copies of the inner points, because the vertices made above are in
        // triangle order and cannot be walked around the outline.
        for (int i = 0; i < n; ++i) mesh_.vertices.push_back(Vert(inner[i], ColorAt(stops, tOf(inner[i]))));
        for (int i = 0; i < n; ++i) {
            // The outer rim takes the colour at the true outline with alpha 0, so the gradient
            // fades out in its own colour.
            Color c = ColorAt(stops, tOf(ring[i]));
            mesh_.vertices.push_back(Vert(ring[i] + scratch2_[i] * 0.5f, WithAlpha(c, 0)));
        }
        for (int i = 0; i < n; ++i) {
            int j = (i + 1) % n;
            mesh_.indices.insert(mesh_.indices.end(),
                                 {base + i, base + j, base + n + j, base + i, base + n + j, base + n + i});
        }
    }
    Submit(kind, bounds, stops.front().color);
}

void Painter::FillLinearGradient(const Box& box, Vector2 from, Vector2 to,
                                 std::span<const GradientStop> stops) {
    if (box.empty()) return;
    Vector2 local[4] = {{box.x, box.y}, {box.xMax(), box.y}, {box.xMax(), box.yMax()}, {box.x, box.yMax()}};
    ToDevice(local, scratch_);
    FillGradientDevice(scratch_, transform_.Apply(from), transform_.Apply(to), stops, DrawKind::Gradient);
}

void Painter::FillVerticalGradient(const Box& box, Color top, Color bottom) {
    GradientStop stops[2] = {{0, top}, {1, bottom}};
    // Both points share the same x, so t depends on the height alone: 0 at the top edge and 1 at
    // the bottom.
    FillLinearGradient(box, {box.x, box.y}, {box.x, box.yMax()}, stops);
}

void Painter::FillPolygonLinearGradient(std::span<const Vector2> points, Vector2 from, Vector2 to,
                                        std::span<const GradientStop> stops) {
    if (points.size() < 3) return;
    ToDevice(points, scratch_);
    FillGradientDevice(scratch_, transform_.Apply(from), transform_.Apply(to), stops, DrawKind::Gradient);
}

void Painter::FillRadialGradient(Vector2 c, Vector2 r, std::span<const GradientStop> stopsIn) {
    if (stopsIn.empty() || alpha_ <= 0 || !(r.x > 0) || !(r.y > 0)) return;
    std::vector<GradientStop> stops;
    SortedStops(stopsIn, stops);
    for (GradientStop& s : stops) s.color = Faded(s.color);
    std::vector<float> offsets;
    // One ring is made per stop. A stop at the centre needs none, as vertex 0 stands there, and
    // stops closer than 0.0001 share a ring. If the last stop falls short of 1, a ring is added so
    // that the fill reaches the edge of the ellipse: a stop at 0 and one at 0.5 give rings at 0.5
    // and 1.
    for (const GradientStop& s : stops)
        if (s.offset > 1e-4f && (offsets.empty() || s.offset - offsets.back() > 1e-4f))
            offsets.push_back(s.offset);
    if (offsets.empty() || offsets.back() < 1.f - 1e-4f) offsets.push_back(1.f);

    int segs = SegmentsFor(std::max(r.x, r.y));
    std::vector<Vector2> unit = Tessellator::Ellipse({0, 0}, {1, 1}, segs);
    Vector2 dc = transform_.Apply(c);
    std::vector<Vector2> outer(unit.size());
    // Points are set on the ellipse in local units and then mapped, so the rings below can be
    // found by sliding from the mapped centre towards these points.
    for (size_t j = 0; j < unit.size(); ++j)
        outer[j] = transform_.Apply({c.x + unit[j].x * r.x, c.y + unit[j].y * r.y});
    Box bounds = BoundsOf(outer);
    if (!bounds.Overlaps(clip_)) {
        ++stats_.culled;
        return;
    }
    mesh_.clear();
    bool aa = antiAlias();
    if (aa) OutlineNormals(outer, scratch2_, 100.f);
    int n = static_cast<int>(unit.size());
    mesh_.vertices.push_back(Vert(dc, ColorAt(stops, 0)));
    for (size_t k = 0; k < offsets.size(); ++k) {
        float o = offsets[k];
        Color col = ColorAt(stops, o);
        bool rim = k + 1 == offsets.size();
        for (int j = 0; j < n; ++j) {
            Vector2 p = Vector2::Lerp(dc, outer[j], o);
            // Only the outermost ring is drawn in by half a pixel, to make room for the feathered
            // band.
            if (rim && aa) p = p - scratch2_[j] * 0.5f;
            mesh_.vertices.push_back(Vert(p, col));
        }
        // Vertex 0 is the centre, so ring k starts at 1 + k * n; with 32 points the second ring
        // starts at 33. The first ring is joined to the centre by single triangles, the others to
        // the ring before by quads.
        int ring = 1 + static_cast<int>(k) * n;
        for (int j = 0; j < n; ++j) {
            int jn = (j + 1) % n;
            if (k == 0)
                mesh_.indices.insert(mesh_.indices.end(), {0, ring + j, ring + jn});
            else
                mesh_.indices.insert(mesh_.indices.end(), {ring - n + j, ring - n + jn, ring + jn,
                                                           ring - n + j, ring + jn, ring + j});
        }
    }
    if (aa) {
        // The start of the outermost ring, which the clear ring appended next is joined to.
        int ring = 1 + static_cast<int>(offsets.size() - 1) * n;
        int fr = static_cast<int>(mesh_.vertices.size());
        Color edge = WithAlpha(stops.back().color, 0);
        for (int j = 0; j < n; ++j) mesh_.vertices.push_back(Vert(outer[j] + scratch2_[j] * 0.5f, edge));
        for (int j = 0; j < n; ++j) {
            int jn = (j + 1) % n;
            mesh_.indices.insert(mesh_.indices.end(),
                                 {ring + j, ring + jn, fr + jn, ring + j, fr + jn, fr + j});
        }
    }
    Submit(DrawKind::Gradient, bounds, stops.front().color);
}

// --- soft shadows ------------------------------------------------------------------------------------

namespace {
// A falloff close to a blurred edge: opaque inside, half at the shape's own edge, clear outside.
constexpr float kShadowOffsets[5] = {-0.5f, -0.25f, 0.f, 0.25f, 0.5f};
// Goes with kShadowOffsets entry by entry, and the offsets are shares of the blur: a blur of 8
// puts rings at -4, -2, 0, 2 and 4 around the edge, with alphas 1, 0.85, 0.5, 0.15 and 0.
constexpr float kShadowAlphas[5] = {1.f, 0.85f, 0.5f, 0.15f, 0.f};

Box GrownAboutCenter(const Box& b, float d) {
    Vector2 c = b.center();
    // When shrinking by more than the box has, the size stops at zero: a width of 10 with d = -6
    // would be -2 and becomes 0, a line or point at the centre rather than a box turned inside
    // out.
    float w = std::max(0.f, b.width + 2 * d), h = std::max(0.f, b.height + 2 * d);
    return Box::Centered(c, {w, h});
}
} // namespace

void Painter::SoftRings(const std::vector<std::vector<Vector2>>& rings, std::span<const float> alphas,
                        Color color, DrawKind kind, const Box& bounds) {
    mesh_.clear();
    // The rings must run from the innermost out and have equally many points, since point i of one
    // ring is joined to point i of the next. Only the innermost is filled, and it has to be
    // convex; there is no extra feathering, as the last ring is already clear in both callers.
    int n = static_cast<int>(rings[0].size());
    for (size_t k = 0; k < rings.size(); ++k)
        for (Vector2 p : rings[k]) mesh_.vertices.push_back(Vert(p, WithAlpha(color, color.a * alphas[k])));
    ConvexSlices(rings[0], 0, mesh_.indices);
    for (size_t k = 0; k + 1 < rings.size(); ++k) {
        int a = static_cast<int>(k) * n, b = a + n;
        for (int i = 0; i < n; ++i) {
            int j = (i + 1) % n;
            mesh_.indices.insert(mesh_.indices.end(), {a + i, a + j, b + j, a + i, b + j, b + i});
        }
    }
    Submit(kind, bounds, color);
}

void Painter::FillSoftShadow(const Box& box, CornerRadii r, float blur, Color color) {
    if (!Visible(color)) return;
    if (!(blur > 0)) return FillRoundedRect(box, r, color);
    float maxR = std::max({r.topLeft, r.topRight, r.bottomRight, r.bottomLeft, 0.f}) + blur * 0.5f;
    // One segment count, taken from the widest ring, serves for all of them, because SoftRings
    // needs the rings to match point for point.
    int segs = std::max(2, SegmentsFor(maxR) / 4);
    std::vector<std::vector<Vector2>> rings;
    for (float k : kShadowOffsets) {
        float d = k * blur;
        // Radii grow and shrink with the ring so that the corners stay concentric, down to a sharp
        // corner at 0.
        CornerRadii rr{std::max(0.f, r.topLeft + d), std::max(0.f, r.topRight + d),
                       std::max(0.f, r.bottomRight + d), std::max(0.f, r.bottomLeft + d)};
        std::vector<Vector2> local = Tessellator::RoundedRect(GrownAboutCenter(box, d), rr, segs);
        ToDevice(local, scratch_);
        rings.push_back(scratch_);
    }
    // The last offset is the largest, so the last ring encloses the others and its bounds cover
    // the whole shadow.
    Box bounds = BoundsOf(rings.back());
    if (!bounds.Overlaps(clip_)) {
        ++stats_.culled;
        return;
    }
    SoftRings(rings, kShadowAlphas, Faded(color), DrawKind::Shadow, bounds);
}

void Painter::FillSoftEllipse(Vector2 c, Vector2 r, float blur, Color color) {
    if (!Visible(color)) return;
    if (!(blur > 0)) return FillEllipse(c, r, color);
    int segs = SegmentsFor(std::max(r.x, r.y) + blur * 0.5f);
    std::vector<std::vector<Vector2>> rings;
    for (float k : kShadowOffsets) {
        float d = k * blur;
        // Where the blur reaches past the centre, a radius stops at 0 and the inner ring shrinks
        // to a line or a point.
        std::vector<Vector2> local =
            Tessellator::Ellipse(c, {std::max(0.f, r.x + d), std::max(0.f, r.y + d)}, segs);
        ToDevice(local, scratch_);
        rings.push_back(scratch_);
    }
    Box bounds = BoundsOf(rings.back());
    if (!bounds.Overlaps(clip_)) {
        ++stats_.culled;
        return;
    }
    SoftRings(rings, kShadowAlphas, Faded(color), DrawKind::Shadow, bounds);
}

// --- images --------------------------------------------------------------------------------------------

void Painter::DrawImage(const ImageView& image, const Box& dest, Color tint, Box uv) {
    if (!image.valid() || !Visible(tint) || dest.empty()) return;
    Color c = Faded(tint);
    Vector2 p[4] = {transform_.Apply({dest.x, dest.y}), transform_.Apply({dest.xMax(), dest.y}),
                    transform_.Apply({dest.xMax(), dest.yMax()}), transform_.Apply({dest.x, dest.yMax()})};
    mesh_.clear();
    // The four corners run around the box, each paired with the matching corner of uv, and carry
    // the tint with the current alpha. No feathered rim is added.
    mesh_.vertices.push_back(Vert(p[0], c, uv.x, uv.y));
    mesh_.vertices.push_back(Vert(p[1], c, uv.xMax(), uv.y));
    mesh_.vertices.push_back(Vert(p[2], c, uv.xMax(), uv.yMax()));
    mesh_.vertices.push_back(Vert(p[3], c, uv.x, uv.yMax()));
    mesh_.indices.assign({0, 1, 2, 0, 2, 3});
    // Only the address of the view is passed on, and it is needed no longer than this call:
    // KeepMesh never stores an image.
    Submit(DrawKind::Image, BoundsOf(p), c, &image);
}

void Painter::DrawImage(const RenderTarget& target, const Box& dest, Color tint) {
    ImageView view = ImageView::Of(target);
    DrawImage(view, dest, tint);
}

// --- text ----------------------------------------------------------------------------------------------

TextLayout Painter::LayoutText(std::span<const TextSpan> spans, float wrapWidth, float lineSpacing) const {
    return Layout(spans, wrapWidth, lineSpacing);
}

// Looks the layout up by a hash of the spans and settings and builds it on a miss. The reference
// must not be held for long: without keeping, the next call overwrites layoutScratch_, and with
// it, LetGoOfKept erases layouts that have gone unused.
const TextLayout& Painter::Layout(std::span<const TextSpan> spans, float wrapWidth, float lineSpacing) const {
    if (!keepsDrawing()) return layoutScratch_ = TextLayout::Build(spans, wrapWidth, lineSpacing, *this);
    uint64_t key = MixFloat(MixFloat(Mix(0x6C61796F7574ull, spans.size()), wrapWidth), lineSpacing);
    for (const TextSpan& s : spans) {
        key = Mix(key, static_cast<uint64_t>(s.kind) << 1 | (s.bold ? 1 : 0));
        key = HashBytes(key, s.text.data(), s.text.size());
        for (float v : {s.color.r, s.color.g, s.color.b, s.color.a, s.size, s.space}) key = MixFloat(key, v);
    }
    // The hash only finds candidates. Two different texts can share one, so the settings and the
    // spans themselves are compared before a layout is used.
    auto same = [&](const CachedLayout& c) {
        return c.wrapWidth == wrapWidth && c.lineSpacing == lineSpacing &&
               std::equal(spans.begin(), spans.end(), c.spans.begin(), c.spans.end());
    };
    // Another text under the same key moves on to the next key along.
    auto it = layouts_.find(key);
    while (it != layouts_.end() && !same(it->second)) {
        // If texts A and B share a key, A sits under it and B under the key mixed once more. A
        // search for B finds A, sees that it differs, and takes the same step.
        key = Mix(key, 0x6E657874ull);
        it = layouts_.find(key);
    }
    if (it == layouts_.end()) {
        CachedLayout c{{spans.begin(), spans.end()},
                       wrapWidth,
                       lineSpacing,
                       TextLayout::Build(spans, wrapWidth, lineSpacing, *this),
                       0};
        it = layouts_.emplace(key, std::move(c)).first;
    }
    // Marks the layout as used in this frame, which keeps LetGoOfKept from dropping it.
    it->second.lastUsed = frames_;
    return it->second.layout;
}

Vector2 Painter::MeasureText(std::string_view text, float size, bool bold, float wrapWidth) const {
    TextSpan span = TextSpan::Plain(std::string(text), size, Color::white(), bold);
    return Layout({&span, 1}, wrapWidth, 1).size;
}

Vector2 Painter::MeasureRichText(std::span<const TextSpan> spans, float wrapWidth, float lineSpacing) const {
    return Layout(spans, wrapWidth, lineSpacing).size;
}

namespace {
// Spaces and tabs leave no mark, and an empty string counts as blank too.
bool Blank(std::string_view s) {
    return s.find_first_not_of(" \t") == std::string_view::npos;
}
} // namespace

void Painter::DrawRichText(std::span<const TextSpan> spans, const Box& box, const TextStyle& style) {
    if (alpha_ <= 0 || spans.empty()) return;
    // A wrap width of 0 stands for no wrapping, so a box without width is passed as 1; otherwise
    // its text would run on in one line.
    const TextLayout& layout = Layout(spans, style.wrap ? std::max(1.f, box.width) : 0, style.lineSpacing);
    float top = box.y;
    // Text 20 high in a box 30 high starts 5 below the top. If the text is the taller one the
    // offset is negative, and it sticks out equally above and below.
    if (style.valign == TextVAlign::Middle) top = box.y + (box.height - layout.size.y) * 0.5f;
    if (style.valign == TextVAlign::Bottom) top = box.yMax() - layout.size.y;
    for (const TextLayout::Line& line : layout.lines) {
        float left = box.x;
        if (style.align == TextAlign::Center) left = box.x + (box.width - line.width) * 0.5f;
        if (style.align == TextAlign::Right) left = box.xMax() - line.width;
        for (const TextLayout::Item& item : line.items) {
            Color c = Faded(item.color);
            // Clear or blank items still take up room on the line through item.x, but are neither
            // submitted nor counted as culled.
            if (!(c.a > 0) || Blank(item.text)) continue;
            LineMetrics m = FontMetrics(item.size, item.bold);
            // Items of different sizes on a line share one baseline, set by the line's ascent; the
            // box for culling uses the item's own ascent and descent around it.
            Vector2 baseline{left + item.x, top + line.y + line.ascent};
            Box local{baseline.x, baseline.y - m.ascent, item.width, m.ascent + m.descent};
            Box bounds = transform_.ApplyBounds(local);
            if (!bounds.Overlaps(clip_)) {
                ++stats_.culled;
                continue;
            }
            ++stats_.textRuns;
            ++stats_.drawCalls;
            // The baseline and width stay in local units and the transform goes along with them,
            // so the backend can shape the glyphs at their final size and turn.
            TextRunDraw run{item.text, item.size, item.bold, c, baseline, item.width, transform_};
            DrawInfo info{DrawKind::Text, bounds, c, clip_, nullptr, tag_};
            if (keeping_)
                KeepText(run, info); // handed over with the rest of the kept drawing
            else
                SubmitText(run, info);
        }
    }
}

void Painter::DrawText(std::string_view text, const Box& box, const TextStyle& style) {
    TextSpan span = TextSpan::Plain(std::string(text), style.size, style.color, style.bold);
    DrawRichText({&span, 1}, box, style);
}

void Painter::DrawText(std::string_view text, Vector2 anchor, const TextStyle& style, float wrapWidth) {
    // Lays the text out once for its size, places a box of that size around the anchor, and leaves
    // the rest to DrawRichText. The size is copied out because DrawRichText calls Layout again,
    // which may replace the layout it came from.
    TextSpan span = TextSpan::Plain(std::string(text), style.size, style.color, style.bold);
    Vector2 size = Layout({&span, 1}, wrapWidth, style.lineSpacing).size;
    float w = wrapWidth > 0 ? wrapWidth : size.x;
    Box box{anchor.x, anchor.y, w, size.y};
    // Moves the box so that aligning within it brings the text back to the anchor: centred text 40
    // wide at x = 100 gets a box from 80 to 140 - 20 = 120.
    if (style.align == TextAlign::Center) box.x -= w * 0.5f;
    if (style.align == TextAlign::Right) box.x -= w;
    if (style.valign == TextVAlign::Middle) box.y -= size.y * 0.5f;
    if (style.valign == TextVAlign::Bottom) box.y -= size.y;
    TextStyle s = style;
    // Here the wrapWidth argument alone decides on wrapping, whatever the style says.
    s.wrap = wrapWidth > 0;
    DrawRichText({&span, 1}, box, s);
}

} // namespace engine
