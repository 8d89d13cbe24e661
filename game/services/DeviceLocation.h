#pragma once

#include "engine/platform/LocationService.h"

/// The device's location as the game asks for it: the player enables it, the game starts it, it
/// initialises for a while, then runs with a last known position or fails. `LocalLocation` is the
/// desktop's configured position; `NullLocation` a device that has none.
class DeviceLocation {
public:
    using Status = engine::LocationService::Status;
    using LocationInfo = engine::LocationService::LocationInfo;

    virtual ~DeviceLocation() = default;
    virtual bool isEnabledByUser() const = 0;
    virtual Status status() const = 0;
    /// The last reading while Running; the last one taken, or zeros, otherwise.
    virtual const LocationInfo& lastData() const = 0;
    /// Begins initialising; fails at once when the player has not enabled it.
    virtual void Start() = 0;
    virtual void Stop() = 0;
    /// Once per frame, from the app.
    virtual void Update() = 0;
};
