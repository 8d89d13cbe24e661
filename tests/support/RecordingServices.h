/*
 * Both recorders append each call to a public vector in call order, so a test can check content
 * and sequence. Neither clears its vector, so entries build up until the test empties it.
 */
#pragma once

#include "game/services/AnalyticsService.h"
#include "game/services/AttributionService.h"

#include <string>
#include <vector>

/// Stand-ins a test installs in `Services` to see what the game sends.
namespace testsupport {

struct SentEvent {
    std::string name;
    AnalyticsParams params;
    std::string token; ///< attribution only
};

class RecordingAnalytics final : public AnalyticsService {
public:
    void LogEvent(const std::string& name, const AnalyticsParams& params) override {
        events.push_back({name, params, {}});
    }
    std::vector<SentEvent> events;
};

class RecordingAttribution final : public AttributionService {
public:
    void TrackEvent(const std::string& name, const std::string& token,
                    const AnalyticsParams& callbackParams) override {
        // The braces follow the field order of `SentEvent`, so the token moves behind the
        // parameters.
        events.push_back({name, callbackParams, token});
    }
    std::vector<SentEvent> events;
};

} // namespace testsupport
