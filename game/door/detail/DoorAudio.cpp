/*
 * Finds the low-pass filter through the main camera on each call and the music source through the
 * object passed in, holding no pointers between calls. A change of main camera is therefore picked
 * up by the next call.
 */
#include "game/door/detail/DoorAudio.h"

#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace {
engine::AudioLowPassFilter* Filter() {
    engine::Camera* cam = engine::Camera::main();
    return cam ? cam->gameObject()->GetComponent<engine::AudioLowPassFilter>() : nullptr;
}
} // namespace

bool DoorAudio::HasFilter() {
    return Filter() != nullptr;
}

// Gives 0 when there is no filter; HasFilter tells that apart from a real cutoff of 0.
float DoorAudio::Cutoff() {
    auto* f = Filter();
    return f ? f->cutoffFrequency : 0.f;
}

void DoorAudio::SetCutoff(float hz) {
    if (auto* f = Filter()) f->cutoffFrequency = hz;
}

void DoorAudio::SetFilterEnabled(bool on) {
    if (auto* f = Filter()) f->SetEnabled(on);
}

bool DoorAudio::FilterEnabled() {
    auto* f = Filter();
    return f && f->enabled();
}

void DoorAudio::PauseMusic(engine::GameObject* owner) {
    if (!owner) return;
    if (auto* music = owner->GetComponent<engine::AudioSource>()) music->Pause();
}

void DoorAudio::UnpauseMusic(engine::GameObject* owner) {
    if (!owner) return;
    if (auto* music = owner->GetComponent<engine::AudioSource>()) music->UnPause();
}
