#pragma once

#include "game/services/Analytics.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

/// An analytics sink that appends one JSON object per line to a file:
/// `{"event":"Level","params":{"Level":3,"Score":2},"time":"2024-05-01T21:04:05.123Z"}`.
/// Losing an analytics line must never cost the player anything, so write errors are logged once and
/// otherwise ignored; the file is tried again with the next event.
class JsonLinesEventLog : public AnalyticsSink {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    explicit JsonLinesEventLog(std::filesystem::path path, Clock clock = {});
    ~JsonLinesEventLog() override;
    JsonLinesEventLog(const JsonLinesEventLog&) = delete;
    JsonLinesEventLog& operator=(const JsonLinesEventLog&) = delete;

    void LogEvent(const std::string& name, const AnalyticsParams& params) override;

    /// The line written for one event, without its newline.
    static std::string FormatLine(const std::string& name, const AnalyticsParams& params,
                                  std::chrono::system_clock::time_point time);

private:
    void Fail(const char* what, int error);

    std::filesystem::path path_;
    Clock clock_;
    std::FILE* file_ = nullptr;
    bool reported_ = false;
    bool brokenLine_ = false;
};
