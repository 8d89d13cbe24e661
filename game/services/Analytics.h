#pragma once

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

/// A value of one named analytics parameter.
using AnalyticsValue = std::variant<int, float, std::string>;
/// The parameters of one event, in the order the sending site gives them.
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

/// Where analytics events go: a local log on desktop builds, the publisher's kit on phones. It lives with
/// `Analytics` because nothing else uses it.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void LogEvent(const std::string& name, const AnalyticsParams& params) = 0;
};

/// The game's analytics event log. Sending sites test the saved "Analytics" consent themselves, because
/// a few events go out regardless; this class only forwards.
class Analytics {
public:
    /// Forwards to the installed sink; dropped when none is installed.
    static void LogEvent(const std::string& name, const AnalyticsParams& params = {});
    /// Installs a sink (null removes it) and returns the previous one.
    static std::unique_ptr<AnalyticsSink> SetSink(std::unique_ptr<AnalyticsSink> sink);
};
