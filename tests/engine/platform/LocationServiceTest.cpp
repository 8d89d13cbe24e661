/*
 * Walks the location service through its states: a position is configured, Start begins
 * initialising, Update calls count down to Running, and Stop ends it. Without an accepted position
 * the service counts as switched off and Start leads to Failed.
 */
#include "engine/platform/LocationService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using engine::LocationService;
using Status = engine::LocationService::Status;

TEST(LocationService, WithoutAConfiguredPositionItIsOffAndFailsToStart) {
    LocationService service;
    EXPECT_FALSE(service.isEnabledByUser());
    service.Start();
    EXPECT_EQ(service.status(), Status::Failed);
    // Updating does not retry a failed start.
    service.Update();
    EXPECT_EQ(service.status(), Status::Failed);
}

TEST(LocationService, AConfiguredPositionRunsAfterInitialising) {
    LocationService service;
    ASSERT_TRUE(service.Configure(std::pair{48.85, 2.35}));
    EXPECT_TRUE(service.isEnabledByUser());
    service.SetInitFrames(3);
    service.Start();
    EXPECT_EQ(service.status(), Status::Initializing);
    // With three init frames the first two updates leave the state alone and the third makes it
    // Running. Start itself does not count as a frame.
    service.Update();
    service.Update();
    EXPECT_EQ(service.status(), Status::Initializing);
    service.Update();
    ASSERT_EQ(service.status(), Status::Running);
    EXPECT_DOUBLE_EQ(service.lastData().latitude, 48.85);
    EXPECT_DOUBLE_EQ(service.lastData().longitude, 2.35);
    EXPECT_GT(service.lastData().timestamp, 0);

    service.Stop();
    EXPECT_EQ(service.status(), Status::Stopped);
    EXPECT_DOUBLE_EQ(service.lastData().latitude, 48.85) << "the last reading outlives the service";
}

TEST(LocationService, RefusesPositionsThatAreNotOnEarth) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN compares false with everything, so a check written as "below the minimum or above the
    // maximum" would let it through. Infinity has to fail on range alone.
    const std::pair<double, double> bad[] = {{90.5, 0}, {-91, 0}, {0, 180.01},
                                             {0, -181}, {nan, 0}, {0, INFINITY}};
    for (const auto& position : bad) {
        LocationService service;
        EXPECT_FALSE(service.Configure(position)) << position.first << "," << position.second;
        EXPECT_FALSE(service.isEnabledByUser());
    }
    LocationService service;
    // The limits themselves are valid positions. Configuring nothing afterwards returns false and
    // also takes back the position accepted just before.
    EXPECT_TRUE(service.Configure(std::pair{-90.0, 180.0}));
    EXPECT_FALSE(service.Configure(std::nullopt));
    EXPECT_FALSE(service.isEnabledByUser());
}
