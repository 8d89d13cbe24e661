/*
 * Feeds key events through ScriptedInput and reads them back from Keyboard one frame at a time.
 * Events wait until Keyboard::Update, which starts a frame: down and up edges last for that one
 * frame, while held lasts until the release. Timed events also need Pump before Update.
 */
#include "engine/input/Keyboard.h"

#include "engine/input/ScriptedInput.h"
#include "engine/input/TouchInput.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Keyboard, ReportsDownHeldAndUpFrameByFrame) {
    Keyboard keys;
    TouchInput touch;
    ScriptedInput script(touch, keys);

    script.Press(Key::Escape);
    EXPECT_FALSE(keys.GetKeyDown(Key::Escape)); // takes effect at the next frame
    keys.Update();
    EXPECT_TRUE(keys.GetKeyDown(Key::Escape));
    EXPECT_TRUE(keys.GetKey(Key::Escape));
    keys.Update();
    EXPECT_FALSE(keys.GetKeyDown(Key::Escape));
    EXPECT_TRUE(keys.GetKey(Key::Escape));
    script.Release(Key::Escape);
    keys.Update();
    EXPECT_TRUE(keys.GetKeyUp(Key::Escape));
    EXPECT_FALSE(keys.GetKey(Key::Escape));
    keys.Update();
    EXPECT_FALSE(keys.GetKeyUp(Key::Escape));

    // Pressed and released between two frames: both edges, never held.
    script.Press(Key::Space);
    script.Release(Key::Space);
    keys.Update();
    EXPECT_TRUE(keys.GetKeyDown(Key::Space));
    EXPECT_TRUE(keys.GetKeyUp(Key::Space));
    EXPECT_FALSE(keys.GetKey(Key::Space));

    // Losing focus lets go of every key.
    script.Press(Key::Left);
    script.Press(Key::A);
    keys.Update();
    // The releases surface as up edges at the next Update, like ordinary ones.
    keys.ReleaseAll();
    keys.Update();
    EXPECT_TRUE(keys.GetKeyUp(Key::Left));
    EXPECT_TRUE(keys.GetKeyUp(Key::A));
    EXPECT_FALSE(keys.GetKey(Key::A));

    // Neither value is a real key, and asking for them must simply give false.
    EXPECT_FALSE(keys.GetKey(Key::None));
    EXPECT_FALSE(keys.GetKey(Key::Count));
}

TEST(Keyboard, ScriptedTimelineFeedsKeysOnTheirFrame) {
    Keyboard keys;
    TouchInput touch;
    ScriptedInput script(touch, keys);
    // Scheduled out of order on purpose: the frame number decides, not the order of the calls.
    script.Schedule(2, ScriptedInput::KeyEvent{Key::Tab, true});
    script.Schedule(0, ScriptedInput::KeyEvent{Key::F11, true});
    // -1 means the key was never seen going down.
    int tabFrame = -1, f11Frame = -1;
    for (int frame = 0; frame < 4; ++frame) {
        // Pump comes first so that an event due in this frame is seen by this frame's Update.
        script.Pump();
        keys.Update();
        if (keys.GetKeyDown(Key::Tab)) tabFrame = frame;
        if (keys.GetKeyDown(Key::F11)) f11Frame = frame;
    }
    EXPECT_EQ(f11Frame, 0);
    EXPECT_EQ(tabFrame, 2);
    EXPECT_FALSE(script.pending());
}
