/*
 * Plays one configured position through the status steps of a phone service. Configure stores the
 * position, Start loads a countdown of frames, and Update publishes the reading with a fresh
 * timestamp when the countdown ends.
 */
#include "engine/platform/LocationService.h"

#include "engine/platform/Log.h"

#include <cmath>
#include <ctime>

namespace engine {

LocationService& LocationService::Device() {
    static LocationService service;
    return service;
}

bool LocationService::Configure(std::optional<std::pair<double, double>> latitudeLongitude) {
    // Stopping before the reset matters: Update reads configured_ unchecked while Initializing, so
    // that status must not outlive the position.
    Stop();
    configured_.reset();
    if (!latitudeLongitude) return false;
    const auto [latitude, longitude] = *latitudeLongitude;
    if (!std::isfinite(latitude) || !std::isfinite(longitude) || std::fabs(latitude) > 90 ||
        std::fabs(longitude) > 180) {
        Log::Warning("location: ignoring a position outside -90..90, -180..180; the location stays off");
        return false;
    }
    LocationInfo info;
    info.latitude = latitude;
    info.longitude = longitude;
    // A configured position is exact by definition; 10 m is what a good phone fix reports.
    info.horizontalAccuracy = 10;
    configured_ = info;
    return true;
}

void LocationService::Start() {
    if (status_ == Status::Initializing || status_ == Status::Running) return;
    if (!configured_) {
        status_ = Status::Failed;
        Log::Info("location: not enabled on this device");
        return;
    }
    status_ = Status::Initializing;
    framesLeft_ = initFrames_;
}

void LocationService::Stop() {
    status_ = Status::Stopped;
}

void LocationService::Update() {
    // The countdown moves only while Initializing, because the first test short-circuits. With
    // framesLeft_ at 3, the third call gets past this line.
    if (status_ != Status::Initializing || --framesLeft_ > 0) return;
    lastData_ = *configured_;
    lastData_.timestamp = static_cast<double>(std::time(nullptr));
    status_ = Status::Running;
}

} // namespace engine
