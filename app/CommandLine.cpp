/*
 * Turns argv into a CommandLine, or into an exit code when the run should not go on. CLI11 splits
 * the options and checks the simple ones, while numbers, dates, positions and sizes arrive as text
 * and are converted by strict helpers afterwards. The helpers throw the same family of exceptions
 * as CLI11, so one catch block reports every usage error. A half-filled result is never returned.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

// The most frames or seconds a run can be asked for: far more than any test or bot needs, and small
// enough that counting them stays exact.
constexpr double kMaxSeconds = 1e9;
constexpr unsigned long long kMaxFrames = 1'000'000'000'000ULL;

/// A whole number of plain decimal digits no larger than `max`; anything else (a sign, an exponent, a
/// value past `max`, one that would wrap) is refused rather than clamped.
unsigned long long WholeNumber(const std::string& option, const std::string& text, unsigned long long max) {
    // Empty text starts as false and one bad character keeps it false, so strtoull never sees a
    // sign or leading space, both of which it would accept.
    bool digits = !text.empty();
    for (char c : text) digits = digits && std::isdigit(static_cast<unsigned char>(c));
    // strtoull sets errno on overflow but does not clear it on success, so an old ERANGE would
    // refuse a good number. The check is needed besides `value > max`: 18446744073709551616 comes
    // back as 2^64-1, which is exactly the limit for --seed and would pass.
    errno = 0;
    unsigned long long value = digits ? std::strtoull(text.c_str(), nullptr, 10) : 0;
    if (!digits || errno == ERANGE || value > max)
        throw CLI::ValidationError(option, "expected a whole number from 0 to " + std::to_string(max) +
                                               ", not \"" + text + "\"");
    return value;
}

/// A finite decimal number from `lo` to `hi`; NaN and infinities are refused.
double FiniteNumber(const std::string& option, const std::string& text, double lo, double hi) {
    char* end = nullptr;
    errno = 0;
    // NAN stands in for empty text, and `end` then stays null. Otherwise strtod leaves `end` at
    // the first character it could not use.
    double value = text.empty() ? NAN : std::strtod(text.c_str(), &end);
    // The whole text must be the number: "0.5x" leaves `end` at the x and is refused. strtod skips
    // leading spaces by itself, so " 0.5" needs the separate test of the first character.
    bool whole = !text.empty() && end && *end == '\0' && !std::isspace(static_cast<unsigned char>(text[0]));
    if (!whole || errno == ERANGE || !std::isfinite(value) || value < lo || value > hi) {
        char range[64];
        // %g keeps each bound short, 1e9 becoming "1e+09", so both fit the buffer easily.
        std::snprintf(range, sizeof range, "%g to %g", lo, hi);
        throw CLI::ValidationError(option,
                                   std::string("expected a number from ") + range + ", not \"" + text + "\"");
    }
    return value;
}

/// YYYY-MM-DDTHH:MM:SS, a real calendar date and clock time.
engine::DateTime LocalDateTime(const std::string& option, const std::string& text) {
    // A d stands for one digit and every other character for itself. The array's size counts the
    // closing null, hence the minus one: the text must have exactly 19 characters.
    static constexpr char kShape[] = "dddd-dd-ddTdd:dd:dd";
    bool shaped = text.size() == sizeof kShape - 1;
    // `shaped` is part of the loop condition, so a wrong length skips the loop and the first
    // mismatch ends it.
    for (size_t i = 0; shaped && i < text.size(); ++i)
        shaped =
            kShape[i] == 'd' ? std::isdigit(static_cast<unsigned char>(text[i])) != 0 : text[i] == kShape[i];
    engine::DateTime t;
    // sscanf alone would take "2026-1-2" or signed fields. After the shape check each field has
    // its full count of digits, so all six are filled.
    if (shaped)
        std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &t.year, &t.month, &t.day, &t.hour, &t.minute,
                    &t.second);
    // The shape says nothing about the values: 2026-13-45T99:00:00 passes it, so IsValid() has to
    // decide.
    if (!shaped || !t.IsValid())
        throw CLI::ValidationError(option, "expected a local date and time as YYYY-MM-DDTHH:MM:SS, e.g. "
                                           "2026-12-24T21:30:00, not \"" +
                                               text + "\"");
    return t;
}

} // namespace

std::optional<CommandLine> CommandLine::Parse(int argc, char** argv, int& exitCode) {
    CommandLine c;
    CLI::App cli{"Velvet Rope: you are the bouncer at the velvet rope of a night club."};
    cli.set_version_flag("--version", "velvet-rope 0.1.0");
    cli.add_flag("--headless", c.headless,
                 "No window and no audio; fixed time step (tests, bots, benchmarks)");
    // Numbers are taken as text and checked here: a converter that clamps, wraps or lets NaN through
    // would run a different game from the one asked for.
    std::string seed, dt, frames, seconds, now;
    cli.add_option("--seed", seed, "Seed of the random source (0 to 2^64-1), so that a run can be repeated");
    cli.add_option("--save-dir", c.saveDir, "Folder of the save store (default: the user data folder)");
    cli.add_option("--dt", dt, "Seconds per frame of a headless run (0.0001 to 1)");
    cli.add_option("--frames", frames, "Stop after this many frames");
    cli.add_option("--seconds", seconds, "Stop after this many seconds of game time");
    cli.add_option("--now", now, "Start at this local date and time, YYYY-MM-DDTHH:MM:SS (QA)");
    cli.add_option("--lang", c.lang, "Language of the texts (en, es)");
    cli.add_option("--script", c.script,
                   "Drive the game with an automation script (JSON lines; - for stdin)");
    cli.add_option("--screenshot", c.screenshot, "Write the last frame as PNG");
    cli.add_option("--level", c.level, "Start this level's shift right after start-up")
        ->check(CLI::PositiveNumber);
    // --open and --level each choose what the run starts with, so giving both is a usage error.
    cli.add_option("--open", c.open, "Open a home screen right after start-up")
        ->check(CLI::IsMember({"home", "shop", "look", "gender"}))
        ->excludes("--level");
    std::string location;
    cli.add_option("--location", location, "Device location for this run, as LAT,LNG");
    std::string size;
    cli.add_option("--window", size, "Window size as WIDTHxHEIGHT (default 540x960)");
    cli.add_flag("--fullscreen", c.fullscreen, "Start in fullscreen (F11 toggles)");
    cli.add_option("--renderer", c.renderer,
                   "How a window's frames are drawn: auto (software where OpenGL has no GPU), software, "
                   "opengl")
        ->check(CLI::IsMember({"auto", "software", "opengl"}));
    cli.add_option("--frame-stats", c.frameStats,
                   "At the end of a window run, write its frame times (p50, p99, ...) to this JSON file");
    cli.add_flag("-v,--verbose", c.verbose, "Write informational log lines too");
    cli.add_flag("--dev", c.dev, "Developer menu on the home screen and the camera's developer keys");
    cli.add_option("--data-dir", c.dataDir, "Folder of the game's data files");
    try {
        cli.parse(argc, argv);
        // An empty folder or file name would quietly mean "none" or the default one.
        for (const auto& [name, value] :
             {std::pair<const char*, const std::string*>{"--save-dir", &c.saveDir},
              {"--script", &c.script},
              {"--screenshot", &c.screenshot},
              {"--data-dir", &c.dataDir},
              {"--frame-stats", &c.frameStats}})
            if (cli.count(name) > 0 && value->empty()) throw CLI::ValidationError(name, "must not be empty");
        // The test is whether the option was given, not whether its text is empty, so an explicit
        // empty value reaches the helper and is refused instead of meaning a random seed.
        if (cli.count("--seed") > 0)
            c.seed = WholeNumber("--seed", seed, std::numeric_limits<std::uint64_t>::max());
        if (cli.count("--dt") > 0) c.dt = static_cast<float>(FiniteNumber("--dt", dt, 0.0001, 1.0));
        // The limit of 10^12 keeps the value unchanged by the cast where long has 64 bits.
        if (cli.count("--frames") > 0)
            c.frames = static_cast<long>(WholeNumber("--frames", frames, kMaxFrames));
        if (cli.count("--seconds") > 0) c.seconds = FiniteNumber("--seconds", seconds, 0, kMaxSeconds);
        if (cli.count("--now") > 0) c.now = LocalDateTime("--now", now);
        if (!location.empty()) {
            double lat = 0, lng = 0;
            char extra = 0;
            // `extra` catches trailing text: "40.4,-3.7" fills two fields and passes, "40.4,-3.7x"
            // fills three and "40.4" only one. %lf also reads nan, for which every range
            // comparison is false, so isfinite() is needed as well.
            if (std::sscanf(location.c_str(), "%lf,%lf%c", &lat, &lng, &extra) != 2 || !std::isfinite(lat) ||
                !std::isfinite(lng) || lat < -90 || lat > 90 || lng < -180 || lng > 180)
                throw CLI::ValidationError("--location", "expected LAT,LNG in degrees, e.g. 40.4,-3.7");
            c.location = std::make_pair(lat, lng);
        }
        if (!size.empty()) {
            int w = 0, h = 0;
            char extra = 0;
            // The same trick as for the location: "540x960" fills two fields, "540x960px" three.
            // Widths run from 120 to 8192 and heights from 200 to 8192.
            if (std::sscanf(size.c_str(), "%dx%d%c", &w, &h, &extra) != 2 || w < 120 || h < 200 || w > 8192 ||
                h > 8192)
                throw CLI::ValidationError("--window", "expected WIDTHxHEIGHT, e.g. 540x960");
            c.windowWidth = w;
            c.windowHeight = h;
            // Typing 540x960 leaves the same numbers as the defaults, so only this flag tells the
            // two apart.
            c.windowSizeGiven = true;
        }
    } catch (const CLI::ParseError& e) {
        // --help and --version also arrive here as exceptions. exit() prints the matching text and
        // returns 0 for those two; every other code becomes 2, which App::Start also uses for a
        // failed start.
        int code = cli.exit(e);
        exitCode = code == 0 ? 0 : 2;
        return std::nullopt;
    }
    return c;
}
