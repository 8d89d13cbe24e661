/*
 * Calls `Apply` on each AudioSource of the same game object when the filter is enabled and again
 * when disabled.
 */
#include "engine/audio/AudioLowPassFilter.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"

namespace engine {

void AudioLowPassFilter::OnEnable() {
    ApplyToSources();
}
void AudioLowPassFilter::OnDisable() {
    ApplyToSources();
}

void AudioLowPassFilter::ApplyToSources() {
    for (AudioSource* s : gameObject()->GetComponents<AudioSource>()) s->Apply();
}

} // namespace engine
