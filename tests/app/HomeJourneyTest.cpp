// A new player's first two days at home, played through the executable's script pipe from an empty save
// folder, and every change read back from the save store on disk.
#include "tests/app/PipedGame.h"
#include "tests/app/ScriptedRun.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/backend/SqlitePrefsBackend.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const std::string kColumn = "MainCanvas/Home/Panel/RightButtons/";
const std::string kEarnings = "MainCanvas/ScoreWindow/Earnings/";
const std::string kRatingOk = "DialogCanvas/Dialog/Card/BtnOK";

/// One run of the game on the save folder, at a given local time, driven command by command.
class DayRun {
public:
    DayRun(const fs::path& save, const std::string& now)
        : game_({"--headless", "--seed", "7", "--script", "-", "--save-dir", save.string(), "--now", now}) {}

    json Dump() { return game_.Dump(); }
    void Send(const json& command) { game_.Send(command); }
    int Finish() { return game_.Finish(); }

    /// Waits up to `seconds` of game time for the control at `path` to be on screen, then presses it.
    ::testing::AssertionResult Press(const std::string& path, double seconds = 12) {
        for (double waited = 0; waited <= seconds; waited += 0.25) {
            const json d = Dump();
            if (!d.is_object()) return ::testing::AssertionFailure() << "the game stopped before " << path;
            const json& controls = d["controls"];
            if (std::find(controls.begin(), controls.end(), path) != controls.end()) {
                Send({{"op", "click"}, {"path", path}});
                return ::testing::AssertionSuccess();
            }
            // The rating prompt covers the screen under it; a player answers it first.
            if (std::find(controls.begin(), controls.end(), kRatingOk) != controls.end())
                Send({{"op", "click"}, {"path", kRatingOk}});
            Send({{"op", "wait"}, {"seconds", 0.25}});
        }
        return ::testing::AssertionFailure() << path << " never came on screen";
    }

    /// Plays the shift on screen to its end, admitting exactly the clients who meet the rules.
    ::testing::AssertionResult PlayShift() {
        if (auto closed = Press("MainCanvas/RulesWindow/BtnClose"); !closed) return closed;
        for (int guard = 0; guard < 2000; ++guard) {
            const json d = Dump();
            if (!d.is_object()) return ::testing::AssertionFailure() << "the game stopped in a shift";
            const json& shift = d["shift"];
            if (shift["isGameOver"].get<bool>()) return ::testing::AssertionSuccess();
            // The first run's tutorial holds the door until its hand's button is pressed.
            const std::string step = d["tutorial"].is_string() ? d["tutorial"].get<std::string>() : "";
            if (step == "Rules" || step == "ID") {
                Send({{"op", "click"}, {"path", "MainCanvas/Gameplay/HUD/Btn" + step}});
                continue;
            }
            if (!shift["ready"].get<bool>()) {
                Send({{"op", "wait"}, {"seconds", 0.1}});
                continue;
            }
            const bool correct = shift["queue"][shift["peopleAttended"].get<size_t>()]["correct"].get<bool>();
            Send({{"op", "swipe"}, {"dir", correct ? "right" : "left"}});
        }
        return ::testing::AssertionFailure() << "the shift did not end";
    }

private:
    app_test::PipedGame game_;
};

bool OnScreen(const json& dump, const std::string& path) {
    const json& controls = dump["controls"];
    return std::find(controls.begin(), controls.end(), path) != controls.end();
}

} // namespace

