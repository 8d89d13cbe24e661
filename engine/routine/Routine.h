#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace engine {

namespace detail {
/// What a suspended routine waits for. Every wait names its clock and is tested once per frame.
struct Wait {
    enum class Kind { None, NextFrame, GameSeconds, RealSeconds, Until, While, EndOfFrame };
    Kind kind = Kind::None;
    double until = 0; ///< deadline on the clock of the kind
    int frame = 0;    ///< frame on which the wait began; no wait but EndOfFrame ends on that frame
    std::function<bool()> predicate;
};
} // namespace detail

/// A routine: a C++20 coroutine that runs over several frames. Write it as a function returning
/// `Routine` that `co_await`s the waits below or another `Routine`. Start it with
/// `Component::StartRoutine`; its first step runs inside that call.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        detail::Wait wait;
        Handle child{};  ///< the routine this one awaits, if any
        Handle parent{}; ///< the routine awaiting this one, if any
        bool finished = false;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.promise().finished; }

    /// Awaiting a routine runs its first step at once; the awaiting routine resumes when it finishes.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

    /// Scheduler interface: the handle, given up by this object.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_{};
};

struct Routine::ChildAwaiter {
    Routine child;
    bool await_ready() const noexcept { return child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() noexcept {}
};

inline Routine::ChildAwaiter Routine::operator co_await() && { return ChildAwaiter{std::move(*this)}; }

/// Resumes on the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Resumes once `seconds` of game time (scaled by `Time::timeScale`) have passed; never on the same frame.
struct WaitSeconds {
    double seconds;
    explicit WaitSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Resumes once `seconds` of real time have passed, whatever the time scale.
struct WaitSecondsRealtime {
    double seconds;
    explicit WaitSecondsRealtime(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Resumes at the end of the current frame, after everything has been updated and drawn.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Resumes on the first later frame on which `pred` holds.
struct WaitUntil {
    std::function<bool()> pred;
    explicit WaitUntil(std::function<bool()> p) : pred(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

/// Resumes on the first later frame on which `pred` no longer holds.
struct WaitWhile {
    std::function<bool()> pred;
    explicit WaitWhile(std::function<bool()> p) : pred(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

} // namespace engine
