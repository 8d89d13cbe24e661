/*
 * Builds the configuration in layers: built-in defaults, then the shipped file, then the override.
 * Each file goes through Merge, which checks it against a copy and commits the copy only if all of
 * it is valid.
 */
#include "game/services/RemoteConfig.h"

#include "game/services/ConfigFile.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>

namespace {
using nlohmann::json;

// An absent key is a success and leaves `out` as it was, so a later file can change one duration
// and keep the others.
bool ReadSeconds(const json& section, const char* key, float& out, std::string& error) {
    if (!section.contains(key)) return true;
    const json& v = section.at(key);
    // The type is tested first because reading a non-number as double would throw.
    if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < 0 ||
        v.get<double>() > RemoteConfig::kMaxSeconds) {
        error = std::string("simulation.") + key + " must be a number of seconds from 0 to 600";
        return false;
    }
    out = v.get<float>();
    return true;
}

void MergeFile(const std::filesystem::path& file, RemoteConfig& config) {
    // Merge's return value is not used here; the error text carries the failure to the reader.
    ConfigFile::Read(
        file,
        [&config](const std::string& text, std::string& error) { RemoteConfig::Merge(text, config, error); },
        "its settings are ignored");
}
} // namespace

bool RemoteConfig::Merge(const std::string& text, RemoteConfig& config, std::string& error) {
    const std::optional<json> parsed = ConfigFile::Object(text, error);
    if (!parsed) return false;
    const json& root = *parsed;
    // Errors below return with `config` untouched, even when some members have already been copied
    // into `next`.
    RemoteConfig next = config;
    if (root.contains("variables")) {
        const json& vars = root.at("variables");
        if (!vars.is_object()) {
            error = "\"variables\" must be an object";
            return false;
        }
        for (const auto& [name, value] : vars.items()) {
            // The integer 3 becomes "3" and 0.5 becomes "0.5". A boolean, null, array or object
            // rejects the whole file, not just that variable. Names absent from this file keep
            // their earlier values.
            if (value.is_string())
                next.variables[name] = value.get<std::string>();
            else if (value.is_number_integer())
                next.variables[name] = std::to_string(value.get<long long>());
            else if (value.is_number())
                next.variables[name] = value.dump();
            else {
                error = "variable \"" + name + "\" must be a text or a number";
                return false;
            }
        }
    }
    if (root.contains("simulation")) {
        const json& sim = root.at("simulation");
        if (!sim.is_object()) {
            error = "\"simulation\" must be an object";
            return false;
        }
        if (sim.contains("fill_rate")) {
            const json& v = sim.at("fill_rate");
            // Both ends are allowed: 0 never finds a video by the draw.
            if (!v.is_number() || !(v.get<double>() >= 0 && v.get<double>() <= 1)) {
                error = "simulation.fill_rate must be a number from 0 to 1";
                return false;
            }
            next.simulation.fillRate = v.get<float>();
        }
        // The first bad duration stops the chain, so `error` names that one.
        if (!ReadSeconds(sim, "start_seconds", next.simulation.startSeconds, error) ||
            !ReadSeconds(sim, "load_seconds", next.simulation.loadSeconds, error) ||
            !ReadSeconds(sim, "video_seconds", next.simulation.videoSeconds, error))
            return false;
    }
    config = std::move(next);
    return true;
}

RemoteConfig RemoteConfig::Load(const std::filesystem::path& shippedFile,
                                const std::filesystem::path& overrideFile) {
    RemoteConfig config;
    MergeFile(shippedFile, config);
    // The override comes second so that its members win; an empty path means there is none.
    if (!overrideFile.empty()) MergeFile(overrideFile, config);
    return config;
}
