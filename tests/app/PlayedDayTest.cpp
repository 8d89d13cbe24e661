// A whole first day as a bot plays it through the script pipe from a new player's save: home, the day's
// job on the phone, the three shifts of the night through their results and earnings, and home again,
// with nothing but dumps, clicks on the controls the dump lists, swipes, taps for the weapon scan and
// answers to the videos. The save store on disk must then hold exactly what the day earned.
#include "game/shift/LevelCatalog.h"
#include "game/shift/StarRating.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/backend/SqlitePrefsBackend.h"

#include "tests/app/PipedGame.h"
#include "tests/app/ScriptedRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr const char* kResults = "MainCanvas/ScoreWindow/Results/BtnContinue";
constexpr const char* kNext = "MainCanvas/ScoreWindow/Earnings/BtnNext";
constexpr const char* kRatingOk = "DialogCanvas/Dialog/Card/BtnOK";

/// What the day should have earned, worked out from what the bot saw and did.
struct Earned {
    int money = 0;
    int stars = 0;
};

/// Plays the game through its pipe as a careful player: every decision from the client the dump shows at
/// the door, every click only on a control the dump lists.
class DayBot {
public:
    explicit DayBot(app_test::PipedGame& game) : game_(game) {}

    json Dump() {
        if (d_.is_object()) before_ = d_;
        d_ = game_.Dump();
        return d_;
    }
    const json& last() const { return d_; }
    bool Listed(const std::string& path) const {
        if (!d_.is_object() || !d_.contains("controls")) return false;
        const auto& c = d_["controls"];
        return std::find(c.begin(), c.end(), path) != c.end();
    }
    /// Waits (up to `seconds` of game time) for `path` to be listed, then clicks it.
    bool ClickListed(const std::string& path, double seconds = 10) {
        for (double waited = 0; waited <= seconds; waited += 0.1) {
            if (!Dump().is_object()) return false;
            if (Listed(path)) {
                game_.Send({{"op", "click"}, {"path", path}});
                return true;
            }
            // The rating prompt covers the screen under it; a player answers it first.
            if (Listed(kRatingOk)) game_.Send({{"op", "click"}, {"path", kRatingOk}});
            game_.Send({{"op", "wait"}, {"seconds", 0.1}});
        }
        ADD_FAILURE() << path << " never listed; screen " << d_.value("screen", "?");
        return false;
    }
    /// Waits until a rewarded video is ready, as a player waits for a video control to be worth pressing.
    bool WaitForVideo() {
        for (int i = 0; i < 100; ++i) {
            if (!Dump().is_object()) return false;
            if (d_["ads"]["ready"].get<bool>()) return true;
            game_.Send({{"op", "wait"}, {"seconds", 0.1}});
        }
        ADD_FAILURE() << "no video became ready";
        return false;
    }
    bool WaitForScreen(const std::string& name, double timeout = 20) {
        game_.Send({{"op", "wait_until"}, {"screen", name}, {"timeout", timeout}});
        const bool reached = Dump().is_object() && d_["screen"] == name;
        if (!reached) ADD_FAILURE() << "waiting for " << name << " after " << before_.dump().substr(0, 3000);
        return reached;
    }

    /// Plays the shift on screen from its rules window to its end; the score it should have.
    int PlayShift() {
        EXPECT_TRUE(ClickListed("MainCanvas/RulesWindow/BtnClose"));
        int score = 0;
        for (int guard = 0; guard < 4000; ++guard) {
            if (!Dump().is_object()) {
                ADD_FAILURE() << "the game stopped during a shift";
                return score;
            }
            const json& shift = d_["shift"];
            if (shift["isGameOver"].get<bool>()) break;
            if (d_["fight"]["on"].get<bool>()) {
                fought = true;
                TapFighter();
                continue;
            }
            if (d_["bribe"]["happening"].get<bool>()) {
                // A careful player keeps the door honest.
                ++bribes;
                EXPECT_TRUE(ClickListed("MainCanvas/BribeCanvas/Panel/BtnNo"));
                game_.Send({{"op", "wait"}, {"seconds", 0.2}});
                continue;
            }
            if (d_["xray"]["on"].get<bool>()) {
                if (!d_["xray"]["found"].get<bool>()) {
                    Scan();
                    // The weapon's carrier (inside the club, the pair) is turned away for two points.
                    if (d_["xray"]["found"].get<bool>()) score += 2;
                } else {
                    game_.Send({{"op", "wait"}, {"seconds", 0.1}});
                }
                continue;
            }
            if (!shift["ready"].get<bool>()) {
                game_.Send({{"op", "wait"}, {"seconds", 0.1}});
                continue;
            }
            const json& client = shift["queue"][shift["peopleAttended"].get<size_t>()];
            const bool admit = client["correct"].get<bool>();
            if (admit) score += 2;
            if (client["isDrunk"].get<bool>()) sawDrunk = true;
            game_.Send({{"op", "swipe"}, {"dir", admit ? "right" : "left"}});
        }
        game_.Send({{"op", "wait_until"}, {"gameOver", true}, {"timeout", 30}});
        Dump();
        return score;
    }

