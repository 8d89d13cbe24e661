/*
 * Checks how a level record takes its best score and its lock from the player prefs. Each test
 * starts from reset game globals and a record numbered 12, writes integers under keys such as
 * "Level12locked", loads, and then looks at the record. Saved values are merged into what the
 * record already holds, so the order of writes and loads within a test matters.
 */
#include "game/shift/Level.h"

#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "tests/support/GameGlobals.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class LevelRecord : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ResetGameGlobals();
        level = scene.CreateObject("Level 12")->AddComponent<Level>();
        level->levelNo = 12;
    }
    void TearDown() override { testsupport::ReleaseGameGlobals(); }

    engine::Scene scene;
    Level* level = nullptr;
};

TEST_F(LevelRecord, NamesItsKeysByItsNumber) {
    EXPECT_EQ(level->GetSaveKey(), "Level12");
}

TEST_F(LevelRecord, LoadBringsInTheSavedBestAndLock) {
    level->bestScore = 1;
    level->Load();
    EXPECT_EQ(level->bestScore, 1) << "nothing saved changes nothing";
    EXPECT_TRUE(level->isLocked);

    struct Case {
        int saved;
        bool before, after;
    };
    // A saved 1 opens the level and a saved 2 locks it. A saved 3 leaves the lock as it was, so it
    // is tried from both states.
    for (Case c : {Case{1, true, false}, Case{2, false, true}, Case{3, true, true}, Case{3, false, false},
                   Case{0, false, false}}) {
        level->isLocked = c.before;
        engine::PlayerPrefs::SetInt("Level12locked", c.saved);
        level->Load();
        EXPECT_EQ(level->isLocked, c.after) << "saved lock " << c.saved;
    }

    engine::PlayerPrefs::SetInt("Level12bestscore", 3);
    level->Load();
    EXPECT_EQ(level->GetBestScore(), 3);
    engine::PlayerPrefs::SetInt("Level12bestscore", 2);
    level->Load();
    EXPECT_EQ(level->GetBestScore(), 3) << "the best only grows";
    // The setter keeps the same rule as loading: 2 offered against a held 3 changes nothing.
    level->SetBestScore(2);
    EXPECT_EQ(level->GetBestScore(), 3);
}

TEST_F(LevelRecord, LoadByIndexReadsTheKeysOfThatSlot) {
    engine::PlayerPrefs::SetInt("Level6bestscore", 2);
    engine::PlayerPrefs::SetInt("Level6locked", 1);
    // The index counts from zero and the keys from one, so index 5 reads the "Level6" keys.
    level->LoadByIndex(5);
    EXPECT_EQ(level->bestScore, 2);
    EXPECT_FALSE(level->isLocked);
    EXPECT_EQ(level->levelNo, 12) << "the record keeps its own number";
}

} // namespace
