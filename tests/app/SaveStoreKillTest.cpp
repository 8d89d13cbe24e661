// A player's machine dies at a random moment of play: whatever a dump reported as saved must be in the
// store afterwards, and the store must be whole. VR_KILL_ROUNDS sets how many kills (the suite runs a
// few dozen; see the README for the thousand-kill run) and VR_KILL_SEED repeats a run's moments.
#include "tests/app/PipedGame.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/backend/SqlitePrefsBackend.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

int EnvInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

/// The rows of the store at `db` as key to value text, and whether its integrity check passed.
std::map<std::string, std::string> ReadStore(const fs::path& db, bool& whole) {
    std::map<std::string, std::string> rows;
    whole = false;
    sqlite3* h = nullptr;
    if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(h);
        return rows;
    }
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, "PRAGMA integrity_check", -1, &st, nullptr);
    whole = st && sqlite3_step(st) == SQLITE_ROW &&
            std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) == "ok";
    sqlite3_finalize(st);
    sqlite3_prepare_v2(h, "SELECT key, value FROM prefs", -1, &st, nullptr);
    while (st && sqlite3_step(st) == SQLITE_ROW)
        rows[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] =
            reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
    sqlite3_finalize(st);
    sqlite3_close(h);
    return rows;
}

TEST(SaveStoreKill, EveryKeyADumpReportedSavedIsInTheStoreAfterAKillAtAnyMoment) {
    std::signal(SIGPIPE, SIG_IGN); // the game dies under the bot's feet
    const int rounds = EnvInt("VR_KILL_ROUNDS", 40);
    const unsigned seed =
        static_cast<unsigned>(EnvInt("VR_KILL_SEED", static_cast<int>(std::random_device{}())));
    std::mt19937 random(seed);
    std::cout << "kill rounds " << rounds << ", VR_KILL_SEED=" << seed << std::endl;
    const fs::path root = fs::path(VR_TEST_BINARY_DIR) / "test-tmp" / ("kill-" + std::to_string(getpid()));

    double shiftSeconds = 1.0; // how long a played shift takes here; measured as rounds go by
    int checkedKeys = 0, roundsWithKeys = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round) + ", VR_KILL_SEED=" + std::to_string(seed));
        const fs::path save = root / std::to_string(round);
        fs::remove_all(save);
        fs::create_directories(save);
        const int level = 1 + static_cast<int>(random() % 3);
        app_test::PipedGame game({"--headless", "--level", std::to_string(level), "--seed",
                                  std::to_string(random() % 1000), "--script", "-", "--save-dir",
                                  save.string()});
        const pid_t pid = game.pid();
        // Half the kills fall anywhere in the shift or just after it; the other half within a few
        // milliseconds of the first dump that shows a saved key, where a lost commit would show.
        const bool nearDump = round % 2 == 1;
        const auto began = std::chrono::steady_clock::now();
        const auto delay = std::chrono::duration<double>(
            std::uniform_real_distribution<double>(0, 1.3)(random) * shiftSeconds);
        const auto afterDump = std::chrono::microseconds(random() % 3000);
        std::atomic<bool> killed{false};
        std::thread killer;
        if (!nearDump)
            killer = std::thread([&] {
                std::this_thread::sleep_until(began + delay);
                killed = true;
                kill(pid, SIGKILL);
            });

        nlohmann::json lastDump;
        auto dump = [&] {
            nlohmann::json d = game.Dump();
            if (!d.is_object()) return false;
            lastDump = d;
            if (nearDump && !killed && !d["saved"].empty()) {
                killed = true;
                killer = std::thread([&, at = std::chrono::steady_clock::now() + afterDump] {
                    std::this_thread::sleep_until(at);
                    kill(pid, SIGKILL);
                });
            }
            return true;
        };
        bool alive = dump();
        const int clients = alive ? lastDump["shift"]["peopleNumber"].get<int>() : 0;
        game.Send({{"op", "click"}, {"path", "MainCanvas/RulesWindow/BtnClose"}});
        for (int i = 0; alive && i < clients; ++i) {
            game.Send({{"op", "wait_until"}, {"ready", true}, {"timeout", 30}});
            alive = dump();
            if (!alive) break;
            const auto& queue = lastDump["shift"]["queue"];
            bool correct =
                i < static_cast<int>(queue.size()) && queue[static_cast<size_t>(i)]["correct"] == true;
            // Mostly right, sometimes wrong, so that shifts end with different scores and stars.
            bool admit = random() % 5 == 0 ? !correct : correct;
            game.Send({{"op", "swipe"}, {"dir", admit ? "right" : "left"}});
            alive = dump();
        }
        if (alive) {
            game.Send({{"op", "wait_until"}, {"gameOver", true}, {"timeout", 30}});
            alive = dump();
            shiftSeconds =
                0.5 * shiftSeconds +
                0.5 * std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        }
        // The results stay up; the game runs on until the kill comes.
        for (int i = 0; alive && i < 100; ++i) {
            game.Send({{"op", "frames"}, {"n", 1}});
            alive = dump();
        }
        if (!killed) {
            killed = true;
            kill(pid, SIGKILL);
        }
        if (killer.joinable()) killer.join();
        game.Finish();

        bool whole = false;
        auto stored = ReadStore(save / "save.db", whole);
        if (fs::exists(save / "save.db")) {
            EXPECT_TRUE(whole) << "the store is damaged";
        }
        const auto& saved = lastDump.is_object() ? lastDump["saved"] : nlohmann::json::object();
        if (!saved.empty()) ++roundsWithKeys;
        for (auto it = saved.begin(); it != saved.end(); ++it) {
            ++checkedKeys;
            auto found = stored.find(it.key());
            // The game writes on after its last dump (a challenge's progress, a counter), so a value may be
            // newer than the dump's; a key the dump called saved must never be gone.
            ASSERT_NE(found, stored.end()) << "the dump said " << it.key() << " was saved";
        }
        fs::remove_all(save);
    }
    std::cout << "checked " << checkedKeys << " saved keys in " << roundsWithKeys << " of " << rounds
              << " kills" << std::endl;
    EXPECT_GT(roundsWithKeys, rounds / 4) << "too few kills came after a commit to test anything";
    fs::remove_all(root);
}

