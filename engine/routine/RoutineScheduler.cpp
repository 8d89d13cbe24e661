/*
 * Keeps the started routines as shared entries and resumes those whose wait is over. `Start` runs
 * the first step and `Tick` the later ones; both set `running` around the resume, so that a stop
 * asked for from inside is only noted and carried out once control is back. Handles hold weak
 * references, so they may outlive their entry.
 */
#include "engine/routine/RoutineScheduler.h"

#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

namespace {
// The clocks add float frame steps; a deadline a rounding error away counts as reached.
constexpr double kTimeTolerance = 1e-6;

// Follows the chain of awaited routines to the innermost one, since that is the one suspended on a
// real wait; the routines above it resume through its final suspend.
Routine::Handle Leaf(Routine::Handle h) {
    while (h.promise().child) h = h.promise().child;
    return h;
}
} // namespace

bool RoutineHandle::IsRunning() const {
    auto e = entry_.lock();
    return e && !e->finished && !e->stopRequested;
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_)
        if (!e->finished && e->root) {
            // Destroying the root is enough: each awaited routine lives in an awaiter inside its
            // parent's frame and goes with it.
            e->root.destroy();
            e->finished = true;
        }
}

RoutineHandle RoutineScheduler::Start(const void* owner, Routine routine, std::string name) {
    if (!routine.valid()) return {};
    auto e = std::make_shared<detail::RoutineEntry>();
    e->owner = owner;
    e->root = routine.Release();
    e->name = std::move(name);
    // Listed before the first step, so a `StopAll` called from within that step finds it.
    entries_.push_back(e);
    e->running = true;
    e->root.resume();
    e->running = false;
    if (e->root.promise().finished || e->stopRequested) {
        e->stopRequested = false;
        Stop(*e);
    }
    return RoutineHandle(e);
}

void RoutineScheduler::Stop(detail::RoutineEntry& e) {
    if (e.finished) return;
    // A coroutine's frame must not be destroyed while it executes, so the request waits for the
    // resume to return.
    if (e.running) {
        e.stopRequested = true;
        return;
    }
    e.root.destroy();
    e.root = {};
    e.finished = true;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (auto e = handle.entry().lock()) Stop(*e);
}

void RoutineScheduler::StopAll(const void* owner) {
    for (auto& e : entries_)
        if (e->owner == owner) Stop(*e);
}

bool RoutineScheduler::Ready(const detail::Wait& w, Phase phase) {
    using K = detail::Wait::Kind;
    if (w.kind == K::EndOfFrame) return phase == Phase::EndOfFrame && Time::frameCount >= w.frame;
    // A wait begun on frame 7 is first tested on frame 8, while an end-of-frame wait begun on
    // frame 7 can end on frame 7.
    if (phase != Phase::Update || Time::frameCount <= w.frame) return false;
    switch (w.kind) {
    case K::None:
    case K::NextFrame: return true;
    case K::GameSeconds: return Time::time + kTimeTolerance >= w.until;
    case K::RealSeconds: return Time::realtimeSinceStartup + kTimeTolerance >= w.until;
    case K::Until: return w.predicate && w.predicate();
    case K::While: return !w.predicate || !w.predicate();
    case K::EndOfFrame: break;
    }
    return false;
}

void RoutineScheduler::Tick(Phase phase) {
    // Routines started during this tick have run their first step already and wait for a later frame.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        // The entry is copied because the resumed code may start routines, and the growing vector
        // would move its elements.
        std::shared_ptr<detail::RoutineEntry> e = entries_[i];
        if (e->finished) continue;
        Routine::Handle leaf = Leaf(e->root);
        if (!Ready(leaf.promise().wait, phase)) continue;
        // Cleared before the resume, as the resumed code may write its next wait into this same
        // promise.
        leaf.promise().wait = {};
        e->running = true;
        leaf.resume();
        e->running = false;
        if (e->root.promise().finished || e->stopRequested) {
            e->stopRequested = false;
            Stop(*e);
        }
    }
    std::erase_if(entries_, [](const auto& e) { return e->finished; });
}

size_t RoutineScheduler::Count(const void* owner) const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [owner](const auto& e) {
        return !e->finished && !e->stopRequested && (!owner || e->owner == owner);
    }));
}

} // namespace engine
