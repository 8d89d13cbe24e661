#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Muffles the audio sources on its object: frequencies above `cutoffFrequency` fade out (a resonant
/// second-order low-pass in the mixer). Disabling the component lets the sound through untouched.
/// Changes reach the sound at the end of the frame, or at once through `AudioSource::Apply`.
class AudioLowPassFilter : public Component {
public:
    float cutoffFrequency = 5000; ///< Hz, 10 to 22000
    float lowpassResonanceQ = 1;  ///< 1 is a plain roll-off; higher values ring at the cutoff

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyToSources();
};

} // namespace engine
