#include "engine/render/backend/SdlFontCache.h"

#include "engine/platform/Log.h"
#include "engine/render/backend/FontLocator.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace engine {

std::shared_ptr<SdlFontCache> SdlFontCache::Shared() {
    static std::weak_ptr<SdlFontCache> shared;
    std::shared_ptr<SdlFontCache> s = shared.lock();
    if (!s) {
        s.reset(new SdlFontCache());
        shared = s;
    }
    return s;
}

SdlFontCache::SdlFontCache() {
    if (TTF_Init() != 0) {
        Log::Warning(std::string("SDL_ttf: cannot start: ") + TTF_GetError() + "; text will not be drawn");
        return;
    }
    ttfStarted_ = true;
    regular_ = FontFile(FontLocator::Regular());
    bold_ = FontFile(FontLocator::Bold());
    regularUsable_ = !regular_.empty();
    boldUsable_ = !bold_.empty();
}

SdlFontCache::~SdlFontCache() {
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* SdlFontCache::Get(int pixels, bool bold) {
    if (!regularUsable_) return nullptr;
    pixels = std::clamp(pixels, 1, kMaxPixels);
    bool useBold = bold && boldUsable_;
    int key = pixels * 2 + (useBold ? 1 : 0);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const FontFile& data = useBold ? bold_ : regular_;
    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixels) : nullptr;
    if (!font && useBold) {
        boldUsable_ = false; // fall back to the regular face, drawn bold by SDL_ttf
        return Get(pixels, bold);
    }
    if (!font) {
        Log::Warning(std::string("SDL_ttf: cannot open the font: ") + TTF_GetError());
        // One failure means the file is unusable; stop trying every frame. The bytes stay mapped: fonts
        // already open on them read them until the cache goes.
        regularUsable_ = false;
        return nullptr;
    }
    if (bold && !useBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts_[key] = font;
    return font;
}

} // namespace engine