    bool fought = false;
    int bribes = 0;
    bool sawDrunk = false;

private:
    void TapFighter() {
        const json& shift = d_["shift"];
        const auto& rect = shift["queue"][d_["fight"]["fighters"][0].get<size_t>()]["rect"];
        const int x = rect.is_object() ? rect["x"].get<int>() + rect["w"].get<int>() / 2 : 540;
        const int y = rect.is_object() ? rect["y"].get<int>() + rect["h"].get<int>() / 2 : 960;
        game_.Send({{"op", "touch"}, {"phase", "down"}, {"x", x}, {"y", y}});
        game_.Send({{"op", "touch"}, {"phase", "up"}, {"x", x}, {"y", y}});
    }
    /// Sweeps the lens over the client at the door (and the one beside it, inside the club) in taps
    /// closer together than the catch of a new touch, a row at a time, until the weapon shows.
    void Scan() {
        const json& queue = d_["shift"]["queue"];
        const size_t at = d_["shift"]["peopleAttended"].get<size_t>();
        int left = 1080, top = 1920, right = 0, bottom = 0;
        for (size_t i = at; i < std::min(at + 2, queue.size()); ++i) {
            const auto& r = queue[i]["rect"];
            if (!r.is_object()) continue;
            left = std::min(left, r["x"].get<int>());
            top = std::min(top, r["y"].get<int>());
            right = std::max(right, r["x"].get<int>() + r["w"].get<int>());
            bottom = std::max(bottom, r["y"].get<int>() + r["h"].get<int>());
        }
        if (right <= left) left = 0, top = 0, right = 1080, bottom = 1920;
        left = std::max(left, 0), top = std::max(top, 0);
        right = std::min(right, 1080), bottom = std::min(bottom, 1920);
        for (int y = top; y < bottom; y += 26) {
            for (int x = left; x < right; x += 26) {
                game_.Send({{"op", "touch"}, {"phase", "down"}, {"x", x}, {"y", y}});
                game_.Send({{"op", "touch"}, {"phase", "up"}, {"x", x}, {"y", y}});
            }
            if (!Dump().is_object() || d_["xray"]["found"].get<bool>()) return;
        }
    }

    app_test::PipedGame& game_;
    json d_, before_;
};

/// A save folder as a returning player's first start leaves it: both tutorials behind, the male bouncer
/// chosen, nothing played.
fs::path NewPlayersSave() {
    fs::path save = scripted_run::TempDir("played-day");
    engine::PlayerPrefs::SetBackend(std::make_unique<engine::SqlitePrefsBackend>(save));
    engine::PlayerPrefs::SetInt("Tutorial", 1);
    engine::PlayerPrefs::SetInt("TutorialHome", 1);
    engine::PlayerPrefs::SetInt("Gender", 0);
    engine::PlayerPrefs::SetInt("UnlockedGender0", 1);
    engine::PlayerPrefs::Flush();
    engine::PlayerPrefs::SetBackend(nullptr);
    return save;
}

} // namespace

