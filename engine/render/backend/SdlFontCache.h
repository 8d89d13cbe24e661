#pragma once

#include "engine/render/backend/FontFile.h"

#include <map>
#include <memory>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine {

/// The open SDL_ttf fonts, one per pixel size and weight, shared by every SDL painter. The font files are
/// mapped once (`FontFile`) and every size opens on the same bytes. Main thread only.
class SdlFontCache {
public:
    /// The cache shared by all painters alive; it goes (and SDL_ttf with it) when the last one does.
    static std::shared_ptr<SdlFontCache> Shared();

    SdlFontCache(const SdlFontCache&) = delete;
    SdlFontCache& operator=(const SdlFontCache&) = delete;
    ~SdlFontCache();

    /// Whether a regular font file was found and opened.
    bool available() const { return regularUsable_; }
    /// The font at `pixels` (clamped to 1..kMaxPixels); the regular face when no bold one exists; null when
    /// there is no font at all.
    TTF_Font* Get(int pixels, bool bold);

    static constexpr int kMaxPixels = 512;

private:
    SdlFontCache();

    bool ttfStarted_ = false;
    FontFile regular_, bold_;
    bool regularUsable_ = false, boldUsable_ = false;
    std::map<int, TTF_Font*> fonts_; ///< key: pixels * 2 + bold
};

} // namespace engine
