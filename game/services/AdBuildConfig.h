#pragma once

#include <array>
#include <filesystem>
#include <string>

/// The build configuration values of the ad layer, from the "ads" section of `data/build_config.json`:
///
///     {"ads": {"rewarded_ad_unit_id": "<16 hex digits>", "account_key": "...",
///              "attribution_events": {"rewarded_request": "abc123", "rewarded_reward": "...",
///                                     "retention": ["d0....", "d1", "d3", "d7", "d14"]}}}
///
/// These values identify the publisher: they are never written to a log or shown. A section with a value
/// of the wrong form is ignored as a whole, with a log line that names the member only.
struct AdBuildConfig {
    std::string rewardedAdUnitId;
    std::string accountKey;
    std::string rewardedRequestToken, rewardedRewardToken;
    std::array<std::string, 5> retentionTokens; ///< days 0, 1, 3, 7, 14

    /// A missing file gives empty values; a malformed one gives them with one log line.
    static AdBuildConfig Load(const std::filesystem::path& file);
    /// Reads the text; false with `error` set (and nothing read) when it is malformed.
    static bool Parse(const std::string& text, AdBuildConfig& out, std::string& error);
    /// Replaces the ad unit id and the account key by the environment's VELVET_ROPE_AD_UNIT_ID and
    /// VELVET_ROPE_AD_ACCOUNT_KEY when set (a value of the wrong form is one log line naming the variable).
    void ApplyEnvironment();
    /// Puts the values in force in `AdManager`.
    void Apply() const;
};
