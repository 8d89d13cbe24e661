/*
 * Collects link addresses for the settings window in three passes: the build configuration, then
 * environment variables over it, then a check of the merged result. The check comes last so that a
 * value from either source must pass IsWebAddress.
 */
#include "game/ui/PublisherPages.h"

#include "engine/platform/DataError.h"
#include "engine/platform/JsonFile.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

namespace {
// Entry i names the JSON key and the environment variable of pages[i]; the loops index both, so
// the two must keep the same length and order.
struct Entry {
    const char* key;
    const char* env;
};
// Same order as `SettingsWindow::Social`.
constexpr Entry kEntries[] = {{"facebook", "VELVET_ROPE_PUBLISHER_FACEBOOK"},
                              {"twitter", "VELVET_ROPE_PUBLISHER_TWITTER"},
                              {"website", "VELVET_ROPE_PUBLISHER_WEBSITE"},
                              {"youtube", "VELVET_ROPE_PUBLISHER_YOUTUBE"},
                              {"instagram", "VELVET_ROPE_PUBLISHER_INSTAGRAM"}};
} // namespace

bool PublisherPages::IsWebAddress(const std::string& url) {
    const bool scheme = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    if (!scheme || url.size() > 2048) return false;
    // Unsigned, so bytes of 0x80 and above do not turn negative and fall under the space test.
    for (unsigned char ch : url)
        if (ch <= 0x20 || ch == 0x7f) return false;
    return true;
}

PublisherPages PublisherPages::Load(const std::filesystem::path& buildConfig) {
    PublisherPages out;
    const std::string file = buildConfig.string();
    std::error_code ec;
    // With the error code, a failed lookup counts as a missing file instead of throwing.
    if (std::filesystem::exists(buildConfig, ec)) {
        // The shared reader places a syntax error and refuses deep nesting and numbers beyond a double,
        // which a bare parse reported as "not a JSON object".
        nlohmann::json doc = engine::JsonFile::Load(buildConfig);
        if (!doc.is_object()) throw engine::DataError(file, "file", "is not a JSON object");
        if (doc.contains("publisher")) {
            const auto& section = doc["publisher"];
            if (!section.is_object()) throw engine::DataError(file, "publisher", "must be an object");
            for (size_t i = 0; i < out.pages.size(); ++i) {
                if (!section.contains(kEntries[i].key)) continue;
                const auto& v = section[kEntries[i].key];
                if (!v.is_string())
                    throw engine::DataError(file, std::string("publisher.") + kEntries[i].key,
                                            "must be a text");
                out.pages[i] = v.get<std::string>();
            }
        }
    }
    // An empty variable counts as unset and keeps the file's value.
    for (size_t i = 0; i < out.pages.size(); ++i)
        if (const char* env = std::getenv(kEntries[i].env); env && *env) out.pages[i] = env;
    for (size_t i = 0; i < out.pages.size(); ++i)
        if (!out.pages[i].empty() && !IsWebAddress(out.pages[i]))
            throw engine::DataError(file, std::string("publisher.") + kEntries[i].key,
                                    "must be an http or https address without spaces");
    return out;
}
