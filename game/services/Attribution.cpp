/*
 * Looks up the installed attribution service on every call and passes it each event with both
 * token and name, the name coming from a process-wide table that NameToken fills.
 */
#include "game/services/Attribution.h"

#include "game/services/AttributionService.h"
#include "game/services/Services.h"

#include <map>

void Attribution::TrackEvent(const std::string& token, const AnalyticsParams& callbackParams) {
    Services::Current().attribution->TrackEvent(EventName(token), token, callbackParams);
}

namespace {
std::map<std::string, std::string>& Names() {
    static std::map<std::string, std::string> names;
    return names;
}
} // namespace

void Attribution::NameToken(const std::string& token, const std::string& name) {
    Names()[token] = name;
}

void Attribution::SetEnabled(bool on) {
    Services::Current().attribution->SetEnabled(on);
}

std::string Attribution::EventName(const std::string& token) {
    // Tested before the table, so a name given to this token through NameToken is never returned.
    if (token == levelCompleteToken) return kLevelCompleteName;
    if (auto it = Names().find(token); it != Names().end()) return it->second;
    return "Unknown";
}
