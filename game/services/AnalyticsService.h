#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

/// A value of one named analytics parameter.
using AnalyticsValue = std::variant<int, float, std::string>;
/// The parameters of one event, in the order the sending site gives them.
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

/// Where analytics events go: a local log on desktop builds (`LocalAnalytics`), nowhere when the run sends
/// nothing (`NullAnalytics`), the publisher's kit on phones.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void LogEvent(const std::string& name, const AnalyticsParams& params) = 0;
};
