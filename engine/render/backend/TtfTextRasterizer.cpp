/*
 * Turns text into widths, line metrics and 8-bit alpha masks with SDL_ttf fonts from a shared
 * cache. Measuring opens the font at a whole pixel size and scales the result back to the size
 * asked for, falling back on the base class when there is no font. Rasterize takes whole pixels
 * and returns an empty run when it cannot draw.
 */
#include "engine/render/backend/TtfTextRasterizer.h"

#include "engine/render/backend/SdlFontCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {
int WholePixels(float size) {
    // The lower bound of 1 also keeps the divisions by this size from dividing by zero.
    return std::clamp(static_cast<int>(std::lround(size)), 1, SdlFontCache::kMaxPixels);
}
} // namespace

TtfTextRasterizer::TtfTextRasterizer() : fonts_(SdlFontCache::Shared()) {}
TtfTextRasterizer::~TtfTextRasterizer() = default;

bool TtfTextRasterizer::available() const {
    return fonts_->available();
}

float TtfTextRasterizer::TextWidth(std::string_view utf8, float size, bool bold) const {
    int pixels = WholePixels(size);
    TTF_Font* font = fonts_->Get(pixels, bold);
    if (!font || utf8.empty()) return TextMeasurer::TextWidth(utf8, size, bold);
    // SDL_ttf reads up to a terminating zero, which a string_view does not promise.
    std::string s(utf8);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return TextMeasurer::TextWidth(utf8, size, bold);
    // At size 12.4 the font is opened at 12 pixels, so a measured 60 becomes 60 * 12.4 / 12 = 62.
    return static_cast<float>(w) * size / static_cast<float>(pixels);
}

LineMetrics TtfTextRasterizer::FontMetrics(float size, bool bold) const {
    int pixels = WholePixels(size);
    TTF_Font* font = fonts_->Get(pixels, bold);
    if (!font) return TextMeasurer::FontMetrics(size, bold);
    float k = size / static_cast<float>(pixels);
    // SDL_ttf reports the descent as negative below the baseline; here it becomes a positive
    // distance.
    return {static_cast<float>(TTF_FontAscent(font)) * k, static_cast<float>(-TTF_FontDescent(font)) * k,
            static_cast<float>(TTF_FontLineSkip(font)) * k};
}

int TtfTextRasterizer::Ascent(int pixels, bool bold) const {
    TTF_Font* font = fonts_->Get(pixels, bold);
    return font ? TTF_FontAscent(font) : 0;
}

GlyphRun TtfTextRasterizer::Rasterize(std::string_view text, int pixels, bool bold) const {
    GlyphRun out;
    TTF_Font* font = fonts_->Get(pixels, bold);
    if (!font || text.empty()) return out;
    std::string s(text);
    SDL_Surface* surf = TTF_RenderUTF8_Blended(font, s.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surf) return out;
    SDL_Surface* argb = surf->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? surf
                            : SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb) {
        out.width = argb->w;
        out.height = argb->h;
        out.ascent = TTF_FontAscent(font);
        out.alpha.resize(static_cast<size_t>(out.width) * out.height);
        SDL_LockSurface(argb);
        for (int y = 0; y < out.height; ++y) {
            // The pitch is in bytes and may exceed width * 4, so rows are stepped in bytes before
            // the cast.
            const auto* row =
                reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
            // Alpha is the top byte of an ARGB8888 value: 0x80FFFFFF gives 0x80.
            for (int x = 0; x < out.width; ++x)
                out.alpha[static_cast<size_t>(y) * out.width + x] = static_cast<uint8_t>(row[x] >> 24);
        }
        SDL_UnlockSurface(argb);
        // Without a conversion both pointers name one surface, which must be freed only once,
        // below.
        if (argb != surf) SDL_FreeSurface(argb);
    }
    SDL_FreeSurface(surf);
    return out;
}

} // namespace engine
