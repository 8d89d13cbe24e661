/*
 * Adds each frame to shared static totals, scaling only the game-time values: at timeScale 0.5 a
 * 0.02 s frame advances time by 0.01.
 */
#include "engine/time/Time.h"

namespace engine {

void Time::BeginFrame(float unscaledSeconds) {
    ++frameCount;
    unscaledDeltaTime = unscaledSeconds;
    deltaTime = unscaledSeconds * timeScale;
    time += deltaTime;
    unscaledTime += unscaledSeconds;
    realtimeSinceStartup += unscaledSeconds;
}

void Time::Reset() {
    deltaTime = unscaledDeltaTime = 0;
    timeScale = 1;
    time = unscaledTime = realtimeSinceStartup = 0;
    frameCount = 0;
}

} // namespace engine
