#pragma once

#include "game/door/detail/KeyframeCurve.h"

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace engine {
class Painter;
class Transform;
} // namespace engine

/// The door camera's own moves: on x-ray nights it glides from one scan stop to the next and opens the
/// door when it gets there; it can also lay a black fade over the whole screen (a developer tool, on the
/// keys 1 and 2). The space bar starts an x-ray scan of the door client, for testing scans.
class CameraController : public engine::Component {
public:
    static constexpr float kMoveSpeed = 5.f;        ///< world units per second between stops
    static constexpr float kArriveDistance = 0.01f; ///< closer than this the camera is at its stop

    /// The camera stops of an x-ray night, in order.
    std::vector<engine::Transform*> cameraPositions;
    /// The keys 1, 2 and space work only in a developer's run (`--dev`): a player's "2" must not black
    /// out the screen.
    static inline bool developerKeys = false;
    /// The stop the camera moves to next; every shift start sets it back to 0.
    static inline int currentPosIndex = 0;

    /// Fade alpha over seconds while fading in: from black to clear in a second, easing out.
    KeyframeCurve FadeInCurve{{{0.f, 1.f}, {0.6f, 0.7f, -1.8f, -1.2f}, {1.f, 0.f}}};
    /// Fade alpha over seconds while fading out: the fade-in played backwards, from clear to black.
    KeyframeCurve FadeOutCurve{{{0.f, 0.f}, {0.4f, 0.7f, 1.2f, 1.8f}, {1.f, 1.f}}};
    bool fadeIn = false;
    bool fadeActive = false;
    bool _done = false;
    float _alpha = 1;
    float _time = 0;

    /// Routine: moves the main camera to the current stop at `kMoveSpeed`, then opens the door
    /// (`GameManager.Ready`) and counts the stop. Past the last stop it targets the last one.
    engine::Routine MoveCameraTowardsNext();

    void FadeIn();
    void FadeOut();
    void ResetFadeValues();
    /// One frame of the fade, as the screen overlay draws it: advances it by `deltaTime` and gives the
    /// alpha of the black to lay over the screen, or nothing when no fade is showing.
    std::optional<float> StepFade(float deltaTime);
    /// The screen overlay's share of the fade: call once per drawn frame, after everything else, with the
    /// frame's time. Lays the fade's black over the whole reference screen.
    void DrawFade(engine::Painter& painter, float deltaTime);

protected:
    void Update() override;
};
