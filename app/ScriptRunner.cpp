/*
 * Turns the lines of a script into calls on a `ScriptHost`. `Run` takes a line from the reader,
 * passes it to `Execute` and ends at the first non-empty reason. `Execute` parses the JSON, picks
 * the branch by `op`, checks the members, and then steps frames or hands over to the host. Waits
 * are measured in the host's game time and move on by stepping frames. Host, reader and output
 * stream are held by reference and must outlive the runner.
 */
#include "app/ScriptRunner.h"

#include "engine/platform/DataError.h"
#include "engine/platform/JsonFile.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <ostream>

namespace {
using nlohmann::json;

std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

/// The start of a line, for a message: a runaway line must not flood the terminal it is reported on.
std::string Excerpt(const std::string& line) {
    // A line of 250 bytes becomes its first 200 followed by "... (250 bytes)".
    constexpr size_t kMax = 200;
    return line.size() <= kMax ? line
                               : line.substr(0, kMax) + "... (" + std::to_string(line.size()) + " bytes)";
}

// A missing member and one of the wrong type both give false and leave `out` as it was.
bool GetString(const json& cmd, const char* key, std::string& out) {
    auto it = cmd.find(key);
    if (it == cmd.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

// Whole numbers and fractions both count. A value that is not finite gives false after `out` has
// been written, so callers may use `out` only on true.
bool GetNumber(const json& cmd, const char* key, double& out) {
    auto it = cmd.find(key);
    if (it == cmd.end() || !it->is_number()) return false;
    out = it->get<double>();
    return std::isfinite(out);
}
} // namespace

ScriptRunner::ScriptRunner(ScriptHost& host, ScriptLineReader& in, std::ostream& out, std::string sourceName)
    : host_(host), in_(in), out_(out), source_(std::move(sourceName)) {}

// `number` grows with every line read, blank and comment lines included, so the message points at
// the right line of the script. A line that is too long or unreadable ends the run with 3 like a
// failed command, unless a stop is pending, which gives 0.
int ScriptRunner::Run() {
    std::string line;
    for (int number = 1;; ++number) {
        std::string error;
        switch (in_.Next(line)) {
        case ScriptLineReader::Status::End:
        case ScriptLineReader::Status::Stopped:
            return 0;
        case ScriptLineReader::Status::TooLong:
            error = "the line is longer than " + std::to_string(ScriptLineReader::kMaxLineBytes) + " bytes";
            break;
        case ScriptLineReader::Status::Failed:
            error = "cannot read the script: " + in_.error();
            break;
        case ScriptLineReader::Status::Line:
            error = Execute(line);
            break;
        }
        // A command cut short by a stop (a swipe whose frames no longer run) did not fail: the run ends.
        if (host_.StopRequested()) return 0;
        if (!error.empty()) {
            std::cerr << source_ << ":" << number << ": " << error << std::endl;
            return 3;
        }
    }
}

// Refuses a wait before its first frame. With frames of 0.005 s, 1800 s makes 360000 frames and
// passes, while 1801 s makes 360200 and is refused although it is under `kMaxSeconds`.
std::string ScriptRunner::WaitFor(const std::string& what, double seconds) {
    if (seconds > kMaxSeconds)
        return what + " must be at most " + std::to_string(static_cast<long>(kMaxSeconds)) + " s";
    // The small subtraction keeps rounding noise from adding a frame: a quotient of 6.0000000001
    // counts as 6, not 7.
    const double frames = std::ceil(seconds / host_.FrameSeconds() - 1e-9);
    if (frames > static_cast<double>(kMaxFramesPerCommand))
        return what + " of " + std::to_string(seconds) + " s is more than " +
               std::to_string(kMaxFramesPerCommand) + " frames of " + std::to_string(host_.FrameSeconds()) +
               " s";
    return {};
}

std::string ScriptRunner::Execute(const std::string& raw) {
    std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') return {};
    json cmd;
    try {
        // The shared reader says where a line goes wrong and refuses what would pass a bare parse but
        // not a command: nesting deeper than any command needs, a number too large for a double.
        cmd = engine::JsonFile::Parse(line, "script line");
    } catch (const engine::DataError& e) {
        std::string place = e.place();
        if (place.rfind("line 1, ", 0) == 0) place.erase(0, 8);
        return "not valid JSON at " + place + ": " + e.reason();
    }
    if (!cmd.is_object()) return "not a JSON object: " + Excerpt(line);
    std::string op;
    if (!GetString(cmd, "op", op)) return "missing \"op\"";

    if (op == "frames") {
        double n = 0;
        // 30.0 passes and 2.5 does not. The range is checked before the cast to `long` below, so
        // the cast cannot overflow.
        if (!GetNumber(cmd, "n", n) || n < 0 || n > kMaxFramesPerCommand || n != std::floor(n))
            return "frames: \"n\" must be a whole number from 0 to " + std::to_string(kMaxFramesPerCommand);
        for (long i = 0; i < static_cast<long>(n) && !host_.StopRequested(); ++i) host_.StepFrame();
        return {};
    }
    if (op == "wait") {
        double s = 0;
        if (!GetNumber(cmd, "seconds", s) || s < 0) return "wait: \"seconds\" must be a number of at least 0";
        if (std::string error = WaitFor("wait: \"seconds\"", s); !error.empty()) return error;
        double end = host_.GameTime() + s;
        // The margin of 1e-9 s ends the wait when added-up steps fall a hair short: with `end`
        // 10.5, a clock at 10.4999999999 has arrived. The frame count is a second limit, for a
        // clock that stands still.
        for (long i = 0; host_.GameTime() + 1e-9 < end && !host_.StopRequested(); ++i) {
            if (i >= kMaxFramesPerCommand) return "wait: game time does not advance (is the game paused?)";
            host_.StepFrame();
        }
        return {};
    }
    if (op == "click") {
        std::string path;
        if (!GetString(cmd, "path", path)) return "click: missing \"path\"";
        return host_.Click(path);
    }
    if (op == "touch") {
        std::string phase;
        double x = 0, y = 0;
        if (!GetString(cmd, "phase", phase) || (phase != "down" && phase != "move" && phase != "up"))
            return "touch: \"phase\" must be \"down\", \"move\" or \"up\"";
        if (!GetNumber(cmd, "x", x) || !GetNumber(cmd, "y", y))
            return "touch: \"x\" and \"y\" must be numbers";
        return host_.Touch(phase, static_cast<float>(x), static_cast<float>(y));
    }
    if (op == "swipe") {
        std::string dir;
        if (!GetString(cmd, "dir", dir) || (dir != "left" && dir != "right"))
            return "swipe: \"dir\" must be \"left\" or \"right\"";
        return host_.Swipe(dir);
    }
    if (op == "wait_until") {
        double timeout = 30;
        // Without the member the default of 30 s holds; a member of the wrong type is an error and
        // does not fall back to it.
        if (cmd.contains("timeout") && (!GetNumber(cmd, "timeout", timeout) || timeout < 0))
            return "wait_until: \"timeout\" must be a number of seconds";
        if (std::string error = WaitFor("wait_until: \"timeout\"", timeout); !error.empty()) return error;
        std::string error;
        double end = host_.GameTime() + timeout;
        for (long i = 0;; ++i) {
            // Tested before the clock, so a condition that already holds costs no frame and a
            // timeout of 0 still gets one test. A stop returns no error, because `Run` asks the
            // host again and ends the run itself.
            if (host_.ConditionHolds(cmd, error)) return {};
            if (!error.empty()) return "wait_until: " + error;
            if (host_.StopRequested()) return {};
            if (host_.GameTime() + 1e-9 >= end || i >= kMaxFramesPerCommand)
                return "wait_until: condition not met within " + std::to_string(timeout) +
                       " s: " + Excerpt(line);
            host_.StepFrame();
        }
    }
    if (op == "ad") {
        std::string result;
        if (!GetString(cmd, "result", result))
            return "ad: \"result\" must be \"watched\", \"closed\", \"fail_display\" or \"none\"";
        return host_.AnswerAd(result);
    }
    if (op == "screenshot") {
        std::string file;
        if (!GetString(cmd, "file", file) || file.empty()) return "screenshot: missing \"file\"";
        return host_.Screenshot(file);
    }
    if (op == "dump") return WriteDump(cmd);
    return "unknown op \"" + op + "\"";
}

std::string ScriptRunner::WriteDump(const json& cmd) {
    std::string file;
    if (!GetString(cmd, "file", file) || file.empty()) return "dump: missing \"file\"";
    json dump = host_.Dump();
    if (file == "-") {
        out_ << dump.dump() << std::endl; // one line, flushed: the driving program is waiting for it
        return {};
    }
    std::ofstream f(file, std::ios::trunc);
    if (!f) return "dump: cannot write " + file;
    f << dump.dump(2) << "\n";
    // Closing writes out what is still buffered, so the test after it also catches a disk that
    // fills up at the end.
    f.close();
    if (!f) return "dump: cannot write " + file;
    return {};
}
