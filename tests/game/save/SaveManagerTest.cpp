/*
 * Pins down how SaveManager encodes game progress as integers and strings in PlayerPrefs, and when
 * it raises events about it. Tests write through SaveManager and read back, or plant raw values
 * with PlayerPrefs::SetInt to see how odd or absent ones are read. The store, the event signals
 * and the services are shared by the whole process, so the fixture sets them up and takes them
 * down around each test. Flags do not share one encoding: some count as true at 1, locks use 1 and
 * 2, and analytics consent is 0.
 */
#include "game/save/SaveManager.h"

#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/services/Services.h"
#include "game/shift/Level.h"
#include "scenes/LowerLayerWiring.h"
#include "tests/engine/prefs/PrefsTestSupport.h"
#include "tests/support/GameGlobals.h"
#include "tests/support/RecordingServices.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

using engine::PlayerPrefs;
using prefs_test::LogCapture;

namespace {

// Gives each test reset globals, an analytics recorder in place of a real service, and lists that
// record what the money and star events reported.
class SaveManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ResetGameGlobals();
        Services services;
        services.analytics = analytics;
        Services::Install(std::move(services));
    }
    void TearDown() override {
        // The handlers capture this, while the signals are statics that outlive the fixture, so
        // the subscriptions are dropped first, before the globals are released.
        subscriptions.clear();
        testsupport::ReleaseGameGlobals();
    }

    /// Every money event, with the "Money" a handler read while it ran.
    void WatchMoney() {
        // The handler reads the store during the raise, so each recorded pair shows whether the
        // write came before or after the event.
        subscriptions.push_back(SaveManager::MoneyChanged.Connect([this](int total) {
            moneySeen.push_back({total, SaveManager::LoadKey("Money")});
        }));
    }
    void WatchStars() {
        subscriptions.push_back(
            SaveManager::StarChanged.Connect([this](int total) { starsSeen.push_back(total); }));
    }

    // Returns an owning pointer. In SaveLevel(*MakeLevel(...)) the temporary lives until the end
    // of the full expression, so the level is valid for the whole call.
    static std::unique_ptr<Level> MakeLevel(int levelNo, int bestScore, bool isLocked) {
        auto level = std::make_unique<Level>();
        level->levelNo = levelNo;
        level->bestScore = bestScore;
        level->isLocked = isLocked;
        return level;
    }

    std::shared_ptr<testsupport::RecordingAnalytics> analytics =
        std::make_shared<testsupport::RecordingAnalytics>();
    // Refers to the recorder's own list, so it must stay declared after analytics: members are
    // initialised in declaration order, and this one dereferences that pointer.
    std::vector<testsupport::SentEvent>& events = analytics->events;
    std::vector<std::pair<int, int>> moneySeen; ///< (event total, stored "Money" at that moment)
    std::vector<int> starsSeen;
    std::vector<engine::Subscription> subscriptions;
};

// Absent integers read as 0 and absent strings as empty, with no error. The other getters build on
// that, so 0 has to be a sensible "nothing yet" for each key.
TEST_F(SaveManagerTest, AFreshInstallReadsAsNothingYet) {
    for (const char* key : {"LastLevelPlayed", "StarCount", "Money", "Level1bestscore", "Analytics", "Music"})
        EXPECT_EQ(SaveManager::LoadKey(key), 0) << key;
    EXPECT_EQ(SaveManager::LoadStringKey("CountryCode"), "");
    EXPECT_FALSE(SaveManager::WasTutorialPlayed());
    EXPECT_FALSE(SaveManager::WasTutorialFakeIDPlayed());
    EXPECT_FALSE(SaveManager::WasTutorialHomePlayed());
    EXPECT_EQ(SaveManager::LoadIndexLocked(4), 0) << "0 is shown as locked";
    EXPECT_FALSE(SaveManager::LoadRoomDeco(0));
    EXPECT_EQ(SaveManager::LoadHighestLevelPlayed(), 0);
}

