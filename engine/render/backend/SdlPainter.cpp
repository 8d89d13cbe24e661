/*
 * Draws meshes and text runs through an SDL renderer, keeping the textures they need between
 * frames. Each submit finds or makes its texture, stamps it with the current frame number, applies
 * the clip and queues the geometry. EndFrame flushes the queue, advances the frame number and
 * drops textures whose stamp has grown old. The clip last sent to SDL is remembered to save calls,
 * so code that changes the renderer's clip by another way must reset appliedClip_.
 */
#include "engine/render/backend/SdlPainter.h"

#include "engine/platform/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr size_t kTextCacheSoftLimit = 256;
constexpr size_t kTextCacheHardLimit = 2048;

uint8_t To8(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}
} // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, const Letterbox& letterbox)
    : Painter(letterbox.reference, letterbox.transform()), renderer_(renderer), letterbox_(letterbox) {
    // The base constructor got only the reference size and transform; this call supplies the
    // viewport as well.
    SetLetterbox(letterbox);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlPainter::~SdlPainter() {
    for (auto& [k, t] : text_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    for (auto& [k, t] : images_)
        if (t.texture) SDL_DestroyTexture(t.texture);
}

void SdlPainter::SetLetterbox(const Letterbox& letterbox) {
    letterbox_ = letterbox;
    SetViewport(letterbox.reference, letterbox.transform(), letterbox.viewport());
    // This value stands for no known clip, so that the next draw sends its own.
    appliedClip_ = {-1, -1, -1, -1};
}

void SdlPainter::Clear(Color c) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    // The renderer's clip was just removed. If the old one stayed on record, ApplyClip would skip
    // an equal clip and the next draw would go unclipped.
    appliedClip_ = {-1, -1, -1, -1};
    SDL_SetRenderDrawColor(renderer_, To8(c.r), To8(c.g), To8(c.b), To8(c.a));
    SDL_RenderClear(renderer_);
}

void SdlPainter::BeginFrame() {
    Painter::BeginFrame();
    appliedClip_ = {-1, -1, -1, -1};
}

void SdlPainter::EndFrame() {
    // Queued draws are sent before the evictions below destroy textures they may use.
    SDL_RenderFlush(renderer_);
    ++frame_;
    // Idle texts are dropped only above the soft limit, so a small set stays cached however long
    // it goes unused; images are checked each frame.
    if (text_.size() > kTextCacheSoftLimit) Evict(text_);
    if (text_.size() > kTextCacheHardLimit) {
        // A burst of one-off texts (a counter spinning through values): keep only this frame's.
        for (auto it = text_.begin(); it != text_.end();) {
            // frame_ has already advanced: when frame 10 ends it is 11, so a text used in frame 10
            // stays (11 < 11 fails) and one last used in frame 9 goes.
            if (it->second.lastUsed + 1 < frame_) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                it = text_.erase(it);
            } else {
                ++it;
            }
        }
    }
    Evict(images_);
    // Counted after the evictions, so the figures are what is still held.
    cacheStats_.textTextures = text_.size();
    cacheStats_.imageTextures = images_.size();
}

