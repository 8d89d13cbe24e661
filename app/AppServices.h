#pragma once

#include "game/services/Services.h"

#include <filesystem>
#include <optional>
#include <utility>

/// The services of a run: the local event logs in the save folder, the configured desktop location and,
/// in a player's window only, the network and the system browser. Headless runs (tests, bots,
/// benchmarks) stay offline and open nothing, so they repeat exactly.
Services MakeAppServices(const std::filesystem::path& saveDir,
                         std::optional<std::pair<double, double>> location, bool headless);