// Runs the same five stored states against all three flags. Only 1 counts, so a 2 or a -1 reads as
// not played rather than as true.
TEST_F(SaveManagerTest, ATutorialCountsAsPlayedOnlyWhenItsFlagHoldsExactlyOne) {
    struct Case {
        std::optional<int> stored;
        bool played;
    };
    const Case cases[] = {{std::nullopt, false}, {0, false}, {1, true}, {2, false}, {-1, false}};
    struct Flag {
        const char* key;
        bool (*was)();
    };
    const Flag flags[] = {{"Tutorial", SaveManager::WasTutorialPlayed},
                          {"TutorialFakeID", SaveManager::WasTutorialFakeIDPlayed},
                          {"TutorialHome", SaveManager::WasTutorialHomePlayed}};
    for (const Flag& flag : flags) {
        for (const Case& c : cases) {
            // Removes what the previous case stored; otherwise the absent case would read an old
            // value.
            PlayerPrefs::DeleteKey(flag.key);
            if (c.stored) PlayerPrefs::SetInt(flag.key, *c.stored);
            EXPECT_EQ(flag.was(), c.played)
                << flag.key << " = " << (c.stored ? std::to_string(*c.stored) : "absent");
        }
    }

    SaveManager::SaveTutorial(false);
    EXPECT_TRUE(SaveManager::HasKey("Tutorial")) << "saving false writes 0, which still exists";
    EXPECT_FALSE(SaveManager::WasTutorialPlayed());
    SaveManager::SaveTutorialFakeID(true);
    SaveManager::SaveTutorialHome(true);
    EXPECT_EQ(SaveManager::LoadKey("TutorialFakeID"), 1);
    EXPECT_TRUE(SaveManager::WasTutorialHomePlayed());
}

// The stored lock is 1 for unlocked and 2 for locked, with 0 or no key meaning never saved. A
// stored 1 wins over isLocked, so {1, true} stays 1, while {2, false} moves to 1 and {0, true}
// becomes 2.
TEST_F(SaveManagerTest, SavingALevelNeverLocksALevelOnceSavedUnlocked) {
    struct Case {
        std::optional<int> storedLock;
        bool isLocked;
        int expected;
    };
    const Case cases[] = {
        {std::nullopt, true, 2},
        {std::nullopt, false, 1},
        {1, true, 1},
        {1, false, 1},
        {2, true, 2},
        {2, false, 1},
        {0, true, 2},
    };
    for (const Case& c : cases) {
        PlayerPrefs::DeleteKey("Level3locked");
        if (c.storedLock) PlayerPrefs::SetInt("Level3locked", *c.storedLock);
        SaveManager::SaveLevel(*MakeLevel(3, 2, c.isLocked));
        // List indexes start at 0 and level numbers at 1, so index 2 reads the keys of level 3.
        EXPECT_EQ(SaveManager::LoadIndexLocked(2), c.expected)
            << "stored " << (c.storedLock ? std::to_string(*c.storedLock) : "absent") << ", isLocked "
            << c.isLocked;
        EXPECT_EQ(SaveManager::LoadIndexBestScore(2), 2);
    }
}

TEST_F(SaveManagerTest, SavingALevelLogsItsNumberAndSendsItsEventOnlyWithConsent) {
    // The scene connects the event's sender to the store; here the test does.
    const engine::Subscription analytics = ConnectLevelSavedAnalytics();
    LogCapture log;
    auto level = MakeLevel(7, 3, false);
    SaveManager::SaveLevel(*level);
    EXPECT_EQ(log.texts(), std::vector<std::string>{"LEVEL NUMBER: 7"});
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "Level");
    EXPECT_EQ(events[0].params, (AnalyticsParams{{"Level", 7}, {"Score", 3}}));
    EXPECT_EQ(SaveManager::LoadLevelBestScore(*level), 3);
    EXPECT_EQ(SaveManager::LoadLevelLocked(*level), 1);

    // A stored 1 means declined, while the absent key during the first save allowed the event. The
    // count therefore stays at 1 after the second save.
    SaveManager::SaveKey("Analytics", 1);
    SaveManager::SaveLevel(*level);
    EXPECT_EQ(events.size(), 1u) << "declined analytics sends nothing";
}

