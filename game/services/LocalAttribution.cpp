/*
 * Appends events to its own JSON-lines log while the service is enabled; when it is disabled they
 * are dropped, not queued.
 */
#include "game/services/LocalAttribution.h"

#include <utility>

LocalAttribution::LocalAttribution(const std::filesystem::path& saveDir, JsonLinesEventLog::Clock clock)
    : log_(saveDir / kFileName, std::move(clock)) {}

void LocalAttribution::TrackEvent(const std::string& name, const std::string&,
                                  const AnalyticsParams& callbackParams) {
    if (!enabled()) return;
    log_.Append(name, callbackParams);
}
