#pragma once

#include "game/services/AnalyticsService.h"

/// Analytics that go nowhere: tests, and runs that must leave nothing behind.
class NullAnalytics final : public AnalyticsService {
public:
    void LogEvent(const std::string&, const AnalyticsParams&) override {}
};
