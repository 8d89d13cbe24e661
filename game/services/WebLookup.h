#pragma once

#include "engine/net/WebRequest.h"
#include "engine/routine/Routine.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

/// How the country lookups wait for a web service: a check every 0.2 s of real time, giving up after
/// 8 s. The web client bounds the request by the clock as well, so a service that never answers costs
/// at most those 8 s whatever the frame rate.
class WebLookup {
public:
    static constexpr double kPollSeconds = 0.2;
    static constexpr double kTimeoutSeconds = 8.0;
    /// Seconds on the clock the time-out is measured by: the wall clock, because a headless run steps
    /// its frames far faster than real time and would give up on a server before it could answer. Tests
    /// with a scripted web client put the frame clock here.
    static inline std::function<double()> clock = [] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    };

    /// Routine: ends when `request` is done or the time is up.
    static engine::Routine Wait(std::shared_ptr<engine::WebRequest> request);
    /// Logs why the request has no answer (its error, or the time running out), prefixed by `what`.
    static void LogError(const engine::WebRequest& request, const std::string& what);
    /// Whether the request came back in time, without error and with a body.
    static bool Answered(const engine::WebRequest& request);
    /// `text` for the log: at most 200 characters, anything but printable ASCII shown as '?'.
    static std::string ForLog(const std::string& text);
};
