/*
 * Builds the configuration in two stages. Load reads the file's text and Parse checks it, throwing
 * on the first bad member, so a caller gets a complete BuildConfig or none. ApplyEnvironment may
 * then replace single values and, unlike Parse, answers a bad address by keeping the old one.
 */
#include "game/services/BuildConfig.h"

#include "engine/net/Url.h"
#include "engine/platform/DataError.h"
#include "engine/platform/JsonFile.h"
#include "engine/platform/Log.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

namespace {

std::string ReadString(const nlohmann::json& doc, const std::string& file, const char* key, bool address) {
    auto it = doc.find(key);
    if (it == doc.end()) throw engine::DataError(file, key, "missing");
    if (!it->is_string()) throw engine::DataError(file, key, "expected a string");
    std::string value = it->get<std::string>();
    if (address) {
        auto url = engine::Url::Parse(value);
        if (!url || !url->IsWeb()) throw engine::DataError(file, key, "expected an http or https address");
    }
    return value;
}

} // namespace

BuildConfig BuildConfig::Load(const std::filesystem::path& file) {
    return Parse(engine::JsonFile::ReadText(file), file.string());
}

BuildConfig BuildConfig::Parse(std::string_view text, const std::string& name) {
    // The shared reader places every error, a number too large for a double and deep nesting included;
    // a bare parse let the overflow escape as an exception no loader caught.
    const nlohmann::json doc = engine::JsonFile::Parse(text, name);
    // Without this test a top-level array would be reported as a missing member, because find on a
    // JSON value that is not an object returns end().
    if (!doc.is_object()) throw engine::DataError(name, "file", "expected an object");
    BuildConfig config;
    config.ipGeolocationService = ReadString(doc, name, "ipGeolocationService", true);
    config.reverseGeocodingService = ReadString(doc, name, "reverseGeocodingService", true);
    config.geocodingUsername = ReadString(doc, name, "geocodingUsername", false);
    return config;
}

void BuildConfig::ApplyEnvironment(const Environment& getenv) {
    auto address = [&](const char* variable, std::string& target) {
        const char* value = getenv(variable);
        // A variable set to an empty text counts as unset, so it cannot blank out the address from
        // the file.
        if (!value || !*value) return;
        auto url = engine::Url::Parse(value);
        if (!url || !url->IsWeb()) {
            engine::Log::Warning(std::string(variable) +
                                 " is not an http or https address; the built-in service is used");
            return;
        }
        target = value;
        engine::Log::Info(std::string(variable) + ": using " + url->Origin());
    };
    address(kIpServiceVariable, ipGeolocationService);
    address(kGeocodingServiceVariable, reverseGeocodingService);
    // No form is checked here, and nothing is logged, since even the origin-style line used for
    // addresses would reveal an account name.
    if (const char* user = getenv(kGeocodingUsernameVariable); user && *user) geocodingUsername = user;
}

void BuildConfig::ApplyEnvironment() {
    ApplyEnvironment([](const char* name) { return std::getenv(name); });
}

// Applies the same address test as ApplyEnvironment, so a value refused there does not count here.
// The account name is left out because it points at no service.
bool BuildConfig::EnvironmentNamesService() {
    for (const char* variable : {kIpServiceVariable, kGeocodingServiceVariable}) {
        const char* value = std::getenv(variable);
        if (!value) continue;
        auto url = engine::Url::Parse(value);
        if (url && url->IsWeb()) return true;
    }
    return false;
}

std::string BuildConfig::Join(const std::string& base, const std::string& path) {
    if (!base.empty() && base.back() == '/') return base + path;
    return base + "/" + path;
}