/// The moments of play the fault matrix kills in, besides the shift of the test above.
enum class Moment { StartUp, Results, Purchase };

/// A returning player's save with money to spend: the home screen opens without tutorials.
void WriteReturningPlayer(const fs::path& save) {
    engine::PlayerPrefs::SetBackend(std::make_unique<engine::SqlitePrefsBackend>(save));
    for (const char* key : {"Tutorial", "TutorialHome", "UnlockedGender0"})
        engine::PlayerPrefs::SetInt(key, 1);
    engine::PlayerPrefs::SetInt("Gender", 0);
    engine::PlayerPrefs::SetInt("Money", 100000);
    engine::PlayerPrefs::Flush();
    engine::PlayerPrefs::SetBackend(nullptr);
}

TEST(SaveStoreKill, AKillAtStartUpOnTheResultsOrDuringAPurchaseLosesNoSavedKeyAndLeavesTheStoreWhole) {
    std::signal(SIGPIPE, SIG_IGN);
    const int rounds = EnvInt("VR_KILL_ROUNDS", 12);
    const unsigned seed =
        static_cast<unsigned>(EnvInt("VR_KILL_SEED", static_cast<int>(std::random_device{}())));
    std::mt19937 random(seed);
    std::cout << "kill rounds " << rounds << ", VR_KILL_SEED=" << seed << std::endl;
    const fs::path root =
        fs::path(VR_TEST_BINARY_DIR) / "test-tmp" / ("kill-matrix-" + std::to_string(getpid()));
    int purchasesChecked = 0, roundsWithKeys = 0;
    for (int round = 0; round < rounds; ++round) {
        const Moment moment = static_cast<Moment>(round % 3);
        SCOPED_TRACE("round " + std::to_string(round) + ", VR_KILL_SEED=" + std::to_string(seed));
        const fs::path save = root / std::to_string(round);
        fs::remove_all(save);
        fs::create_directories(save);
        std::vector<std::string> args{"--headless", "--seed", std::to_string(random() % 1000),
                                      "--script",   "-",      "--save-dir",
                                      save.string()};
        if (moment == Moment::Purchase)
            WriteReturningPlayer(save);
        else
            args.insert(args.end(), {"--level", std::to_string(1 + random() % 3)});

        app_test::PipedGame game(args);
        const pid_t pid = game.pid();
        std::thread killer;
        std::atomic<bool> killed{false};
        auto killIn = [&](std::chrono::microseconds delay) {
            killed = true;
            killer = std::thread([pid, at = std::chrono::steady_clock::now() + delay] {
                std::this_thread::sleep_until(at);
                kill(pid, SIGKILL);
            });
        };
        nlohmann::json lastDump;
        auto dump = [&] {
            nlohmann::json d = game.Dump();
            if (!d.is_object()) return false;
            lastDump = std::move(d);
            return true;
        };

        if (moment == Moment::StartUp) {
            // Anywhere from the first instructions of the process to its first frames and commits.
            killIn(std::chrono::microseconds(random() % 400000));
            for (bool alive = true; alive;) alive = dump();
        } else if (moment == Moment::Results) {
            bool alive = dump();
            const int clients = alive ? lastDump["shift"]["peopleNumber"].get<int>() : 0;
            game.Send({{"op", "click"}, {"path", "MainCanvas/RulesWindow/BtnClose"}});
            for (int i = 0; alive && i < clients; ++i) {
                game.Send({{"op", "wait_until"}, {"ready", true}, {"timeout", 30}});
                game.Send({{"op", "swipe"}, {"dir", random() % 2 ? "right" : "left"}});
                alive = dump();
            }
            game.Send({{"op", "wait_until"}, {"gameOver", true}, {"timeout", 30}});
            // The shift's end writes its stars, score and money: kill while they are on their way.
            if (dump()) killIn(std::chrono::microseconds(random() % 20000));
            for (alive = true; alive;) {
                game.Send({{"op", "frames"}, {"n", 1}});
                alive = dump();
            }
        } else {
            game.Send({{"op", "wait_until"}, {"screen", "home"}, {"timeout", 20}});
            game.Send({{"op", "click"}, {"path", "MainCanvas/Home/Panel/RightButtons/BtnUpgrade"}});
            game.Send({{"op", "wait"}, {"seconds", 0.5}});
            game.Send({{"op", "click"},
                       {"path", "MainCanvas/Home/Shop/Window/Sections/Room/Items/Viewport/Content/Deco 1"}});
            if (dump()) {
                game.Send({{"op", "click"}, {"path", "MainCanvas/Home/Confirmation/Panel/BtnBuy"}});
                killIn(std::chrono::microseconds(random() % 5000));
            }
            for (bool alive = true; alive;) {
                game.Send({{"op", "frames"}, {"n", 1}});
                alive = dump();
            }
        }
        if (!killed) kill(pid, SIGKILL);
        if (killer.joinable()) killer.join();
        game.Finish();

        bool whole = false;
        auto stored = ReadStore(save / "save.db", whole);
        if (fs::exists(save / "save.db")) {
            EXPECT_TRUE(whole) << "the store is damaged";
        }
        const auto& saved = lastDump.is_object() ? lastDump["saved"] : nlohmann::json::object();
        if (!saved.empty()) ++roundsWithKeys;
        for (auto it = saved.begin(); it != saved.end(); ++it)
            ASSERT_NE(stored.find(it.key()), stored.end()) << "the dump said " << it.key() << " was saved";
        if (moment == Moment::Purchase && stored.count("Money")) {
            // A purchase is one commit: the item is owned exactly when its price has been paid.
            ++purchasesChecked;
            EXPECT_EQ(stored.count("Room1") == 1, stored["Money"] != "100000")
                << "money " << stored["Money"] << ", item "
                << (stored.count("Room1") ? "owned" : "not owned");
        }
        fs::remove_all(save);
    }
    std::cout << "checked " << purchasesChecked << " purchases; saved keys in " << roundsWithKeys << " of "
              << rounds << " kills" << std::endl;
    EXPECT_GT(purchasesChecked, 0);
    fs::remove_all(root);
}

} // namespace
