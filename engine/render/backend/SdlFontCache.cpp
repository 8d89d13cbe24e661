#include "engine/render/backend/SdlFontCache.h"

#include "engine/platform/Log.h"
#include "engine/render/backend/FontLocator.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace engine {

namespace {
std::vector<unsigned char> ReadAll(const std::string& path) {
    if (path.empty()) return {};
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
} // namespace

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
    regular_ = ReadAll(FontLocator::Regular());
    bold_ = ReadAll(FontLocator::Bold());
}

SdlFontCache::~SdlFontCache() {
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* SdlFontCache::Get(int pixels, bool bold) {
    if (regular_.empty()) return nullptr;
    pixels = std::clamp(pixels, 1, kMaxPixels);
    bool useBold = bold && !bold_.empty();
    int key = pixels * 2 + (useBold ? 1 : 0);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const std::vector<unsigned char>& data = useBold ? bold_ : regular_;
    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixels) : nullptr;
    if (!font && useBold) {
        bold_.clear(); // fall back to the regular face, drawn bold by SDL_ttf
        return Get(pixels, bold);
    }
    if (!font) {
        Log::Warning(std::string("SDL_ttf: cannot open the font: ") + TTF_GetError());
        regular_.clear(); // one failure means the file is unusable; stop trying every frame
        return nullptr;
    }
    if (bold && !useBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts_[key] = font;
    return font;
}

} // namespace engine
