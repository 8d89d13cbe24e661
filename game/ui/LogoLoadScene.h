#pragma once

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

/// The logo of the logo scene. Its animation ends with the event "LogoFinished", which sets
/// `logoFinished`: that is the one switch to the main scene. `SceneLoad` has been building the main scene
/// in the background all along and makes it the running scene as soon as the flag is up, so the main
/// scene is loaded exactly once. `LoasScene` is the other way in (a plain load in place of the logo
/// scene); nothing binds it, and it refuses while `SceneLoad`'s background load is under way, so that the
/// two can never both switch.
class LogoLoadScene : public engine::Component, public engine::AnimationEventReceiver {
public:
    /// Tells `SceneLoad` that the logo has finished.
    static inline bool logoFinished = false;
    engine::GameObject* game = nullptr; ///< set in the scene, not read

    /// Loads the main scene (build index 1) in place of the logo scene, unless the background load runs.
    void LoasScene();

    void OnAnimationEvent(std::string_view function) override;

protected:
    /// A new logo scene (a start-over) waits for its own logo again.
    void Awake() override { logoFinished = false; }
};
