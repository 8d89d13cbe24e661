#include "game/services/JsonLinesEventLog.h"

#include "engine/platform/Log.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <utility>

namespace {

std::string IsoUtc(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    auto millis = duration_cast<milliseconds>(time.time_since_epoch()).count();
    std::time_t seconds = static_cast<std::time_t>(millis / 1000);
    int fraction = static_cast<int>(millis % 1000);
    if (fraction < 0) {
        fraction += 1000;
        --seconds;
    }
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char buffer[40];
    size_t n = std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%S", &utc);
    std::snprintf(buffer + n, sizeof buffer - n, ".%03dZ", fraction);
    return buffer;
}

} // namespace

JsonLinesEventLog::JsonLinesEventLog(std::filesystem::path path, Clock clock)
    : path_(std::move(path)),
      clock_(clock ? std::move(clock) : Clock([] { return std::chrono::system_clock::now(); })) {}

JsonLinesEventLog::~JsonLinesEventLog() {
    if (file_) std::fclose(file_);
}

std::string JsonLinesEventLog::FormatLine(const std::string& name, const AnalyticsParams& params,
                                          std::chrono::system_clock::time_point time) {
    nlohmann::ordered_json line;
    line["event"] = name;
    line["params"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : params)
        std::visit([&](const auto& v) { line["params"][key] = v; }, value);
    line["time"] = IsoUtc(time);
    // Text from elsewhere (names, remote values) may not be valid UTF-8; it is replaced, not thrown on.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void JsonLinesEventLog::LogEvent(const std::string& name, const AnalyticsParams& params) {
    if (!file_) {
        file_ = std::fopen(path_.c_str(), "ae");
        if (!file_) return Fail("open", errno);
    }
    std::string line = FormatLine(name, params, clock_()) + "\n";
    // A write that failed half-way left a broken line; the next event starts on a line of its own.
    if (brokenLine_) line.insert(line.begin(), '\n');
    // Flushed per event so that a crash keeps what was sent before it.
    if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fflush(file_) != 0) {
        int error = errno;
        std::fclose(file_);
        file_ = nullptr;
        brokenLine_ = true;
        return Fail("write", error);
    }
    reported_ = false;
    brokenLine_ = false;
}

void JsonLinesEventLog::Fail(const char* what, int error) {
    if (reported_) return;
    reported_ = true;
    engine::Log::Warning(std::string("Analytics log: cannot ") + what + " " + path_.string() + ": " +
                         std::strerror(error) + "; events are dropped until it works again");
}
