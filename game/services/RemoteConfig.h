#pragma once

#include <filesystem>
#include <map>
#include <string>

/// The remote variables and the settings of the local ad simulation, read from `data/remote_config.json`
/// and then from a file of the same name in the save folder, whose members replace the shipped ones. Both
/// files are outside input: a file that cannot be read as this shape is skipped with one log line, and
/// what was read before it (or the built-in defaults) stays in force.
///
///     {"variables": {"rate_prompt": 3, "experiment_group": "a_040320"},
///      "simulation": {"start_seconds": 0.5, "fill_rate": 0.9, "load_seconds": 1.5, "video_seconds": 15}}
struct RemoteConfig {
    /// How the local ad-mediation service behaves.
    struct Simulation {
        float startSeconds = 0.5f; ///< from `Initialize` to the started event
        float fillRate = 0.9f;     ///< the chance that a load finds a video, 0..1
        float loadSeconds = 1.5f;  ///< from a load request to its answer
        float videoSeconds = 15.f; ///< the length of a rewarded video
    };

    Simulation simulation;
    /// The remote variables as texts (numbers in the file are turned into their text).
    std::map<std::string, std::string> variables;

    /// Longest accepted duration, so a typing slip cannot make a video that never ends.
    static constexpr float kMaxSeconds = 600.f;

    /// The shipped file, then the save folder's; either may be missing.
    static RemoteConfig Load(const std::filesystem::path& shippedFile,
                             const std::filesystem::path& overrideFile);
    /// Applies one file's text over `config`. On a malformed text `config` is left unchanged and `error`
    /// says what is wrong.
    static bool Merge(const std::string& text, RemoteConfig& config, std::string& error);
};
