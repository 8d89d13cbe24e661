#pragma once

#include "game/services/AttributionService.h"

/// Attribution that goes nowhere: tests, and runs that must leave nothing behind.
class NullAttribution final : public AttributionService {
public:
    void TrackEvent(const std::string&, const std::string&, const AnalyticsParams&) override {}
};
