/*
 * Links awaited routines into a chain and records what a suspended one waits for. Awaiting a
 * routine stores parent and child handles in the two promises and moves control straight into the
 * child; the child's final suspend unhooks it and moves control back. The other awaiters just fill
 * in the `wait` of the promise and leave the coroutine suspended, to be tested and resumed from
 * outside.
 */
#include "engine/routine/Routine.h"

#include "engine/platform/Log.h"
#include "engine/time/Time.h"

#include <exception>

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    p.finished = true;
    if (p.parent) {
        // The link is dropped before the parent runs, so a walk down the `child` handles ends at
        // the parent again and never at a finished routine.
        p.parent.promise().child = {};
        return p.parent;
    }
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    // Game code reports failures by returning early; an exception escaping a routine is a bug.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("uncaught exception in a routine: ") + e.what());
    } catch (...) {
        Log::Error("uncaught exception in a routine");
    }
    std::terminate();
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(o.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    Handle c = child.handle_;
    c.promise().parent = parent;
    parent.promise().child = c;
    return c;
}

namespace {
void SetWait(Routine::Handle h, detail::Wait::Kind kind, double until = 0) {
    auto& w = h.promise().wait;
    w.kind = kind;
    w.until = until;
    w.frame = Time::frameCount;
    // Drops the predicate of an earlier wait, so `WaitUntil` and `WaitWhile` have to store theirs
    // after this call.
    w.predicate = nullptr;
}
} // namespace

void NextFrame::await_suspend(Routine::Handle h) const noexcept { SetWait(h, detail::Wait::Kind::NextFrame); }

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    // The deadline is absolute: 0.5 seconds asked for at time 10 gives `until` 10.5.
    SetWait(h, detail::Wait::Kind::GameSeconds, Time::time + seconds);
}

void WaitSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
    SetWait(h, detail::Wait::Kind::RealSeconds, Time::realtimeSinceStartup + seconds);
}

void EndOfFrame::await_suspend(Routine::Handle h) const noexcept { SetWait(h, detail::Wait::Kind::EndOfFrame); }

void WaitUntil::await_suspend(Routine::Handle h) noexcept {
    SetWait(h, detail::Wait::Kind::Until);
    h.promise().wait.predicate = std::move(pred);
}

void WaitWhile::await_suspend(Routine::Handle h) noexcept {
    SetWait(h, detail::Wait::Kind::While);
    h.promise().wait.predicate = std::move(pred);
}

} // namespace engine
