#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/signal/Signal.h"

namespace engine {
class Animator;
}

/// Starts the bonus level behind a fade; the `BonusLevelManager` on the same object runs it.
class BonusLevel : public engine::Component {
public:
    /// The screen's fade (bool "Fade", state "Fade"); wired by the scene builder.
    engine::Animator* fade = nullptr;

    /// The screen is black: the bonus screen is to be shown, before the level restarts.
    static inline engine::Signal<> onShowing;

    /// Routine: fades out, shows the bonus screen, restarts the level and fades back in.
    engine::Routine SetGame();
};
