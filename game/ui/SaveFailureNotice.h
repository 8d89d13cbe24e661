#pragma once

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Scene;
} // namespace engine

/// Tells the player, once a run, that the game cannot save: a banner at the top of the screen for a few
/// seconds when the save store first fails to commit (a read-only or full disk, a store held by another
/// program). The game goes on and the store keeps trying, so progress is saved again if the cause
/// goes away; the banner does not come back, which would only nag.
class SaveFailureNotice : public engine::Component {
public:
    /// Seconds of real time the banner stays up.
    static constexpr double kShowSeconds = 6.0;
    /// The text shown, localised.
    static constexpr const char* kTextKey = "Progress cannot be saved";

    /// Puts the notice on `canvas`, above everything drawn so far.
    static SaveFailureNotice* Build(engine::Scene& scene, engine::GameObject* canvas);

    engine::GameObject* banner = nullptr; ///< the child shown while the notice is up

    /// True while the banner is up.
    bool showing() const;
    /// True once the notice has been shown in this run.
    bool shown() const { return shownAt_ >= 0; }

    void Update() override;

private:
    double shownAt_ = -1;
};
