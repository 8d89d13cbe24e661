#pragma once

#include "game/services/AnalyticsService.h"

#include <string>

/// The game's attribution events, over the installed `Services::attribution`. A site sends an event by
/// its token; the service also gets the event's name, which is what a local log may keep.
class Attribution {
public:
    /// The token of the level-complete milestone event (a build configuration value).
    static inline std::string levelCompleteToken = "lvl0cm";
    /// The name of that event.
    static constexpr const char* kLevelCompleteName = "Level Complete";

    static void TrackEvent(const std::string& token, const AnalyticsParams& callbackParams);
    /// Switches the installed service on or off (the consent window's analytics answer).
    static void SetEnabled(bool on);

    /// Gives the event a token stands for its name, which is what local logs keep instead of the token.
    static void NameToken(const std::string& token, const std::string& name);
    /// The name of the event a token stands for; "Unknown" for a token nobody named.
    static std::string EventName(const std::string& token);
};
