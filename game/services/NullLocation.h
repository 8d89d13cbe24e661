#pragma once

#include "game/services/DeviceLocation.h"

/// A device without a location: never enabled, and a start fails at once, as a phone whose player said no.
class NullLocation final : public DeviceLocation {
public:
    bool isEnabledByUser() const override { return false; }
    Status status() const override { return status_; }
    const LocationInfo& lastData() const override { return none_; }
    void Start() override { status_ = Status::Failed; }
    void Stop() override { status_ = Status::Stopped; }
    void Update() override {}

private:
    Status status_ = Status::Stopped;
    LocationInfo none_{};
};
