#pragma once

#include "game/services/AttributionService.h"
#include "game/services/JsonLinesEventLog.h"

#include <filesystem>

/// The desktop's attribution: every event a line of `attribution.jsonl` in the save folder, by its name.
/// The event's token is a build configuration value and is never written.
class LocalAttribution final : public AttributionService {
public:
    static constexpr const char* kFileName = "attribution.jsonl";

    explicit LocalAttribution(const std::filesystem::path& saveDir, JsonLinesEventLog::Clock clock = {});

    void TrackEvent(const std::string& name, const std::string& token,
                    const AnalyticsParams& callbackParams) override;

private:
    JsonLinesEventLog log_;
};
