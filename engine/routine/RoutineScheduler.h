#pragma once

#include "engine/routine/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

namespace detail {
struct RoutineEntry {
    const void* owner = nullptr;
    Routine::Handle root{};
    std::string name; ///< debug name for the log
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
};
} // namespace detail

/// A plain value naming a started routine; store it in a field and test it for "running".
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineEntry> e) : entry_(std::move(e)) {}
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    const std::weak_ptr<detail::RoutineEntry>& entry() const { return entry_; }

private:
    std::weak_ptr<detail::RoutineEntry> entry_;
};

/// Runs the routines of one scene. Each routine has exactly one owner and dies with it.
class RoutineScheduler {
public:
    enum class Phase { Update, EndOfFrame };

    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    /// Runs the routine's first step now; keeps it if it did not finish.
    RoutineHandle Start(const void* owner, Routine routine, std::string name = {});
    /// Stops a routine, destroying its frame and the routines it awaits. A routine that stops itself
    /// goes on until its next wait and is destroyed there.
    void Stop(const RoutineHandle& handle);
    void StopAll(const void* owner);
    /// Resumes every routine whose wait has ended in this phase of the current frame.
    void Tick(Phase phase);
    /// Routines still running (of one owner, or of all when `owner` is null).
    size_t Count(const void* owner = nullptr) const;

private:
    void Stop(detail::RoutineEntry& e);
    static bool Ready(const detail::Wait& w, Phase phase);

    std::vector<std::shared_ptr<detail::RoutineEntry>> entries_;
};

} // namespace engine
