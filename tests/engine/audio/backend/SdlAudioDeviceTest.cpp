/*
 * Opens a real SDL device on a mixer and checks that the two stay attached only while the device
 * object lives.
 */
#include "engine/audio/backend/SdlAudioDevice.h"

#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;

TEST(SdlAudioDevice, OpensOnTheDummyDriverAndLetsGoOfTheMixerWhenClosed) {
    // The final 0 keeps a driver already chosen in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    AudioMixer mixer;
    {
        auto device = SdlAudioDevice::Open(mixer);
        if (!device) GTEST_SKIP() << "SDL has no audio driver here";
        EXPECT_TRUE(mixer.deviceAttached());
        EXPECT_GT(device->rate(), 0);
        EXPECT_EQ(mixer.outputRate(), device->rate());
    }
    EXPECT_FALSE(mixer.deviceAttached());
}