// Saves by level number and reads by list index: level 1 is index 0, and both must lead to the
// Level1 keys. An offset error on either side would show here.
TEST_F(SaveManagerTest, ListIndexesAndLevelRecordsNameTheSameKeys) {
    SaveManager::SaveLevel(*MakeLevel(1, 3, false));
    EXPECT_EQ(SaveManager::LoadIndexBestScore(0), 3);
    EXPECT_EQ(SaveManager::LoadIndexLocked(0), 1);
    EXPECT_TRUE(PlayerPrefs::HasKey("Level1bestscore"));
    EXPECT_TRUE(PlayerPrefs::HasKey("Level1locked"));
}

TEST_F(SaveManagerTest, EveryStarCountWriteThroughSaveKeyRaisesTheNewTotal) {
    WatchStars();
    SaveManager::SaveKey("StarCount", 5);
    SaveManager::SaveKey("StarCount", 5);
    SaveManager::SaveKey("Stars", 9);
    // This picks the bool overload, which stores the lock encoding and raises no star event, even
    // though the key is StarCount. Only the two int writes of 5 are recorded.
    SaveManager::SaveKey("StarCount", true);
    SaveManager::SaveLevel(*MakeLevel(2, 1, true));
    EXPECT_EQ(starsSeen, (std::vector<int>{5, 5})) << "equal values still raise; other writes never do";
}

// Through this overload true is stored as 2 and false as 1, not as 1 and 0. A flag that is read as
// "equals 1" must therefore not be written with a bool, or its meaning flips.
TEST_F(SaveManagerTest, TheBoolOverloadWritesTheLockEncoding) {
    SaveManager::SaveKey("a", true);
    SaveManager::SaveKey("b", false);
    EXPECT_EQ(SaveManager::LoadKey("a"), 2);
    EXPECT_EQ(SaveManager::LoadKey("b"), 1);
}

// SaveMoney takes a change, not a total. From 0, adding 500 raises 500 while the store still holds
// 0; adding -200 raises 300 while it holds 500; adding 0 raises 300 with 300 already stored.
TEST_F(SaveManagerTest, SaveMoneyAddsAndRaisesTheTotalBeforeWritingIt) {
    WatchMoney();
    SaveManager::SaveMoney(500);
    SaveManager::SaveMoney(-200);
    SaveManager::SaveMoney(0);
    EXPECT_EQ(SaveManager::LoadKey("Money"), 300);
    EXPECT_EQ(moneySeen, (std::vector<std::pair<int, int>>{{500, 0}, {300, 500}, {300, 300}}))
        << "handlers see the old amount in the store; a zero amount still raises";
}

TEST_F(SaveManagerTest, SaveMoneyWithoutSubscribersStillWrites) {
    SaveManager::SaveMoney(42);
    EXPECT_EQ(SaveManager::LoadKey("Money"), 42);
}

// INT_MAX - 10 plus 100 does not fit in an int, and signed overflow is undefined in C++. The sum
// is held at INT_MAX, and at INT_MIN in the other direction.
TEST_F(SaveManagerTest, SaveMoneySaturatesInsteadOfWrappingAround) {
    PlayerPrefs::SetInt("Money", INT_MAX - 10);
    SaveManager::SaveMoney(100);
    EXPECT_EQ(SaveManager::LoadKey("Money"), INT_MAX);
    PlayerPrefs::SetInt("Money", INT_MIN + 10);
    SaveManager::SaveMoney(-100);
    EXPECT_EQ(SaveManager::LoadKey("Money"), INT_MIN);
}

