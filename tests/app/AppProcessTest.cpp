// The executable as a player's machine runs it: exit codes, the save folder, signals, the script pipe.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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

namespace {
struct Result {
    int exitCode = -1;
    std::string out;
    std::string err;
};

fs::path TempDir(const std::string& name) {
    fs::path p = fs::path(VR_TEST_BINARY_DIR) / "test-tmp" / (name + "-" + std::to_string(getpid()));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

std::string Slurp(const fs::path& p) {
    std::ifstream f(p);
    return {std::istreambuf_iterator<char>(f), {}};
}

/// Runs the game with `args`, feeding `input` on stdin.
Result RunGame(const std::string& args, const std::string& input = "") {
    fs::path dir = TempDir("run");
    fs::path in = dir / "in", out = dir / "out", err = dir / "err";
    std::ofstream(in) << input;
    std::string cmd = std::string(VR_APP_EXE) + " " + args + " <" + in.string() + " >" + out.string() +
                      " 2>" + err.string();
    int status = std::system(cmd.c_str());
    Result r;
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
    EXPECT_EQ(std::string(magic, 15), "SQLite format 3");
}

TEST(AppProcess, DamagedSaveIsSetAsideAndTheGameStarts) {
    fs::path save = TempDir("damaged");
    std::ofstream(save / "save.db") << "this is not a database, it is a note from the cat";
    Result r = RunGame("--headless --frames 5 --save-dir " + save.string());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    bool setAside = false;
    for (auto& e : fs::directory_iterator(save))
        if (e.path().filename().string().starts_with("save.db.corrupt-")) setAside = true;
    EXPECT_TRUE(setAside);
}

TEST(AppProcess, UnwritableSaveFolderStopsStartUpWithExitCode2) {
    fs::path dir = TempDir("unwritable");
    std::ofstream(dir / "file") << "x";
    Result r = RunGame("--headless --frames 5 --save-dir " + (dir / "file" / "sub").string());
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("file/sub"), std::string::npos) << r.err;
}

TEST(AppProcess, BadArgumentsAndScriptErrorsHaveTheirExitCodes) {
    fs::path save = TempDir("args");
    EXPECT_EQ(RunGame("--headless --frames -3 --save-dir " + save.string()).exitCode, 2);
    EXPECT_EQ(RunGame("--headless --location north --save-dir " + save.string()).exitCode, 2);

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
    EXPECT_EQ(b["frame"], 70);
    EXPECT_TRUE(a["saved"].is_object());
}

TEST(AppProcess, SigtermEndsTheRunCleanlyAfterCommitting) {
    fs::path save = TempDir("sigterm");
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, 1);
        dup2(devnull, 2);
        std::string saveArg = save.string();
        execl(VR_APP_EXE, VR_APP_EXE, "--headless", "--save-dir", saveArg.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    // Wait until the store exists, so the signal arrives inside the frame loop.
    for (int i = 0; i < 200 && !fs::exists(save / "save.db"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

namespace {
/// The game driven through a pipe, one command at a time, as a bot would.
class PipedGame {
public:
    explicit PipedGame(const std::vector<std::string>& args) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            close(in[1]);
            close(out[0]);
            std::vector<char*> argv{const_cast<char*>(VR_APP_EXE)};
            for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(VR_APP_EXE, argv.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        to_ = fdopen(in[1], "w");
        from_ = fdopen(out[0], "r");
    }
    ~PipedGame() { Finish(); }
    void Send(const nlohmann::json& command) {
        std::fputs((command.dump() + "\n").c_str(), to_);
        std::fflush(to_);
    }
    nlohmann::json Dump() {
        Send({{"op", "dump"}, {"file", "-"}});
        std::string line;
        for (int c; (c = std::fgetc(from_)) != EOF && c != '\n';) line.push_back(static_cast<char>(c));
        return nlohmann::json::parse(line, nullptr, false);
    }
    int Finish() {
        if (pid_ <= 0) return exitCode_;
        if (to_) std::fclose(to_);
        to_ = nullptr;
        int status = 0;
        waitpid(pid_, &status, 0);
        if (from_) std::fclose(from_);
        from_ = nullptr;
        pid_ = 0;
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return exitCode_;
    }

private:
    pid_t pid_ = -1;
    FILE* to_ = nullptr;
    FILE* from_ = nullptr;
    int exitCode_ = -1;
};
} // namespace

TEST(AppProcess, ABotPlaysWholeShiftsThroughThePipeAndEarnsWhatItsDecisionsEarn) {
    // Level 14 has a bribe, 17 a fight and a bribe.
    for (int level : {1, 2, 8, 14, 17}) {
        SCOPED_TRACE("level " + std::to_string(level));
        fs::path save = TempDir("bot" + std::to_string(level));
        PipedGame game({"--headless", "--level", std::to_string(level), "--seed", "11", "--script", "-",
                        "--save-dir", save.string()});
        game.Send({{"op", "click"}, {"path", "MainCanvas/RulesWindow/BtnClose"}});
        int expected = 0, decided = 0;
        bool wrongAdmitted = false, fought = false, bribed = false;
        nlohmann::json d = game.Dump();
        ASSERT_GE(d["shift"]["peopleNumber"].get<int>(), 5);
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
                const auto& rect = shift["queue"][fighters[0].get<size_t>()]["rect"];
                ASSERT_TRUE(rect.is_object());
                const int x = rect["x"].get<int>() + rect["w"].get<int>() / 2;
                const int y = rect["y"].get<int>() + rect["h"].get<int>() / 2;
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
            ASSERT_EQ(at, decided);
            const auto& client = shift["queue"][at];
            // Admit every correct client, and one wrong one to see the score fall.
            bool correct = client["correct"].get<bool>();
            bool admit = correct || !wrongAdmitted;
            if (admit) expected += correct ? 2 : -2;
            if (admit && !correct) wrongAdmitted = true;
            game.Send({{"op", "swipe"}, {"dir", admit ? "right" : "left"}});
            decided += 1;
        }
        game.Send({{"op", "wait_until"}, {"gameOver", true}, {"timeout", 30}});
        nlohmann::json end = game.Dump();
        EXPECT_TRUE(end["shift"]["isGameOver"].get<bool>());
        EXPECT_EQ(end["shift"]["score"].get<int>(), expected);
        EXPECT_EQ(fought, level == 17);
        EXPECT_EQ(bribed, level == 14 || level == 17);
        EXPECT_EQ(game.Finish(), 0);
    }
}