void SdlPainter::Evict(std::unordered_map<std::string, CachedTexture>& cache) {
    for (auto it = cache.begin(); it != cache.end();) {
        // An entry last used in frame 10 goes when frame_ reaches 131, after 120 whole frames
        // without use.
        if (it->second.lastUsed + kTextureIdleFrames < frame_) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlPainter::Evict(std::unordered_map<uint64_t, CachedTexture>& cache) {
    for (auto it = cache.begin(); it != cache.end();) {
        if (it->second.lastUsed + kTextureIdleFrames < frame_) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlPainter::ApplyClip(const Box& clip) {
    // Rounds outwards so that partly covered pixels stay drawable: a clip from 10.3 to 20.2
    // becomes 10 to 21, 11 pixels wide. Comparing the rounded boxes also spares an SDL call when
    // clips differ only within a pixel.
    float x0 = std::floor(clip.x), y0 = std::floor(clip.y);
    float x1 = std::ceil(clip.xMax()), y1 = std::ceil(clip.yMax());
    Box snapped = Box::MinMax({x0, y0}, {x1, y1});
    if (snapped == appliedClip_) return;
    appliedClip_ = snapped;
    SDL_Rect r{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
               static_cast<int>(y1 - y0)};
    SDL_RenderSetClipRect(renderer_, &r);
}

// Returns the texture for an image, or null when SDL cannot make one. With temporary set, the
// caller owns the texture and must destroy it; otherwise it belongs to images_.
SDL_Texture* SdlPainter::ImageTexture(const ImageView& image, bool& temporary) {
    auto make = [&]() -> SDL_Texture* {
        SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                           image.width, image.height);
        if (!t) {
            Log::Warning(std::string("SdlPainter: cannot make an image texture: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        return t;
    };
    // An id of 0 gives no key to cache under, so such an image is uploaded again at each draw.
    temporary = image.id == 0;
    if (temporary) {
        SDL_Texture* t = make();
        if (t) SDL_UpdateTexture(t, nullptr, image.pixels, image.width * 4);
        ++cacheStats_.imageUploads;
        return t;
    }
    CachedTexture& c = images_[image.id];
    bool fresh = false;
    if (!c.texture || c.width != image.width || c.height != image.height) {
        if (c.texture) SDL_DestroyTexture(c.texture);
        // The new entry already carries the image's version, so the version test below would see
        // nothing to do; fresh forces the first upload. After a failed creation the texture stays
        // null and the next use tries again.
        c = {make(), image.width, image.height, image.version, frame_};
        fresh = true;
    }
    if (c.texture && (fresh || c.version != image.version)) {
        SDL_UpdateTexture(c.texture, nullptr, image.pixels, image.width * 4);
        c.version = image.version;
        ++cacheStats_.imageUploads;
    }
    c.lastUsed = frame_;
    return c.texture;
}

void SdlPainter::SubmitMesh(std::span<const PaintVertex> v, std::span<const int> idx, const DrawInfo& info) {
    bool temporary = false;
    SDL_Texture* texture = nullptr;
    if (info.image) {
        texture = ImageTexture(*info.image, temporary);
        // Going on with a null texture would draw the mesh in its plain vertex colours.
        if (!texture) return;
    }
    ApplyClip(info.clip);
    const PaintVertex* p = v.data();
    // PaintVertex keeps SDL's vertex layout (float x, y; four bytes of colour; float u, v).
    SDL_RenderGeometryRaw(renderer_, texture, &p->x, sizeof(PaintVertex),
                          reinterpret_cast<const SDL_Color*>(&p->r), sizeof(PaintVertex),
                          texture ? &p->u : nullptr, sizeof(PaintVertex), static_cast<int>(v.size()),
                          idx.data(), static_cast<int>(idx.size()), sizeof(int));
    // No cache entry holds this texture, so it would leak if it were kept past the draw.
    if (temporary) SDL_DestroyTexture(texture);
}

// Finds or makes the texture of a text. The pointer leads into text_ and holds until the entry is
// evicted at the end of a frame. Its texture may be null, so callers must check.
const SdlPainter::CachedTexture* SdlPainter::TextTexture(std::string_view text, int pixels, bool bold) {
    keyScratch_.assign(text);
    // The zero byte parts the text from the size: without it "A1" at 2 pixels and "A" at 12 would
    // share the key "A12r". Bold "Hi" at 24 gives "Hi", the zero byte, then "24b".
    keyScratch_ += '\0';
    keyScratch_ += std::to_string(pixels);
    keyScratch_ += bold ? 'b' : 'r';
    auto it = text_.find(keyScratch_);
    if (it == text_.end()) {
        // An empty run is stored as well, with a null texture, so that it is not rasterised again
        // while the entry lives.
        CachedTexture c;
        GlyphRun run = textFont_.Rasterize(text, pixels, bold);
        if (run.width > 0 && run.height > 0) {
            // White with the run's coverage as alpha: the vertex colour tints it.
            std::vector<uint8_t> rgba(run.alpha.size() * 4, 255);
            for (size_t i = 0; i < run.alpha.size(); ++i) rgba[i * 4 + 3] = run.alpha[i];
            c.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                          run.width, run.height);
            if (c.texture) {
                SDL_UpdateTexture(c.texture, nullptr, rgba.data(), run.width * 4);
                SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(c.texture, SDL_ScaleModeLinear);
            }
            c.width = run.width;
            c.height = run.height;
            c.version = static_cast<uint64_t>(run.ascent);
        }
        ++cacheStats_.textRasterised;
        it = text_.emplace(keyScratch_, c).first;
    }
    it->second.lastUsed = frame_;
    return &it->second;
}

// Draws a run as one textured quad. The text is rasterised at its size on the device, then the
// quad is laid out in local units and put through the run's transform, so turned or stretched text
// works the same way.
void SdlPainter::SubmitText(const TextRunDraw& run, const DrawInfo& info) {
    float k = run.transform.scaleFactor();
    // Size 36 at scale 0.5 is rasterised at 18 pixels.
    int pixels = static_cast<int>(std::lround(run.size * k));
    if (pixels < 1 || !(run.size > 0) || !textFont_.available()) return;
    // Larger text is drawn from a 512-pixel raster and stretched by toLocal.
    pixels = std::min(pixels, 512);
    const CachedTexture* t = TextTexture(run.text, pixels, run.bold);
    if (!t->texture) return;
    // For size 36 at 18 pixels this is 2: a texture 100 pixels wide spans 200 local units, which
    // the 0.5 scale brings back to 100 on the device.
    float toLocal = run.size / static_cast<float>(pixels); // local units per raster pixel
    // For text, version holds the ascent in raster pixels, so this climbs from the baseline to the
    // texture's top row.
    float top = run.baseline.y - static_cast<float>(t->version) * toLocal;
    float left = run.baseline.x, w = static_cast<float>(t->width) * toLocal,
          h = static_cast<float>(t->height) * toLocal;
    const Affine2& m = run.transform;
    Vector2 c[4] = {m.Apply({left, top}), m.Apply({left + w, top}), m.Apply({left + w, top + h}),
                    m.Apply({left, top + h})};
    // Applies only when one raster pixel covers one device pixel. Size 15 at scale 1.5 rounds 22.5
    // up to 23 pixels, giving 1.5 * 15 / 23 = 0.978, so that run keeps its transformed corners.
    if (m.axisAligned() && m.a > 0 && std::fabs(m.a - m.d) < 1e-4f &&
        std::fabs(m.a * toLocal - 1.f) < 1e-3f) {
        // Unscaled and unturned: on whole pixels, as crisp as the font made it.
        Vector2 o{std::round(c[0].x), std::round(c[0].y)};
        // Only the first corner is rounded and the others follow from the texture's size; rounding
        // each by itself could make the quad a pixel too wide or narrow.
        float tw = static_cast<float>(t->width), th = static_cast<float>(t->height);
        c[0] = o;
        c[1] = {o.x + tw, o.y};
        c[2] = {o.x + tw, o.y + th};
        c[3] = {o.x, o.y + th};
    }
    // The texture is white, so this colour becomes the text's own and its alpha scales the
    // coverage.
    SDL_Color col{To8(run.color.r), To8(run.color.g), To8(run.color.b), To8(run.color.a)};
    SDL_Vertex verts[4] = {{{c[0].x, c[0].y}, col, {0, 0}},
                           {{c[1].x, c[1].y}, col, {1, 0}},
                           {{c[2].x, c[2].y}, col, {1, 1}},
                           {{c[3].x, c[3].y}, col, {0, 1}}};
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    ApplyClip(info.clip);
    SDL_RenderGeometry(renderer_, t->texture, verts, 4, kQuad, 6);
}

bool SdlPainter::hasFont() const {
    return textFont_.available();
}

// Measured by the same rasteriser that makes the textures, so layout and drawing rest on one font.
float SdlPainter::TextWidth(std::string_view utf8, float size, bool bold) const {
    return textFont_.TextWidth(utf8, size, bold);
}

LineMetrics SdlPainter::FontMetrics(float size, bool bold) const {
    return textFont_.FontMetrics(size, bold);
}

} // namespace engine
