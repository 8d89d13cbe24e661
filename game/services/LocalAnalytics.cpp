/*
 * Passes each event's name and parameters to a JSON-lines log whose path is fixed at construction.
 */
#include "game/services/LocalAnalytics.h"

#include <utility>

LocalAnalytics::LocalAnalytics(const std::filesystem::path& saveDir, JsonLinesEventLog::Clock clock)
    : log_(saveDir / kFileName, std::move(clock)) {}

void LocalAnalytics::LogEvent(const std::string& name, const AnalyticsParams& params) {
    log_.Append(name, params);
}
