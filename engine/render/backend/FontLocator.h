#pragma once

#include <string>

namespace engine {

/// Finds font files through fontconfig, so the game needs no font of its own.
class FontLocator {
public:
    /// The file fontconfig chooses for `pattern` ("DejaVu Sans", "DejaVu Sans:bold"), or "" when it has
    /// none that exists on disk.
    static std::string Find(const std::string& pattern);
    /// The game's fonts, looked up once: "DejaVu Sans" and "DejaVu Sans:bold" (fontconfig substitutes the
    /// closest installed face when those are missing).
    static const std::string& Regular();
    static const std::string& Bold();
};

} // namespace engine
