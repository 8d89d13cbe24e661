#pragma once

#include "game/widgets/StarSystem.h"

/// The small star preview shown during play: a star lights at once with a sparkle when the rating rises
/// and fades out when it drops.
class StarPreview : public StarSystem {
public:
    engine::RoutineHandle starDissapear; ///< the last fade-out started

    /// Hides every star, then shows one.
    void Restart();
    void SetStars(int starScore) override;
    /// Clears "Fail" on every star and hides it.
    void DisableStars();

    engine::Routine FadeOut(size_t star);
};
