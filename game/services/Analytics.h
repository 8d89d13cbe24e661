#pragma once

#include "game/services/AnalyticsService.h"

#include <string>

/// The game's analytics event log, over the installed `Services::analytics`. Sending sites test the saved
/// "Analytics" consent themselves, because a few events go out regardless; this class only forwards.
class Analytics {
public:
    static void LogEvent(const std::string& name, const AnalyticsParams& params = {});
};
