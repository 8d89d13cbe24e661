#include "game/services/BuildConfig.h"

#include "engine/net/Url.h"
#include "engine/platform/DataError.h"
#include "engine/platform/Log.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>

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
    const std::string name = file.string();
    std::ifstream in(file, std::ios::binary);
    if (!in) throw engine::DataError(name, "file", "cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& e) {
        throw engine::DataError(name, "byte " + std::to_string(e.byte), "not valid JSON");
    }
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
    if (const char* user = getenv(kGeocodingUsernameVariable); user && *user) geocodingUsername = user;
}

void BuildConfig::ApplyEnvironment() {
    ApplyEnvironment([](const char* name) { return std::getenv(name); });
}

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
