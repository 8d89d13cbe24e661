#include "game/door/detail/DoorAudio.h"

namespace {
// The audio layer is not in the engine yet; the filter's settings are kept here so that the sweeps run
// with their real timing and can be observed.
float gCutoff = 5000.f;
bool gEnabled = true;
} // namespace

bool DoorAudio::HasFilter() {
    return true;
}
float DoorAudio::Cutoff() {
    return gCutoff;
}
void DoorAudio::SetCutoff(float hz) {
    gCutoff = hz;
}
void DoorAudio::SetFilterEnabled(bool on) {
    gEnabled = on;
}
bool DoorAudio::FilterEnabled() {
    return gEnabled;
}
void DoorAudio::PauseMusic(engine::GameObject*) {}
void DoorAudio::UnpauseMusic(engine::GameObject*) {}
