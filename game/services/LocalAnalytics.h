#pragma once

#include "game/services/AnalyticsService.h"
#include "game/services/JsonLinesEventLog.h"

#include <filesystem>

/// The desktop's analytics: every event a line of `events.jsonl` in the save folder.
class LocalAnalytics final : public AnalyticsService {
public:
    static constexpr const char* kFileName = "events.jsonl";

    explicit LocalAnalytics(const std::filesystem::path& saveDir, JsonLinesEventLog::Clock clock = {});

    void LogEvent(const std::string& name, const AnalyticsParams& params) override;

private:
    JsonLinesEventLog log_;
};
