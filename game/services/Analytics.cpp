#include "game/services/Analytics.h"

#include <utility>

namespace {
std::unique_ptr<AnalyticsSink>& sink() {
    static std::unique_ptr<AnalyticsSink> s;
    return s;
}
} // namespace

void Analytics::LogEvent(const std::string& name, const AnalyticsParams& params) {
    if (sink()) sink()->LogEvent(name, params);
}

std::unique_ptr<AnalyticsSink> Analytics::SetSink(std::unique_ptr<AnalyticsSink> next) {
    return std::exchange(sink(), std::move(next));
}
