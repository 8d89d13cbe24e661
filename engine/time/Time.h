#pragma once

namespace engine {

/// The frame clock, driven by the main loop. Game time is scaled by `timeScale`; real time is not.
/// Headless runs advance it by a fixed step, so a test sees the same numbers every run.
class Time {
public:
    static inline float deltaTime = 0;         ///< scaled seconds of the current frame
    static inline float unscaledDeltaTime = 0; ///< real seconds of the current frame
    static inline float timeScale = 1;         ///< 0 freezes game time; real-time waits go on
    static inline double time = 0;             ///< scaled seconds since start
    static inline double unscaledTime = 0;     ///< real seconds since start, as the loop counts them
    static inline double realtimeSinceStartup = 0;
    static inline int frameCount = 0; ///< frames begun so far; the first frame is 1

    /// Begins a new frame that lasted `unscaledSeconds` of real time.
    static void BeginFrame(float unscaledSeconds);
    /// Back to the state before the first frame (tests).
    static void Reset();
};

} // namespace engine
