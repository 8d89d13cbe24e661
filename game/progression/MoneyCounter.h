#pragma once

namespace engine {
class Animator;
}

/// The money and star counters of the HUD. Only the animators the shift end moves exist so far; the
/// counters come with money and earnings, and until then no scene has one (`instance` is null).
class MoneyCounter {
public:
    static inline MoneyCounter* instance = nullptr;
    engine::Animator* mainAnimator = nullptr;         ///< the home screen's money counter (bool "Enter")
    engine::Animator* gameplayAnimator = nullptr;     ///< the in-play money counter (bool "Enter")
    engine::Animator* gameplayStarAnimator = nullptr; ///< the in-play star counter (bool "Enter")
};
