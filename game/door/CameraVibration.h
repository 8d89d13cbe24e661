#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <unordered_map>

namespace engine {
class Transform;
}

/// Shakes the door camera, and jitters and tints the rule-strip icon of the broken rule, when a wrong
/// client is let in (and on every tap of a fight). It sits on the camera's object, which also carries the
/// club music, so it pauses and resumes that music for advertisements and the settings.
class CameraVibration : public engine::Component {
public:
    static constexpr float kIconJitter = 20.f; ///< reference pixels an icon jumps on each axis
    static constexpr float kIconTint[4] = {1.f, 0.f, 0.407f, 1.f};

    static inline CameraVibration* instance = nullptr;
    /// The settings' vibration switch (saved "Vibrations": 0 on, 1 off). Desktops have no haptics, and the
    /// shake itself plays either way.
    static inline bool vibration = true;

    /// The local position the shake is centred on; taken when created and again before every shake.
    engine::Vector3 camStartPosition{};
    int vibrationTimes = 6;           ///< number of shakes
    float vibrationSize = 0.06f;      ///< largest offset of a shake on x and on y, in local units
    float vibrationFrequency = 0.03f; ///< seconds each offset, and each return to rest, is held
    /// The running shake, kept by the shift controller so that a new shake stops the old one.
    engine::RoutineHandle vibrationCamera;

    /// Routine: `vibrationTimes` shakes of the camera about `camStartPosition`; `visualAid`, a rule-strip
    /// icon or null, jumps about its place in a pink red and gets its own colour back at the end (a
    /// garment icon is painted in its rule's colour).
    engine::Routine VibrationCamera(engine::Transform* visualAid);

    /// Pause and resume the music on this object.
    static void StopMusic();
    static void PlayMusic();
    static void TurnVibrations(bool on) { vibration = on; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// Each tinted icon's own colour, by image serial: a shake that starts while an earlier one left the
    /// icon tinted still gives back the colour it had before either.
    std::unordered_map<uint64_t, engine::Color> iconColours_;
};
