#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Time.h"

/// A burst of particles (the sparkle of a star that lights up). The engine has no particle system, so
/// this keeps what a drawer needs to paint the burst: how many particles the last burst sent and when.
class ParticleBurst : public engine::Component {
public:
    int lastCount = 0;      ///< particles of the last burst
    int totalEmitted = 0;   ///< every particle so far
    double lastTime = -1e9; ///< game time of the last burst
    float lifetime = 0.6f;  ///< seconds a particle lives

    void Emit(int count) {
        lastCount = count;
        totalEmitted += count;
        lastTime = engine::Time::time;
    }
    /// Whether the last burst is still on screen.
    bool alive() const { return engine::Time::time - lastTime < lifetime; }
};
