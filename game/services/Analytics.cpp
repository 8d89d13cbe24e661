/*
 * Hands each event unchanged to the analytics service installed at that moment.
 */
#include "game/services/Analytics.h"

#include "game/services/Services.h"

void Analytics::LogEvent(const std::string& name, const AnalyticsParams& params) {
    Services::Current().analytics->LogEvent(name, params);
}
