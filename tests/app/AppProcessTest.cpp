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
    for (int level : {1, 2, 7, 14}) {
        SCOPED_TRACE("level " + std::to_string(level));
        fs::path save = TempDir("bot" + std::to_string(level));
        PipedGame game({"--headless", "--level", std::to_string(level), "--seed", "11", "--script", "-",
                        "--save-dir", save.string()});
        game.Send({{"op", "click"}, {"path", "MainCanvas/RulesWindow/BtnClose"}});
        int expected = 0;
        bool wrongAdmitted = false;
        int clients = game.Dump()["shift"]["peopleNumber"].get<int>();
        ASSERT_GE(clients, 5);
        for (int decision = 0; decision < clients; ++decision) {
            game.Send({{"op", "wait_until"}, {"ready", true}, {"timeout", 30}});
            nlohmann::json d = game.Dump();
            ASSERT_TRUE(d.is_object()) << "the game stopped before decision " << decision;
            const auto& shift = d["shift"];
            ASSERT_EQ(shift["peopleAttended"].get<int>(), decision);
            const auto& client = shift["queue"][decision];
            // Admit every correct client, and one wrong one to see the score fall.
            bool correct = client["correct"].get<bool>();
            bool admit = correct || !wrongAdmitted;
            if (admit) expected += correct ? 2 : -2;
            if (admit && !correct) wrongAdmitted = true;
            game.Send({{"op", "swipe"}, {"dir", admit ? "right" : "left"}});
        }
        game.Send({{"op", "wait_until"}, {"gameOver", true}, {"timeout", 30}});
        nlohmann::json end = game.Dump();
        EXPECT_TRUE(end["shift"]["isGameOver"].get<bool>());
        EXPECT_EQ(end["shift"]["score"].get<int>(), expected);
        EXPECT_EQ(game.Finish(), 0);
    }
}

TEST(AppProcess, AFreshLaunchGoesFromTheLogoToTheDaysJobAndTheTakenJobIsSaved) {
    fs::path save = TempDir("launch");
    const std::string phone = "MainCanvas/PhoneView/Screen/Phone/";
    Result r = RunGame("--headless --seed 5 --script - --save-dir " + save.string(),
                       "{\"op\":\"wait\",\"seconds\":5}\n"
                       "{\"op\":\"click\",\"path\":\"" + phone + "Arrows/BtnNextJob\"}\n"
                       "{\"op\":\"wait\",\"seconds\":0.5}\n"
                       "{\"op\":\"click\",\"path\":\"" + phone + "BtnApplyGreen\"}\n"
                       "{\"op\":\"wait\",\"seconds\":3}\n"
                       "{\"op\":\"click\",\"path\":\"MainCanvas/RulesWindow/BtnClose\"}\n"
                       "{\"op\":\"wait_until\",\"ready\":true,\"timeout\":30}\n"
                       "{\"op\":\"dump\",\"file\":\"-\"}\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto dump = nlohmann::json::parse(r.out.substr(0, r.out.find('\n')));
    EXPECT_EQ(dump["level"]["levelNo"], 1);
    EXPECT_EQ(dump["saved"]["JOStarValue0"], 50) << "the first ordinary offer pays 50 a star";
}

TEST(AppProcess, ADataFileTheMainSceneCannotUseStopsTheLaunchBehindTheLogo) {
    fs::path data = TempDir("data");
    fs::copy(VR_DATA_DIR, data, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    nlohmann::json config = nlohmann::json::parse(std::ifstream(data / "build_config.json"));
    config["publisher"]["website"] = "javascript:void";
    std::ofstream(data / "build_config.json") << config.dump();
    Result r = RunGame("--headless --frames 120 --data-dir " + data.string() + " --save-dir " +
                       TempDir("data-save").string());
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("build_config.json"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("publisher.website"), std::string::npos) << r.err;
}