// Here the argument is the new total, so 1000 becomes 650 rather than 1650. The order is also the
// reverse of SaveMoney: a handler that reads the store already finds 650.
TEST_F(SaveManagerTest, SaveAndChangeMoneyWritesBeforeRaising) {
    PlayerPrefs::SetInt("Money", 1000);
    WatchMoney();
    SaveManager::SaveAndChangeMoney(650);
    EXPECT_EQ(moneySeen, (std::vector<std::pair<int, int>>{{650, 650}}));
}

TEST_F(SaveManagerTest, RoomDecorationsCountOnlyWhenTheyHoldOne) {
    SaveManager::SaveRoomDeco(12);
    SaveManager::SaveEquippedRoomDeco(12, 1);
    SaveManager::SaveEquippedRoomDeco(13, 0);
    // Planted directly to show that a room holding 2 does not count as owned. A key that merely
    // exists is not enough either, as EquippedRoom13 with its stored 0 shows below.
    PlayerPrefs::SetInt("Room14", 2);
    EXPECT_TRUE(SaveManager::LoadRoomDeco(12));
    EXPECT_FALSE(SaveManager::LoadRoomDeco(14));
    EXPECT_TRUE(SaveManager::LoadEquippedRoomDeco(12));
    EXPECT_FALSE(SaveManager::LoadEquippedRoomDeco(13));
    EXPECT_TRUE(SaveManager::HasKey("EquippedRoom13"));
}

TEST_F(SaveManagerTest, ClearAllCacheEmptiesTheStoreAndSaysSo) {
    SaveManager::SaveKey("Money", 5);
    SaveManager::SaveStringKey("StartDay", "today");
    SaveManager::SaveHighestLevelPlayed(4);
    EXPECT_EQ(SaveManager::LoadHighestLevelPlayed(), 4);
    // Capturing starts only after the saves, so the expected log holds just the line written by
    // ClearAllCache.
    LogCapture log;
    SaveManager::ClearAllCache();
    EXPECT_TRUE(PlayerPrefs::Entries().empty());
    EXPECT_EQ(log.texts(), std::vector<std::string>{"Cleared cache"});
}

// The same number is stored under both keys to set the two rules side by side. Gender is female
// only at 1, and analytics is allowed only at 0, with an absent key acting as 0 in both. So 1
// gives female without analytics, and 2 gives neither.
TEST_F(SaveManagerTest, TheBouncerIsFemaleOnlyWhenTheSavedGenderIsOneAndAnalyticsOnlyWhenZero) {
    struct Case {
        std::optional<int> saved;
        bool female, analytics;
    };
    // A stray value is neither a woman nor a consent: the first play's defaults hold.
    const Case cases[] = {{std::nullopt, false, true},
                          {0, false, true},
                          {1, true, false},
                          {2, false, false},
                          {-1, false, false}};
    for (const Case& c : cases) {
        PlayerPrefs::DeleteAll();
        if (c.saved) {
            PlayerPrefs::SetInt(SaveKeys::gender, *c.saved);
            PlayerPrefs::SetInt(SaveKeys::analytics, *c.saved);
        }
        const std::string what = c.saved ? std::to_string(*c.saved) : "nothing";
        EXPECT_EQ(SaveManager::IsFemaleBouncer(), c.female) << what;
        EXPECT_EQ(SaveManager::LoadGender() == SaveManager::Gender::Female, c.female) << what;
        EXPECT_EQ(SaveManager::MayLogAnalytics(), c.analytics) << what;
    }
}

// These strings are the keys of existing saves, down to the mixed case of "Stars" and "bestscore".
// Changing one would make stored progress read as absent.
TEST(SaveKeysTest, ComposedKeysKeepTheNamesOldSavesUse) {
    EXPECT_EQ(SaveKeys::LevelStars(12), "Level12Stars");
    EXPECT_EQ(SaveKeys::LevelBestScore(3), "Level3bestscore");
    EXPECT_EQ(SaveKeys::LevelLocked(60), "Level60locked");
    EXPECT_EQ(SaveKeys::Room(2), "Room2");
    EXPECT_EQ(SaveKeys::EquippedRoom(0), "EquippedRoom0");
}

} // namespace
