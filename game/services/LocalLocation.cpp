/*
 * Forwards every call to the engine's one location service and keeps no state of its own.
 */
#include "game/services/LocalLocation.h"

namespace {
engine::LocationService& Device() {
    return engine::LocationService::Device();
}
} // namespace

// Configures the shared device, so constructing another instance replaces the position for all of
// them; an empty value is passed on as well.
LocalLocation::LocalLocation(std::optional<std::pair<double, double>> latitudeLongitude) {
    Device().Configure(latitudeLongitude);
}

bool LocalLocation::isEnabledByUser() const {
    return Device().isEnabledByUser();
}
LocalLocation::Status LocalLocation::status() const {
    return Device().status();
}
const LocalLocation::LocationInfo& LocalLocation::lastData() const {
    return Device().lastData();
}
void LocalLocation::Start() {
    Device().Start();
}
void LocalLocation::Stop() {
    Device().Stop();
}
void LocalLocation::Update() {
    Device().Update();
}
