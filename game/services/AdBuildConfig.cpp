/*
 * Reads the ad identifiers and attribution tokens from the "ads" section of a JSON file, checks
 * their form and hands them to the code that uses them. Load comes first and yields an object
 * whose strings may be empty, ApplyEnvironment may then replace two of them, and Apply copies the
 * ad unit id and the tokens into AdManager's statics and names the tokens for Attribution. A
 * change made to the object after Apply does not reach AdManager.
 */
#include "game/services/AdBuildConfig.h"

#include "game/services/AdManager.h"
#include "game/services/Attribution.h"
#include "game/services/ConfigFile.h"

#include "engine/platform/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {
using nlohmann::json;

bool AllOf(const std::string& s, size_t length, bool (*ok)(char)) {
    return s.size() == length && std::all_of(s.begin(), s.end(), ok);
}
bool Hex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool LowerAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z');
}

/// The member's text when it has the form `ok` accepts; the error names the member, never its value.
bool Read(const json& section, const char* key, std::string& out, std::string& error,
          bool (*ok)(const std::string&)) {
    // An absent member is no error: `out` keeps what it had, which is the empty string when Parse
    // passes its fresh object.
    if (!section.contains(key)) return true;
    const json& v = section.at(key);
    // The type test must come first, since get<std::string>() throws on a number or an object.
    if (!v.is_string() || !ok(v.get<std::string>())) {
        error = std::string("ads.") + key + " has the wrong form";
        return false;
    }
    out = v.get<std::string>();
    return true;
}

bool Token(const std::string& s) {
    return AllOf(s, 6, LowerAlnum);
}
bool UnitId(const std::string& s) {
    return AllOf(s, 16, Hex);
}
bool AnyText(const std::string& s) {
    return !s.empty() && s.size() <= 256;
}
} // namespace

bool AdBuildConfig::Parse(const std::string& text, AdBuildConfig& out, std::string& error) {
    const std::optional<json> root = ConfigFile::Object(text, error);
    if (!root) return false;
    // Without an "ads" section the call succeeds and leaves `out` as the caller passed it.
    if (!root->contains("ads")) return true;
    const json& ads = root->at("ads");
    if (!ads.is_object()) {
        error = "\"ads\" must be an object";
        return false;
    }
    // Values gather in `next` and reach `out` only by the move at the end. If the ids are good but
    // the third retention token is bad, the caller's object receives none of them.
    AdBuildConfig next;
    if (!Read(ads, "rewarded_ad_unit_id", next.rewardedAdUnitId, error, UnitId) ||
        !Read(ads, "account_key", next.accountKey, error, AnyText))
        return false;
    if (ads.contains("attribution_events")) {
        const json& ev = ads.at("attribution_events");
        if (!ev.is_object()) {
            error = "ads.attribution_events must be an object";
            return false;
        }
        if (!Read(ev, "rewarded_request", next.rewardedRequestToken, error, Token) ||
            !Read(ev, "rewarded_reward", next.rewardedRewardToken, error, Token))
            return false;
        if (ev.contains("retention")) {
            const json& r = ev.at("retention");
            if (!r.is_array() || r.size() != 5) {
                error = "ads.attribution_events.retention must list five tokens";
                return false;
            }
            for (size_t i = 0; i < 5; ++i) {
                if (!r[i].is_string() || !Token(r[i].get<std::string>())) {
                    error = "ads.attribution_events.retention has a token of the wrong form";
                    return false;
                }
                next.retentionTokens[i] = r[i].get<std::string>();
            }
        }
    }
    out = std::move(next);
    return true;
}

AdBuildConfig AdBuildConfig::Load(const std::filesystem::path& file) {
    AdBuildConfig config;
    // Parse's bool is dropped here because the outcome travels in `error`; after a failure
    // `config` still holds its empty defaults.
    ConfigFile::Read(
        file, [&config](const std::string& text, std::string& error) { Parse(text, config, error); },
        "rewarded videos run without it");
    return config;
}

void AdBuildConfig::ApplyEnvironment() {
    auto take = [](const char* name, std::string& out, bool (*ok)(const std::string&)) {
        const char* value = std::getenv(name);
        // A variable set to an empty string is treated like an unset one, so it cannot blank out
        // the build's value.
        if (!value || !*value) return;
        if (ok(value))
            out = value;
        else
            engine::Log::Warning(std::string(name) + " has the wrong form; the build's value stays");
    };
    take("VELVET_ROPE_AD_UNIT_ID", rewardedAdUnitId, UnitId);
    take("VELVET_ROPE_AD_ACCOUNT_KEY", accountKey, AnyText);
}

void AdBuildConfig::Apply() const {
    AdManager::rewardedAdUnitId = rewardedAdUnitId;
    AdManager::rewardedRequestToken = rewardedRequestToken;
    AdManager::rewardedRewardToken = rewardedRewardToken;
    AdManager::retentionTokens = retentionTokens;
    // The local attribution log keeps event names, never the tokens of the build.
    Attribution::NameToken(rewardedRequestToken, "Rewarded Request");
    Attribution::NameToken(rewardedRewardToken, "Rewarded Reward");
    static constexpr const char* kRetention[] = {"Retained Day 0", "Retained Day 1", "Retained Day 3",
                                                 "Retained Day 7", "Retained Day 14"};
    // Position ties a token to its label: retentionTokens[2] is named "Retained Day 3". The same
    // order is relied on by AdManager::ReportRetention.
    for (size_t i = 0; i < retentionTokens.size() && i < std::size(kRetention); ++i)
        Attribution::NameToken(retentionTokens[i], kRetention[i]);
}
