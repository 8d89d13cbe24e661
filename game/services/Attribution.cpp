#include "game/services/Attribution.h"

#include "game/services/AttributionService.h"
#include "game/services/Services.h"

void Attribution::TrackEvent(const std::string& token, const AnalyticsParams& callbackParams) {
    Services::Current().attribution->TrackEvent(EventName(token), token, callbackParams);
}

std::string Attribution::EventName(const std::string& token) {
    if (token == levelCompleteToken) return kLevelCompleteName;
    return "Unknown";
}
