#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

/// Installs the services of the ad layer: the local ad-mediation simulation (its settings and remote
/// variables from `data/remote_config.json`, overridden by the save folder's file of the same name, its
/// draws seeded by `seed`) and the local rating prompt; puts the build configuration's ad unit and
/// attribution tokens in force and starts the ad service. Nothing of the build configuration is logged.
void InstallAdServices(const std::filesystem::path& dataDir, const std::filesystem::path& saveDir,
                       std::uint64_t seed);
/// The automation command "ad": decides the video on screen or the next one. Empty when done, else why not.
std::string AnswerRewardedVideo(const std::string& result);