TEST(PlayedDay, ABotPlaysTheFirstDayFromHomeToHomeAndTheStoreHoldsExactlyWhatItEarned) {
    const LevelCatalog catalog = LevelCatalog::Load(fs::path(VR_DATA_DIR) / "levels.json");
    const fs::path save = NewPlayersSave();
    app_test::PipedGame game({"--headless", "--seed", "3", "--script", "-", "--save-dir", save.string()});
    DayBot bot(game);

    ASSERT_TRUE(bot.WaitForScreen("home"));
    EXPECT_EQ(bot.last()["money"], 0);
    ASSERT_TRUE(bot.ClickListed("MainCanvas/Home/Bottom/Controls/BtnPlay"));
    ASSERT_TRUE(bot.WaitForScreen("phone"));
    // The day's best job, paid for with a video.
    ASSERT_TRUE(bot.WaitForVideo());
    ASSERT_TRUE(bot.ClickListed("MainCanvas/PhoneView/Screen/Phone/BtnBestOffer"));
    game.Send({{"op", "ad"}, {"result", "watched"}});
    ASSERT_TRUE(bot.WaitForScreen("gameplay"));
    const int starValue = bot.last()["saved"]["JOStarValue0"].get<int>();
    EXPECT_EQ(starValue, 200) << "the best offer of the first day";

    Earned earned;
    for (int levelNo = 1; levelNo <= 3; ++levelNo) {
        SCOPED_TRACE("level " + std::to_string(levelNo));
        ASSERT_TRUE(bot.WaitForScreen("gameplay"));
        ASSERT_EQ(bot.last()["level"]["levelNo"], levelNo);
        const LevelCatalog::Entry* entry = catalog.AtSlot(levelNo - 1);
        ASSERT_NE(entry, nullptr);
        const bool inside = entry->levelTime == Level::LEVELTIME::_INSIDE;
        EXPECT_EQ(inside, levelNo == 3) << "the third slot is the x-ray night";
        bot.fought = false;
        bot.bribes = 0;
        bot.sawDrunk = false;

        const int score = bot.PlayShift();
        const json& end = bot.last();
        ASSERT_TRUE(end["shift"]["isGameOver"].get<bool>());
        EXPECT_EQ(end["shift"]["score"], score);
        const json& queue = end["shift"]["queue"];
        const int clients = end["shift"]["peopleNumber"].get<int>();
        const int wrong = static_cast<int>(std::count_if(
            queue.begin(), queue.end(), [](const json& c) { return !c["correct"].get<bool>(); }));
        const int stars =
            inside ? StarRating::GetXRayStars(clients, score) : StarRating::GetStars(clients, wrong, score);
        EXPECT_EQ(stars, 3) << "a careful player's night";
        int pay = 300;
        if (!inside) {
            pay = stars * starValue + (bot.fought ? 200 : 0);
            if (entry->HasRule(Rule::RuleType::drunk) && bot.sawDrunk) pay += 100;
            pay = std::max(pay, 0);
        }
        earned.money += pay;
        earned.stars += stars;

        ASSERT_TRUE(bot.WaitForScreen("results"));
        // The stars light one by one on the results page, each counted into the total as it lights.
        for (int i = 0; i < 40 && bot.last()["stars"] != earned.stars; ++i) {
            game.Send({{"op", "wait"}, {"seconds", 0.1}});
            ASSERT_TRUE(bot.Dump().is_object());
        }
        EXPECT_EQ(bot.last()["stars"], earned.stars);
        ASSERT_TRUE(bot.ClickListed(kResults));
        ASSERT_TRUE(bot.WaitForScreen("earnings"));
        EXPECT_EQ(bot.last()["money"], earned.money) << "the shift is paid when its earnings show";
        EXPECT_EQ(bot.last()["stars"], earned.stars) << "and counted once";
        ASSERT_TRUE(bot.ClickListed(kNext));
        // The gift bar may offer a gift on the way: a careful player on a budget gives it up.
        const std::string giveUp = "GiftCanvas/GiftScreen/Unlocked/LooseIt/BtnLooseIt";
        for (int guard = 0; guard < 100; ++guard) {
            game.Send({{"op", "wait"}, {"seconds", 0.1}});
            if (!bot.Dump().is_object()) break;
            const std::string screen = bot.last()["screen"];
            if (screen == "gift" && bot.Listed(giveUp)) bot.ClickListed(giveUp);
            if (screen == (levelNo < 3 ? "gameplay" : "home")) break;
        }
    }
    ASSERT_TRUE(bot.WaitForScreen("home")) << "the night is over";
    EXPECT_EQ(bot.last()["money"], earned.money);
    ASSERT_EQ(game.Finish(), 0);

    engine::PlayerPrefs::SetBackend(std::make_unique<engine::SqlitePrefsBackend>(save));
    using engine::PlayerPrefs;
    EXPECT_EQ(PlayerPrefs::GetInt("Money"), earned.money);
    EXPECT_EQ(PlayerPrefs::GetInt("StarCount"), earned.stars);
    EXPECT_EQ(PlayerPrefs::GetInt("LastLevelPlayed"), 3);
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        EXPECT_EQ(PlayerPrefs::GetInt("Level" + std::to_string(n) + "locked"), 1) << "played, or next: open";
        if (n <= 3) {
            EXPECT_EQ(PlayerPrefs::GetInt("Level" + std::to_string(n) + "bestscore"), 3);
        }
    }
    EXPECT_FALSE(PlayerPrefs::HasKey("Level5locked")) << "nothing beyond the next level is opened";
    EXPECT_FALSE(PlayerPrefs::HasKey("JOStarValue0")) << "the day's job is used up with its night";
    PlayerPrefs::SetBackend(nullptr);
}