TEST(HomeJourney, AFirstStartChoosesTheBouncerMeetsTheHomeAndItsDailiesAndKeepsEveryChangeOnDisk) {
    const fs::path save = scripted_run::TempDir("home-journey");

    // Day one: the choice, a first shift played three times for the day's challenge, the home tutorial.
    {
        DayRun day(save, "2026-03-01T20:00:00");
        day.Send({{"op", "wait_until"}, {"screen", "gender"}, {"timeout", 30}});
        ASSERT_TRUE(day.Press("MainCanvas/LookScreen/GenderSelection/BtnMale"));
        day.Send({{"op", "wait_until"}, {"screen", "gameplay"}, {"timeout", 30}});
        json d = day.Dump();
        ASSERT_EQ(d["daily"]["challenges"][0]["type"], "CompleteLevels") << "the seed's first challenge";
        const int goal = d["daily"]["challenges"][0]["goal"].get<int>();
        ASSERT_LE(goal, 3);
        for (int shift = 1; shift <= goal; ++shift) {
            SCOPED_TRACE("shift " + std::to_string(shift));
            ASSERT_TRUE(day.PlayShift());
            ASSERT_TRUE(day.Press("MainCanvas/ScoreWindow/Results/BtnContinue"));
            // The gift bar moves on every way out; the last shift of the three goes home.
            ASSERT_TRUE(day.Press(kEarnings + (shift < goal ? "BtnReplay" : "BtnHome")));
            day.Send({{"op", "wait_until"}, {"screen", shift < goal ? "gameplay" : "home"}, {"timeout", 30}});
        }
        d = day.Dump();
        EXPECT_EQ(d["daily"]["giftBar"]["progress"], goal);
        EXPECT_EQ(d["daily"]["challenges"][0]["progress"], goal);

        // The home tutorial points at the shop; using it ends the tutorial.
        EXPECT_FALSE(OnScreen(d, kColumn + "BtnDailyReward")) << "no reward before the home tutorial";
        ASSERT_TRUE(day.Press(kColumn + "BtnUpgrade", 20));
        ASSERT_TRUE(day.Press("MainCanvas/Home/Shop/Window/BtnClose"));

        // The day's reward, then the challenge collected through its video.
        ASSERT_TRUE(day.Press(kColumn + "BtnDailyReward"));
        ASSERT_TRUE(day.Press("HomeCanvas/DailyRewardPanel/Card/BtnClaim"));
        ASSERT_TRUE(day.Press(kColumn + "BtnDailyQuest"));
        const int beforeVideo = day.Dump()["money"].get<int>();
        ASSERT_TRUE(day.Press("HomeCanvas/DailyQuestWindow/Card/Complete/BtnCollect"));
        day.Send({{"op", "ad"}, {"result", "watched"}});
        EXPECT_EQ(day.Dump()["money"].get<int>(), beforeVideo + 1000) << "the challenge pays after its video";
        ASSERT_TRUE(day.Press("HomeCanvas/DailyQuestWindow/Card/Another/BtnDecline"));
        d = day.Dump();
        EXPECT_EQ(d["daily"]["completed"], 2) << "collected, the second declined";

        // A decoration bought with money, which the room then shows.
        ASSERT_TRUE(day.Press(kColumn + "BtnUpgrade"));
        ASSERT_TRUE(day.Press("MainCanvas/Home/Shop/Window/Sections/Room/Items/Viewport/Content/Deco 1"));
        ASSERT_TRUE(day.Press("MainCanvas/Home/Confirmation/Panel/BtnBuy"));
        ASSERT_TRUE(day.Press("MainCanvas/Home/Shop/Window/BtnClose"));
        d = day.Dump();
        const json& equipped = d["room"]["equipped"];
        EXPECT_NE(std::find(equipped.begin(), equipped.end(), 1), equipped.end())
            << "the blue carpet is down";
        EXPECT_EQ(day.Finish(), 0);
    }

    // Day two: the reward of the next day, and the VIP glasses of a full gift bar put on at once.
    {
        engine::PlayerPrefs::SetBackend(std::make_unique<engine::SqlitePrefsBackend>(save));
        // Six more shifts' exits from the results, which this test does not play one by one.
        engine::PlayerPrefs::SetInt("GiftProgress", 9);
        engine::PlayerPrefs::Flush();
        engine::PlayerPrefs::SetBackend(nullptr);

        DayRun day(save, "2026-03-02T19:00:00");
        day.Send({{"op", "wait_until"}, {"screen", "home"}, {"timeout", 30}});
        ASSERT_TRUE(day.Press(kColumn + "BtnDailyReward"));
        ASSERT_TRUE(day.Press("HomeCanvas/DailyRewardPanel/Card/BtnClaim"));

        // The night's next shift; its day's job was taken with the first shift, so no phone.
        ASSERT_TRUE(day.Press("MainCanvas/Home/Bottom/Controls/BtnPlay"));
        day.Send({{"op", "wait_until"}, {"screen", "gameplay"}, {"timeout", 30}});
        ASSERT_TRUE(day.PlayShift());
        ASSERT_TRUE(day.Press("MainCanvas/ScoreWindow/Results/BtnContinue"));
        ASSERT_TRUE(day.Press(kEarnings + "BtnHome"));
        ASSERT_TRUE(day.Press("GiftCanvas/GiftScreen/Unlocked/BtnGetGift"));
        day.Send({{"op", "ad"}, {"result", "watched"}});
        day.Send({{"op", "wait_until"}, {"screen", "home"}, {"timeout", 30}});

        // A look item bought with the stars of two days' shifts.
        ASSERT_TRUE(day.Press(kColumn + "BtnSwag"));
        ASSERT_TRUE(day.Press("MainCanvas/LookScreen/LookWindow/Tabs/Male/Tab 3"));
        ASSERT_TRUE(day.Press("MainCanvas/LookScreen/LookWindow/Pages/HairColors/Male/Item 1"));
        ASSERT_TRUE(day.Press("MainCanvas/LookScreen/LookWindow/BtnClose"));
        const json d = day.Dump();
        EXPECT_EQ(d["look"]["glasses"], 5) << "the won glasses are worn";
        EXPECT_EQ(d["look"]["hairColor"], 1);
        EXPECT_EQ(d["daily"]["rewardDay"], 2);
        EXPECT_EQ(day.Finish(), 0);
    }

    // Everything is in the store, under the keys the game has always used.
    engine::PlayerPrefs::SetBackend(std::make_unique<engine::SqlitePrefsBackend>(save));
    using engine::PlayerPrefs;
    EXPECT_EQ(PlayerPrefs::GetInt("Gender", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("UnlockedGender0"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("UnlockedGender1"));
    EXPECT_EQ(PlayerPrefs::GetInt("TutorialHome"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Room1"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("EquippedRoom1"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("EquippedRoom0"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("UnlockedHairColor1"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("HairColor"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("CompletedDailies"), 0) << "day two brought new challenges";
    EXPECT_EQ(PlayerPrefs::GetInt("DailyRewardDay"), 2);
    EXPECT_EQ(PlayerPrefs::GetString("LastDailyLogged"), "2026-03-02T00:00:00");
    EXPECT_EQ(PlayerPrefs::GetString("RandomGift").substr(0, 10), "2026-03-01") << "first offered on day one";
    EXPECT_EQ(PlayerPrefs::GetString("DailyQuestReset"), "2026-03-03T00:00:00");
    EXPECT_EQ(PlayerPrefs::GetInt("UnlockedVIP0"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("UnlockedGlasses5"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Glasses"), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("GiftProgress"), 0) << "a full bar starts again";
    PlayerPrefs::SetBackend(nullptr);
}
