#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <cstdio>

std::optional<CommandLine> CommandLine::Parse(int argc, char** argv, int& exitCode) {
    CommandLine c;
    CLI::App cli{"Velvet Rope: you are the bouncer at the velvet rope of a night club."};
    cli.set_version_flag("--version", "velvet-rope 0.1.0");
    cli.add_flag("--headless", c.headless,
                 "No window and no audio; fixed time step (tests, bots, benchmarks)");
    cli.add_option("--seed", c.seed, "Seed of the random source, so that a run can be repeated");
    cli.add_option("--save-dir", c.saveDir, "Folder of the save store (default: the user data folder)");
    cli.add_option("--dt", c.dt, "Seconds per frame of a headless run")->check(CLI::Range(0.0001, 1.0));
    cli.add_option("--frames", c.frames, "Stop after this many frames")->check(CLI::NonNegativeNumber);
    cli.add_option("--seconds", c.seconds, "Stop after this many seconds of game time")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--lang", c.lang, "Language of the texts (en, es)");
    cli.add_option("--script", c.script,
                   "Drive the game with an automation script (JSON lines; - for stdin)");
    cli.add_option("--screenshot", c.screenshot, "Write the last frame as PNG");
    cli.add_option("--level", c.level, "Start this level's shift right after start-up")
        ->check(CLI::PositiveNumber);
    std::string location;
    cli.add_option("--location", location, "Device location for this run, as LAT,LNG");
    std::string size;
    cli.add_option("--window", size, "Window size as WIDTHxHEIGHT (default 540x960)");
    cli.add_flag("--fullscreen", c.fullscreen, "Start in fullscreen (F11 toggles)");
    cli.add_flag("-v,--verbose", c.verbose, "Write informational log lines too");
    cli.add_flag("--dev", c.dev, "Developer menu on the home screen and the camera's developer keys");
    cli.add_option("--data-dir", c.dataDir, "Folder of the game's data files");
    try {
        cli.parse(argc, argv);
        if (!location.empty()) {
            double lat = 0, lng = 0;
            char extra = 0;
            if (std::sscanf(location.c_str(), "%lf,%lf%c", &lat, &lng, &extra) != 2 || lat < -90 ||
                lat > 90 || lng < -180 || lng > 180)
                throw CLI::ValidationError("--location", "expected LAT,LNG in degrees, e.g. 40.4,-3.7");
            c.location = std::make_pair(lat, lng);
        }
        if (!size.empty()) {
            int w = 0, h = 0;
            char extra = 0;
            if (std::sscanf(size.c_str(), "%dx%d%c", &w, &h, &extra) != 2 || w < 120 || h < 200 || w > 8192 ||
                h > 8192)
                throw CLI::ValidationError("--window", "expected WIDTHxHEIGHT, e.g. 540x960");
            c.windowWidth = w;
            c.windowHeight = h;
            c.windowSizeGiven = true;
        }
    } catch (const CLI::ParseError& e) {
        int code = cli.exit(e);
        exitCode = code == 0 ? 0 : 2;
        return std::nullopt;
    }
    return c;
}
