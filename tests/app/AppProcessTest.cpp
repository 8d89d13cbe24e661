// The executable as a player's machine runs it: exit codes, the save folder, signals, the script pipe.
#include "tests/app/PipedGame.h"
#include "tests/app/ScriptedRun.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/backend/SqlitePrefsBackend.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <fcntl.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <vector>
#include <unistd.h>

namespace fs = std::filesystem;
using app_test::PipedGame;
using app_test::WaitFor;

namespace {
// An exit code of -1 means that the run did not end in a normal exit.
struct Result {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// The process id keeps test processes running side by side apart. Within one process the same name
// gives the same path, and the folder is emptied on each call, so a test that needs two folders at
// once must use two names.
fs::path TempDir(const std::string& name) {
    fs::path p = fs::path(VR_TEST_BINARY_DIR) / "test-tmp" / (name + "-" + std::to_string(getpid()));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

// A file that is missing or cannot be opened gives an empty string and no error.
std::string Slurp(const fs::path& p) {
    std::ifstream f(p);
    return {std::istreambuf_iterator<char>(f), {}};
}

/// Runs the game with `args`, feeding `input` on stdin.
Result RunGame(const std::string& args, const std::string& input = "", const std::string& env = "") {
    // Each call wipes the folder of the call before, which is why the outputs are returned as
    // strings and not as paths.
    fs::path dir = TempDir("run");
    fs::path in = dir / "in", out = dir / "out", err = dir / "err";
    // The unnamed stream is flushed and closed at the end of the statement, before the shell opens
    // the file.
    std::ofstream(in) << input;
    // The line goes through the shell. `env` is put directly in front of the program, so it must
    // end in a space; `args` is split at spaces, and quotes in it work, so that '' passes an empty
    // argument.
    std::string cmd = env + std::string(VR_APP_EXE) + " " + args + " <" + in.string() + " >" + out.string() +
                      " 2>" + err.string();
    int status = std::system(cmd.c_str());
    Result r;
    // std::system returns a wait status and not an exit code; WEXITSTATUS has a meaning only when
    // WIFEXITED is true.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = Slurp(out);
    r.err = Slurp(err);
    return r;
}
} // namespace

TEST(AppProcess, HeadlessRunLeavesAValidSaveStore) {
    fs::path save = TempDir("save");
    Result r = RunGame("--headless --frames 60 --seed 1 --save-dir " + save.string());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    ASSERT_TRUE(fs::exists(save / "save.db"));
    std::ifstream db(save / "save.db", std::ios::binary);
    char magic[16] = {};
    db.read(magic, 16);
    // The 16-byte header of an SQLite file ends in a zero byte, so 15 characters are compared.
    EXPECT_EQ(std::string(magic, 15), "SQLite format 3");
}

TEST(AppProcess, DamagedSaveIsSetAsideAndTheGameStarts) {
    fs::path save = TempDir("damaged");
    std::ofstream(save / "save.db") << "this is not a database, it is a note from the cat";
    Result r = RunGame("--headless --frames 5 --save-dir " + save.string());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    bool setAside = false;
    // Only the start of the new name is fixed, so the folder is searched for the prefix.
    for (auto& e : fs::directory_iterator(save))
        if (e.path().filename().string().starts_with("save.db.corrupt-")) setAside = true;
    EXPECT_TRUE(setAside);
}

TEST(AppProcess, UnwritableSaveFolderStopsStartUpWithExitCode2) {
    fs::path dir = TempDir("unwritable");
    // A regular file stands where a parent folder would have to be. Creating a folder below it
    // fails for every user, whereas removed permissions would not stop root.
    std::ofstream(dir / "file") << "x";
    Result r = RunGame("--headless --frames 5 --save-dir " + (dir / "file" / "sub").string());
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("file/sub"), std::string::npos) << r.err;
}

TEST(AppProcess, BadArgumentsAndScriptErrorsHaveTheirExitCodes) {
    fs::path save = TempDir("args");
    EXPECT_EQ(RunGame("--headless --frames -3 --save-dir " + save.string()).exitCode, 2);
    EXPECT_EQ(RunGame("--headless --location north --save-dir " + save.string()).exitCode, 2);

    // The first line is valid and the second is not, so "stdin:2:" shows that lines are counted
    // from one and that the good line was accepted.
    Result r = RunGame("--headless --script - --save-dir " + save.string(),
                       "{\"op\":\"frames\",\"n\":2}\nnot json\n");
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_NE(r.err.find("stdin:2:"), std::string::npos) << r.err;
}

TEST(AppProcess, ScriptFromStdinDumpsOneLineOfJsonPerRequest) {
    fs::path save = TempDir("dump");
    Result r = RunGame("--headless --seed 3 --script - --save-dir " + save.string(),
                       "{\"op\":\"frames\",\"n\":10}\n{\"op\":\"dump\",\"file\":\"-\"}\n"
                       "{\"op\":\"wait\",\"seconds\":1}\n{\"op\":\"dump\",\"file\":\"-\"}\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::istringstream lines(r.out);
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    auto a = nlohmann::json::parse(first), b = nlohmann::json::parse(second);
    EXPECT_EQ(a["frame"], 10);
    // One second of waiting is 60 frames: 10 + 60 = 70.
    EXPECT_EQ(b["frame"], 70);
    EXPECT_TRUE(a["saved"].is_object());
}

TEST(AppProcess, SigtermEndsTheRunCleanlyAfterCommitting) {
    fs::path save = TempDir("sigterm");
    // RunGame blocks until the game has ended, and a signal needs the process id while it runs, so
    // this test starts the child itself.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, 1);
        dup2(devnull, 2);
        std::string saveArg = save.string();
        // No frame count and no script are given, so the game runs until the signal comes.
        execl(VR_APP_EXE, VR_APP_EXE, "--headless", "--save-dir", saveArg.c_str(),
              static_cast<char*>(nullptr));
        // Reached only if execl fails. _exit leaves at once, so the forked copy does not run on
        // through the remaining tests or flush the parent's buffers a second time.
        _exit(127);
    }
    // Wait until the store exists, so the signal arrives inside the frame loop.
    for (int i = 0; i < 200 && !fs::exists(save / "save.db"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The store appears during start-up, before the frames begin, so the test allows a little more
    // time. The loop above gives up after about two seconds.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    // A process killed by the signal's default action would not count as exited, so this shows
    // that the game handled SIGTERM itself.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Each round takes a dump and answers the first thing that applies: the end of the shift, a fight,
// a bribe, a door not yet ready, and otherwise the next client. Fights and bribes come before the
// ready check because they need an answer of their own, not more waiting. The test keeps its own
// score from the decisions it makes and compares it with the game's at the end.
TEST(AppProcess, ABotPlaysWholeShiftsThroughThePipeAndEarnsWhatItsDecisionsEarn) {
    // Level 14 has a bribe, 17 a fight and a bribe.
    for (int level : {1, 2, 7, 14, 17}) {
        SCOPED_TRACE("level " + std::to_string(level));
        // Levels 1 and 2 carry the door tutorials; this bot plays them as the ordinary shifts they become.
        fs::path save = scripted_run::TutorialsDoneSave("bot" + std::to_string(level));
        PipedGame game({"--headless", "--level", std::to_string(level), "--seed", "11", "--script", "-",
                        "--save-dir", save.string()});
        game.Send({{"op", "click"}, {"path", "MainCanvas/RulesWindow/BtnClose"}});
        int expected = 0, decided = 0;
        bool wrongAdmitted = false, fought = false, bribed = false;
        nlohmann::json d = game.Dump();
        ASSERT_GE(d["shift"]["peopleNumber"].get<int>(), 5);
        // The limit keeps a stuck shift from looping forever; the checks after the loop then
        // report it.
        for (int guard = 0; guard < 2000; ++guard) {
            d = game.Dump();
            ASSERT_TRUE(d.is_object()) << "the game stopped after " << decided << " decisions";
            const auto& shift = d["shift"];
            if (shift["isGameOver"].get<bool>()) break;
            if (d["fight"]["on"].get<bool>()) {
                // Tap the fighter until the fight is broken up.
                fought = true;
                const auto& fighters = d["fight"]["fighters"];
                ASSERT_EQ(fighters.size(), 1u);
                // The fighters list holds positions in the queue, so the rectangle to tap is
                // looked up there.
                const auto& rect = shift["queue"][fighters[0].get<size_t>()]["rect"];
                ASSERT_TRUE(rect.is_object());
                // Aims at the middle of the rectangle, rounded down: x 100 and width 41 give 120.
                const int x = rect["x"].get<int>() + rect["w"].get<int>() / 2;
                const int y = rect["y"].get<int>() + rect["h"].get<int>() / 2;
                // A tap is a press and a release at the same point. If the fight goes on, the next
                // dump brings another round with a fresh rectangle.
                game.Send({{"op", "touch"}, {"phase", "down"}, {"x", x}, {"y", y}});
                game.Send({{"op", "touch"}, {"phase", "up"}, {"x", x}, {"y", y}});
                continue;
            }
            if (d["bribe"]["happening"].get<bool>()) {
                // Take the money: the screen comes half a second after the briber.
                bribed = true;
                game.Send({{"op", "wait"}, {"seconds", 1.0}});
                game.Send({{"op", "click"}, {"path", "MainCanvas/BribeCanvas/Panel/BtnYes"}});
                game.Send({{"op", "ad"}, {"result", "watched"}});
                game.Send({{"op", "wait"}, {"seconds", 0.2}});
                continue;
            }
            if (!shift["ready"].get<bool>()) {
                game.Send({{"op", "wait"}, {"seconds", 0.1}});
                continue;
            }
            const int at = shift["peopleAttended"].get<int>();
            // The game's count must match the test's own before each swipe, which catches a
            // decision that was lost or counted twice. The same number is the position of the
            // client now at the door.
            ASSERT_EQ(at, decided);
            const auto& client = shift["queue"][at];
            // Admit every correct client, and one wrong one to see the score fall.
            bool correct = client["correct"].get<bool>();
            bool admit = correct || !wrongAdmitted;
            // An admitted client brings 2 points if correct and costs 2 if not; a refused one
            // changes nothing. Four correct clients and two wrong ones, the first of them
            // admitted, give 8 - 2 = 6.
            if (admit) expected += correct ? 2 : -2;
            if (admit && !correct) wrongAdmitted = true;
            game.Send({{"op", "swipe"}, {"dir", admit ? "right" : "left"}});
            decided += 1;
        }
        game.Send({{"op", "wait_until"}, {"gameOver", true}, {"timeout", 30}});
        nlohmann::json end = game.Dump();
        EXPECT_TRUE(end["shift"]["isGameOver"].get<bool>());
        EXPECT_EQ(end["shift"]["score"].get<int>(), expected);
        // The comparison works both ways: a fight on another level fails the test just like a
        // missing one on level 17. The next line does the same for bribes.
        EXPECT_EQ(fought, level == 17);
        EXPECT_EQ(bribed, level == 14 || level == 17);
        EXPECT_EQ(game.Finish(), 0);
    }
}

TEST(AppProcess, AReturningPlayersLaunchGoesFromTheLogoHomeToTheDaysJobAndTheTakenJobIsSaved) {
    fs::path save = TempDir("launch");
    // The door tutorial is behind this player, so the launch ends on the home screen.
    engine::PlayerPrefs::SetBackend(std::make_unique<engine::SqlitePrefsBackend>(save));
    engine::PlayerPrefs::SetInt("Tutorial", 1);
    engine::PlayerPrefs::SetInt("TutorialHome", 1);
    // The game is a separate process and sees only what is on disk, so the values are flushed and
    // the backend is released before the launch.
    engine::PlayerPrefs::Flush();
    engine::PlayerPrefs::SetBackend(nullptr);
    const std::string phone = "MainCanvas/PhoneView/Screen/Phone/";
    // Without --level the launch starts at the logo. The first five seconds cover the logo's 1.6
    // and the splash's 1.4. The script then opens the phone, moves on to the next job, applies for
    // it, closes the rules and waits until the door is ready.
    Result r = RunGame("--headless --seed 5 --script - --save-dir " + save.string(),
                       "{\"op\":\"wait\",\"seconds\":5}\n"
                       "{\"op\":\"click\",\"path\":\"MainCanvas/Home/Bottom/Controls/BtnPlay\"}\n"
                       "{\"op\":\"wait\",\"seconds\":2}\n"
                       "{\"op\":\"click\",\"path\":\"" +
                           phone +
                           "Arrows/BtnNextJob\"}\n"
                           "{\"op\":\"wait\",\"seconds\":0.5}\n"
                           "{\"op\":\"click\",\"path\":\"" +
                           phone +
                           "BtnApplyGreen\"}\n"
                           "{\"op\":\"wait\",\"seconds\":3}\n"
                           "{\"op\":\"click\",\"path\":\"MainCanvas/RulesWindow/BtnClose\"}\n"
                           "{\"op\":\"wait_until\",\"ready\":true,\"timeout\":30}\n"
                           "{\"op\":\"dump\",\"file\":\"-\"}\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto dump = nlohmann::json::parse(r.out.substr(0, r.out.find('\n')));
    EXPECT_EQ(dump["level"]["levelNo"], 1);
    // What the dump calls saved is what the writer thread has committed so far, which a busy machine may
    // not have reached yet; once the game has ended, the save folder holds all of it.
    engine::PlayerPrefs::SetBackend(std::make_unique<engine::SqlitePrefsBackend>(save));
    // The default of -1 keeps a key that was not saved apart from any stored amount.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("JOStarValue0", -1), 50)
        << "the first ordinary offer pays 50 a star";
    engine::PlayerPrefs::SetBackend(nullptr);
}

TEST(AppProcess, ADataFileTheMainSceneCannotUseStopsTheLaunchBehindTheLogo) {
    fs::path data = TempDir("data");
    // The test works on a full copy, so the data folder shared with the other tests stays
    // unchanged.
    fs::copy(VR_DATA_DIR, data, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    nlohmann::json config = nlohmann::json::parse(std::ifstream(data / "build_config.json"));
    // The file stays well-formed JSON and only the value is unacceptable, so the message has to
    // name the key and not a place in the text.
    config["publisher"]["website"] = "javascript:void";
    std::ofstream(data / "build_config.json") << config.dump();
    // At 60 frames a second, 120 frames are two seconds, longer than the logo's 1.6, so the run
    // does not end before the main scene is needed.
    Result r = RunGame("--headless --frames 120 --data-dir " + data.string() + " --save-dir " +
                       TempDir("data-save").string());
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("build_config.json"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("publisher.website"), std::string::npos) << r.err;
}

namespace {
/// The keys in the save store at `db`.
std::vector<std::string> StoredKeys(const fs::path& db) {
    std::vector<std::string> keys;
    sqlite3* h = nullptr;
    // Opened read-only, so looking at a store neither creates nor changes it. A file that cannot
    // be opened gives an empty list.
    if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        // If the query cannot be prepared, for instance because the table is missing, `st` stays
        // null; the loop checks for that and the list stays empty.
        sqlite3_prepare_v2(h, "SELECT key FROM prefs ORDER BY key", -1, &st, nullptr);
        while (st && sqlite3_step(st) == SQLITE_ROW)
            keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
    }
    // SQLite wants the handle closed even when opening failed; closing a null handle does nothing.
    sqlite3_close(h);
    return keys;
}

/// Script lines that play the first shift to its end, every client admitted.
std::string PlayShiftScript(int clients) {
    std::string s = R"({"op":"click","path":"MainCanvas/RulesWindow/BtnClose"})"
                    "\n";
    // Each swipe waits for the door first, since a swipe is meant for a client who is ready.
    // `clients` has to match the length of the queue: with too few, the wait for the end of the
    // shift runs into its timeout.
    for (int i = 0; i < clients; ++i)
        s += R"({"op":"wait_until","ready":true,"timeout":30})"
             "\n"
             R"({"op":"swipe","dir":"right"})"
             "\n";
    return s + R"({"op":"wait_until","gameOver":true,"timeout":30})"
               "\n";
}
} // namespace

TEST(AppProcess, BadNumbersPathsAndScriptsAreRefusedWithTheirExitCodes) {
    fs::path save = TempDir("refused");
    fs::path folder = TempDir("folder");
    const std::string base = "--headless --save-dir " + save.string() + " ";
    // One refused run: its arguments, its standard input, the exit code and a piece of text that
    // the error output must contain.
    struct Case {
        std::string args;
        std::string input;
        int exitCode;
        const char* message;
    };
    // A bad command line ends with 2 and a bad script with 3. A folder is refused as an argument,
    // while /dev/zero can be opened and fails only when read: it never delivers a line break, so
    // the limit on line length is what ends the read. The long frame count is above 10 to the 19th
    // and does not fit in 64 bits.
    const Case cases[] = {
        {"--seconds nan", "", 2, "--seconds"},
        {"--dt nan", "", 2, "--dt"},
        {"--frames 99999999999999999999", "", 2, "--frames"},
        {"--seed -1", "", 2, "--seed"},
        {"--now 2026-13-01T00:00:00", "", 2, "--now"},
        {"--script " + folder.string(), "", 2, "is a folder"},
        {"--script /dev/zero", "", 3, "/dev/zero:1: the line is longer than"},
        {"--script -",
         R"({"op":"wait","seconds":1e9})"
         "\n",
         3, "stdin:1: wait:"},
        {"--level 1 --script -",
         R"({"op":"wait_until","ready":5})"
         "\n",
         3, "\"ready\" must be true or false"},
    };
    for (const Case& c : cases) {
        Result r = RunGame(base + c.args, c.input);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args << ": " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << ": " << r.err;
    }
    // An empty save folder would quietly be the player's own.
    Result r = RunGame("--headless --frames 1 --save-dir ''");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("--save-dir: must not be empty"), std::string::npos) << r.err;
    // The counterpart to the refusals: a well-formed --now with the same base arguments is
    // accepted.
    EXPECT_EQ(RunGame(base + "--frames 1 --now 2026-12-24T23:59:50").exitCode, 0);
}

TEST(AppProcess, ANumberTooLargeInAnyDataFileStopsStartUpNamingTheFile) {
    // Two of the files lie in subfolders, so the path in the message is checked with its folder as
    // well.
    for (const char* file : {"levels.json", "names.json", "locale/en.json", "anim/BouncerHands.json"}) {
        SCOPED_TRACE(file);
        fs::path data = TempDir("data");
        fs::copy(VR_DATA_DIR, data, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        if (!fs::exists(data / file)) {
            // Recorded as a failure without leaving the test, so the remaining files are still
            // tried.
            ADD_FAILURE() << "no " << file << " in the data folder";
            continue;
        }
        // Appended inside the top-level object, the number is the first fault the parser meets.
        std::string text = Slurp(data / file);
        size_t open = text.find('{');
        ASSERT_NE(open, std::string::npos);
        text.insert(open + 1, "\"huge\": 1e400, ");
        std::ofstream(data / file, std::ios::trunc) << text;
        Result r = RunGame("--headless --frames 120 --save-dir " + TempDir("s").string() + " --data-dir " +
                           data.string());
        EXPECT_EQ(r.exitCode, 2) << r.err;
        EXPECT_NE(r.err.find((data / file).string() + ": line 1, column"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("number overflow parsing '1e400'"), std::string::npos) << r.err;
    }
}

TEST(AppProcess, AWindowRunWithoutADisplayExitsWithCode2) {
    // The variables are unset for the game only, through the `env` command, and --headless is left
    // out so that a window is really asked for.
    Result r = RunGame("--frames 5 --save-dir " + TempDir("nodisplay").string(), "",
                       "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("cannot open a window"), std::string::npos) << r.err;
}

TEST(AppProcess, SigtermStopsALongCommandOrASilentPipeWithinAFrameAndCommits) {
    // The two rounds cover both ways the game can be busy: blocked while reading the pipe, and
    // inside a command that would take 3000 seconds.
    for (bool silent : {false, true}) {
        SCOPED_TRACE(silent ? "waiting for a line" : "in a long wait");
        fs::path save = TempDir(silent ? "term-pipe" : "term-wait");
        PipedGame game(
            {"--headless", "--level", "4", "--seed", "4", "--script", "-", "--save-dir", save.string()});
        // The length of the queue is read from the running game, so the script has one swipe for
        // each client.
        int clients = game.Dump()["shift"]["peopleNumber"].get<int>();
        std::istringstream lines(PlayShiftScript(clients));
        for (std::string line; std::getline(lines, line);) game.Send(nlohmann::json::parse(line));
        // Commands are carried out in order, so this answer comes after the whole shift has been
        // played; the signal cannot arrive in the middle of it.
        ASSERT_EQ(game.Dump()["shift"]["isGameOver"], true);
        if (!silent) game.Send({{"op", "wait"}, {"seconds", 3000}});
        // Gives the game time to start the long wait or to block on the empty pipe before the
        // signal is sent.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        // Before, the wait ran on for minutes; a frame and the commit take far less than this.
        EXPECT_EQ(game.Terminate(20), 0);
        auto keys = StoredKeys(save / "save.db");
        EXPECT_NE(std::find(keys.begin(), keys.end(), "Level4bestscore"), keys.end()) << "the shift is saved";
    }
}

TEST(AppProcess, AStoreThatCannotBeWrittenLetsThePlayerPlayAndEndsWithCode4) {
    fs::path save = TempDir("locked");
    // One frame is enough to create the store. The later run then meets an existing file that is
    // locked, not a file that it fails to create.
    ASSERT_EQ(RunGame("--headless --frames 1 --save-dir " + save.string()).exitCode, 0);
    // Another program holds the store's write lock for the whole run.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((save / "save.db").c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once; a plain BEGIN would take none until the first write.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // Five swipes end the shift for level 4 with seed 4. A change of level or seed may need
    // another count.
    Result r = RunGame("--headless --level 4 --seed 4 --script - --save-dir " + save.string(),
                       PlayShiftScript(5) + R"({"op":"dump","file":"-"})"
                                            "\n");
    // The lock is released only after the game has ended, so the run had no chance to save late.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(r.exitCode, 4) << r.err;
    EXPECT_NE(r.err.find("progress could not be saved"), std::string::npos) << r.err;
    auto dump = nlohmann::json::parse(r.out, nullptr, false);
    ASSERT_TRUE(dump.is_object()) << r.out;
    EXPECT_EQ(dump["shift"]["isGameOver"], true) << "the shift was played to its end";
    EXPECT_TRUE(dump["saved"].empty()) << "nothing reached the disk";
    EXPECT_GT(dump["unsaved"].get<int>(), 0);
    // Checks the file itself besides the dump. The short first run stored no keys either, so any
    // key found here would come from the locked run.
    EXPECT_TRUE(StoredKeys(save / "save.db").empty());
}

TEST(AppProcess, AfterEverySwipeTheDumpShowsItsDecisionTakenSoTheEndOfAShiftIsNeverMissed) {
    // A night of fake cards once ended while a dump still showed the door open with a client to go. Level
    // 2, since the x-ray night's door waits for scans instead of swipes.
    for (int seed : {1002, 1003, 1004}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        PipedGame game({"--headless", "--level", "2", "--seed", std::to_string(seed), "--script", "-",
                        "--save-dir", TempDir("swipes").string()});
        game.Send({{"op", "click"}, {"path", "MainCanvas/RulesWindow/BtnClose"}});
        nlohmann::json shift = game.Dump()["shift"];
        const int clients = shift["peopleNumber"].get<int>();
        for (int decision = 0; decision < clients; ++decision) {
            game.Send({{"op", "wait_until"}, {"ready", true}, {"timeout", 30}});
            shift = game.Dump()["shift"];
            ASSERT_FALSE(shift["isGameOver"].get<bool>()) << "over before decision " << decision;
            ASSERT_EQ(shift["peopleAttended"].get<int>(), decision);
            // Every wrong client refused, fake cards (whose refusal waits for the tear) included.
            bool correct = shift["queue"][decision]["correct"].get<bool>();
            game.Send({{"op", "swipe"}, {"dir", correct ? "right" : "left"}});
            // Taken straight after the swipe with no wait between, since the dump has to show the
            // decision without any help from extra frames.
            shift = game.Dump()["shift"];
            bool last = decision == clients - 1;
            // The shift must be over after the last decision and not earlier: with six clients,
            // false after decisions 0 to 4 and true after 5.
            EXPECT_EQ(shift["isGameOver"].get<bool>(), last) << "after decision " << decision;
            if (!last) {
                EXPECT_EQ(shift["peopleAttended"].get<int>(), decision + 1);
            }
        }
        EXPECT_EQ(game.Finish(), 0);
    }
}
