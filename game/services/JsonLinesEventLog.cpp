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

JsonLinesEventLog::JsonLinesEventLog(std::filesystem::path path, Clock clock, std::uintmax_t maxBytes)
    : path_(std::move(path)),
      clock_(clock ? std::move(clock) : Clock([] { return std::chrono::system_clock::now(); })),
      maxBytes_(maxBytes) {}

JsonLinesEventLog::~JsonLinesEventLog() {
    if (file_) std::fclose(file_);
}

std::filesystem::path JsonLinesEventLog::rotatedPath() const {
    std::filesystem::path rotated = path_;
    rotated += ".1";
    return rotated;
}

std::string JsonLinesEventLog::FormatLine(const std::string& name, const AnalyticsParams& params,
                                          std::chrono::system_clock::time_point time) {
    nlohmann::ordered_json line;
    line["time"] = IsoUtc(time);
    line["name"] = name;
    line["params"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : params) {
        // A named copy for the lambda: clang before 16 cannot capture a structured binding.
        const std::string& name = key;
        std::visit([&](const auto& v) { line["params"][name] = v; }, value);
    }
    // Text from elsewhere (names, remote values) may not be valid UTF-8; it is replaced, not thrown on.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool JsonLinesEventLog::Open() {
    file_ = std::fopen(path_.c_str(), "ae");
    if (!file_) {
        Fail("open", errno);
        return false;
    }
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path_, ec);
    size_ = ec ? 0 : size;
    return true;
}

void JsonLinesEventLog::RotateIfFull(std::uintmax_t nextLineBytes) {
    if (size_ == 0 || size_ + nextLineBytes <= maxBytes_) return;
    std::fclose(file_);
    file_ = nullptr;
    std::error_code ec;
    std::filesystem::rename(path_, rotatedPath(), ec);
    // A log that cannot be moved aside keeps growing rather than losing its events.
    if (ec && !rotateReported_) {
        rotateReported_ = true;
        engine::Log::Warning("Event log: cannot move " + path_.string() + " aside: " + ec.message() +
                             "; it goes on growing");
    }
    Open();
}

void JsonLinesEventLog::Append(const std::string& name, const AnalyticsParams& params) {
    if (!file_ && !Open()) return;
    std::string line = FormatLine(name, params, clock_()) + "\n";
    RotateIfFull(line.size() + (brokenLine_ ? 1 : 0));
    if (!file_) return;
    // A write that failed half-way left a broken line; the next event starts on a line of its own.
    if (brokenLine_ && size_ > 0) line.insert(line.begin(), '\n');
    // Flushed per event so that a crash keeps what was sent before it.
    if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fflush(file_) != 0) {
        int error = errno;
        std::fclose(file_);
        file_ = nullptr;
        brokenLine_ = true;
        return Fail("write", error);
    }
    size_ += line.size();
    reported_ = false;
    brokenLine_ = false;
}

void JsonLinesEventLog::Fail(const char* what, int error) {
    if (reported_) return;
    reported_ = true;
    engine::Log::Warning(std::string("Event log: cannot ") + what + " " + path_.string() + ": " +
                         std::strerror(error) + "; events are dropped until it works again");
}
