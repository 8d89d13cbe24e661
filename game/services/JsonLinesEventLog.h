#pragma once

#include "game/services/AnalyticsService.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

/// An append-only log of events, one JSON object per line:
/// `{"time":"2024-05-01T21:04:05.123Z","name":"Level","params":{"Level":3,"Score":2}}`.
/// A log that reaches `maxBytes` is moved to the same name with ".1" appended (replacing the older one)
/// and begins again, so the folder never holds more than two logs of that size.
/// Losing an event line must never cost the player anything, so write errors are logged once and
/// otherwise ignored; the file is tried again with the next event.
class JsonLinesEventLog {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    static constexpr std::uintmax_t kDefaultMaxBytes = 1024 * 1024;

    explicit JsonLinesEventLog(std::filesystem::path path, Clock clock = {},
                               std::uintmax_t maxBytes = kDefaultMaxBytes);
    ~JsonLinesEventLog();
    JsonLinesEventLog(const JsonLinesEventLog&) = delete;
    JsonLinesEventLog& operator=(const JsonLinesEventLog&) = delete;

    void Append(const std::string& name, const AnalyticsParams& params);

    /// The line written for one event, without its newline.
    static std::string FormatLine(const std::string& name, const AnalyticsParams& params,
                                  std::chrono::system_clock::time_point time);

    /// Where the previous log goes when this one is full.
    std::filesystem::path rotatedPath() const;

private:
    bool Open();
    void RotateIfFull(std::uintmax_t nextLineBytes);
    void Fail(const char* what, int error);

    std::filesystem::path path_;
    Clock clock_;
    std::uintmax_t maxBytes_;
    std::FILE* file_ = nullptr;
    std::uintmax_t size_ = 0;
    bool reported_ = false;
    bool brokenLine_ = false;
    bool rotateReported_ = false;
};
