#pragma once

#include <optional>
#include <utility>

namespace engine {

/// The device's location service, in the shape a phone gives it: the player enables it, the game starts
/// it, it initialises for a while, then runs with a last known position or fails.
///
/// A desktop has no GPS, so the service is off unless a position is configured (from a setting or
/// `--location LAT,LNG`). With one, `Start()` goes Initializing and, on a later `Update()`, Running with that
/// position. Main thread only; the app calls `Update()` once per frame on `Device()`.
class LocationService {
public:
    enum class Status { Stopped, Initializing, Running, Failed };

    /// One reading, as the phone services give it.
    struct LocationInfo {
        double latitude = 0;           ///< degrees, −90..90
        double longitude = 0;          ///< degrees, −180..180
        double altitude = 0;           ///< metres
        double horizontalAccuracy = 0; ///< metres
        double timestamp = 0;          ///< seconds since 1970 when the reading was taken
    };

    /// The process's service, the one the game uses.
    static LocationService& Device();

    /// Sets the desktop's fixed position (latitude, longitude in degrees; the command line's `location`), or
    /// none. A position outside
    /// −90..90 / −180..180 or not a number is refused with a log line and leaves the service unconfigured.
    /// Returns whether a position is now configured. Stops the service if it was running.
    bool Configure(std::optional<std::pair<double, double>> latitudeLongitude);

    /// Whether the player allows the game to use the location (on a desktop: a position is configured).
    bool isEnabledByUser() const { return configured_.has_value(); }
    Status status() const { return status_; }
    /// The last reading while Running; the last one taken, or zeros, otherwise.
    const LocationInfo& lastData() const { return lastData_; }

    /// Begins initialising; fails at once (status Failed) when the player has not enabled it.
    void Start();
    /// Stops the service; the last reading is kept.
    void Stop();
    /// Advances initialisation: Initializing becomes Running `initFrames` updates after `Start()`.
    void Update();

    /// How many updates initialisation takes (at least 1). Tests raise it to watch a slow start.
    void SetInitFrames(int frames) { initFrames_ = frames < 1 ? 1 : frames; }

private:
    std::optional<LocationInfo> configured_;
    LocationInfo lastData_;
    Status status_ = Status::Stopped;
    int initFrames_ = 1;
    int framesLeft_ = 0;
};

} // namespace engine
