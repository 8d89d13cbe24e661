#pragma once

#include "game/services/DeviceLocation.h"

#include <optional>
#include <utility>

/// The desktop's location: the process's location service, given the position the player configured
/// (`--location LAT,LNG`), or none, which leaves it off.
class LocalLocation final : public DeviceLocation {
public:
    explicit LocalLocation(std::optional<std::pair<double, double>> latitudeLongitude);

    bool isEnabledByUser() const override;
    Status status() const override;
    const LocationInfo& lastData() const override;
    void Start() override;
    void Stop() override;
    void Update() override;
};
