/*
 * Turns a fontconfig pattern into the path of a font file. Find does the matching with a
 * configuration it loads and destroys on each call; Regular and Bold go through Lookup, which logs
 * a failure, and keep the answer for the rest of the program.
 */
#include "engine/render/backend/FontLocator.h"

#include "engine/platform/Log.h"

#include <fontconfig/fontconfig.h>

#include <filesystem>

namespace engine {

std::string FontLocator::Find(const std::string& pattern) {
    // A configuration of our own, destroyed after use: the library's global one is never freed.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return {};
    std::string found;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (!pat) {
        FcConfigDestroy(config);
        return {};
    }
    // Both substitutions must come before the match: they add the configuration's rules and the
    // defaults for what the pattern leaves open.
    FcConfigSubstitute(config, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pat, &result)) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
            std::error_code ec;
            // The string belongs to the match, so it is copied before the match is destroyed.
            std::string path(reinterpret_cast<const char*>(file));
            if (std::filesystem::is_regular_file(path, ec)) found = path;
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    FcConfigDestroy(config);
    return found;
}

namespace {
std::string Lookup(const char* pattern) {
    std::string path = FontLocator::Find(pattern);
    if (path.empty())
        Log::Warning(std::string("FontLocator: no font for \"") + pattern + "\"; text will not be drawn");
    return path;
}
} // namespace

const std::string& FontLocator::Regular() {
    // An empty result is kept too, so a missing font is searched for and logged once.
    static const std::string path = Lookup("DejaVu Sans");
    return path;
}

const std::string& FontLocator::Bold() {
    static const std::string path = Lookup("DejaVu Sans:bold");
    return path;
}

} // namespace engine
