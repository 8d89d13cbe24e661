#pragma once

#include "engine/signal/Signal.h"

/// Where the consent window's answers go. The attribution service connects its on/off switch to
/// `analytics` and the ad layer its `adsEnabled` to `advertising`; each is raised, true for allowed,
/// every time the window applies an answer (at load for a saved refusal, and on every change).
class ConsentSwitches {
public:
    static inline engine::Signal<bool> analytics;
    static inline engine::Signal<bool> advertising;
};
