#pragma once

#include "game/services/Analytics.h"

#include <functional>
#include <string>

/// The attribution service: events identified by a token issued by the service, with named callback
/// parameters. Its local log comes with the ad placements; until then events go to the installed sink.
class Attribution {
public:
    using Sink = std::function<void(const std::string& token, const AnalyticsParams& callbackParams)>;

    /// The token of the level-complete milestone event (a build configuration value).
    static inline std::string levelCompleteToken = "lvl0cm";

    static void TrackEvent(const std::string& token, const AnalyticsParams& callbackParams) {
        if (sink_) sink_(token, callbackParams);
    }
    /// Installs where events go (empty drops them); returns the previous sink.
    static Sink SetSink(Sink sink) {
        std::swap(sink, sink_);
        return sink;
    }

private:
    static inline Sink sink_;
};
