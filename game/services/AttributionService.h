#pragma once

#include "game/services/AnalyticsService.h"

#include <string>

/// The attribution service: install and milestone events the publisher's ad partners count. Each event has
/// a name of the game's and a token the attribution service issued for it (a build configuration value):
/// a phone adapter sends the token, the local log keeps only the name.
class AttributionService {
public:
    virtual ~AttributionService() = default;
    virtual void TrackEvent(const std::string& name, const std::string& token,
                            const AnalyticsParams& callbackParams) = 0;
    /// Switches the service on or off; while off it sends nothing (the player declined analytics).
    virtual void SetEnabled(bool on) { enabled_ = on; }
    bool enabled() const { return enabled_; }

private:
    bool enabled_ = true;
};
