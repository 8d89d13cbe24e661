#pragma once

#include "engine/platform/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// What the player or a test asked for on the command line.
struct CommandLine {
    bool headless = false;
    std::optional<uint64_t> seed;
    std::string saveDir;   ///< empty: the platform's user data folder
    float dt = 1.f / 60.f; ///< fixed step of headless runs
    std::optional<long> frames;
    std::optional<double> seconds;
    std::string lang;
    std::string script; ///< "-" reads standard input
    std::string screenshot;
    std::optional<int> level; ///< QA: start this level's shift right after start-up
    std::string open; ///< QA: open a home screen right after start-up ("home", "shop", "look", "gender")
    std::optional<std::pair<double, double>> location;
    std::optional<engine::DateTime> now; ///< the local date and time the run starts at (QA time travel)
    int windowWidth = 540;
    int windowHeight = 960;
    bool windowSizeGiven = false; ///< headless screenshots are 1080 x 1920 unless a size was given
    bool fullscreen = false;
    std::string renderer = "auto"; ///< which of SDL's renderers shows a window's frames
    std::string frameStats;        ///< write the window's frame times there at the end (benchmarks)
    bool verbose = false;
    bool dev = false;    ///< the developer menu and keys
    std::string dataDir; ///< where data/ lives; empty: next to the executable or the build's source

    /// Parses argv. On a usage error or --help, returns nullopt and sets `exitCode` (0 for --help).
    static std::optional<CommandLine> Parse(int argc, char** argv, int& exitCode);
};
