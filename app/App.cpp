#include "app/App.h"

#include "app/ScriptRunner.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SaveStoreError.h"
#include "engine/prefs/backend/SqlitePrefsBackend.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <unistd.h>

namespace {
std::atomic<bool> gStopRequested{false};

extern "C" void OnStopSignal(int) { gStopRequested.store(true); }

void InstallSignalHandlers() {
    struct sigaction sa {};
    sa.sa_handler = OnStopSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
}

std::filesystem::path ExecutableDir() {
    std::error_code ec;
    auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path{} : p.parent_path();
}
} // namespace

App::App(CommandLine commandLine) : cl_(std::move(commandLine)) {}

App::~App() { Stop(); }

std::filesystem::path App::FindDataDir() const {
    namespace fs = std::filesystem;
    if (!cl_.dataDir.empty()) return cl_.dataDir;
    if (const char* env = std::getenv("VELVET_ROPE_DATA"); env && *env) return env;
    for (fs::path candidate : {ExecutableDir() / "data", ExecutableDir() / "../share/velvet-rope/data"})
        if (fs::is_regular_file(candidate / "levels.json")) return candidate;
    return VR_DATA_DIR;
}

int App::Start() {
    engine::Log::SetQuiet(!cl_.verbose);
    engine::Time::Reset();
    uint64_t seed = cl_.seed ? *cl_.seed
                             : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    engine::Random::InitState(seed);
    dataDir_ = FindDataDir();

    try {
        saveDir_ = cl_.saveDir.empty() ? std::filesystem::path{} : std::filesystem::path(cl_.saveDir);
        if (saveDir_.empty()) {
            const char* xdg = std::getenv("XDG_DATA_HOME");
            const char* home = std::getenv("HOME");
            saveDir_ = xdg && *xdg ? std::filesystem::path(xdg) / "velvet-rope"
                                   : std::filesystem::path(home ? home : ".") / ".local/share/velvet-rope";
        }
        engine::PlayerPrefs::SetBackend(std::make_unique<engine::SqlitePrefsBackend>(saveDir_));
    } catch (const engine::SaveStoreError& e) {
        std::cerr << "velvet-rope: " << e.what() << std::endl;
        return 2;
    }

    scene_ = std::make_unique<engine::Scene>();
    engine::Scene::SetActive(scene_.get());
    InstallSignalHandlers();
    started_ = true;
    return 0;
}

void App::Stop() {
    if (!started_) return;
    started_ = false;
    // Commit before anything goes: the player's last frame is saved however the run ends.
    engine::PlayerPrefs::Flush();
    scene_.reset();
    engine::PlayerPrefs::SetBackend(nullptr);
}

bool App::LimitReached() const {
    if (gStopRequested.load()) return true;
    if (cl_.frames && framesRun_ >= *cl_.frames) return true;
    if (cl_.seconds && engine::Time::time + 1e-9 >= *cl_.seconds) return true;
    return false;
}

void App::StepFrame() {
    engine::Time::BeginFrame(cl_.dt);
    scene_->Update();
    scene_->EndFrame();
    engine::PlayerPrefs::EndFrame();
    ++framesRun_;
}

double App::GameTime() const { return engine::Time::time; }

int App::Run() {
    if (int code = Start(); code != 0) return code;
    int exitCode = 0;
    if (!cl_.script.empty()) {
        std::ifstream file;
        std::istream* in = &std::cin;
        if (cl_.script != "-") {
            file.open(cl_.script);
            if (!file) {
                std::cerr << "velvet-rope: cannot read the script " << cl_.script << std::endl;
                Stop();
                return 2;
            }
            in = &file;
        }
        ScriptRunner runner(*this, *in, std::cout, cl_.script == "-" ? "stdin" : cl_.script);
        exitCode = runner.Run();
    } else {
        while (!LimitReached()) StepFrame();
    }
    if (exitCode == 0 && !cl_.screenshot.empty()) {
        if (std::string error = Screenshot(cl_.screenshot); !error.empty()) {
            std::cerr << "velvet-rope: " << error << std::endl;
            exitCode = 3;
        }
    }
    Stop();
    return exitCode;
}

std::string App::Click(const std::string& path) {
    return "click " + path + ": the UI is not built yet";
}

std::string App::Touch(const std::string&, float, float) { return "touch: the input layer is not built yet"; }

std::string App::Swipe(const std::string&) { return "swipe: the door input is not built yet"; }

std::string App::AnswerAd(const std::string&) { return "ad: the rewarded video layer is not built yet"; }

std::string App::Screenshot(const std::string& file) {
    return "screenshot " + file + ": the renderer is not built yet";
}

bool App::ConditionHolds(const nlohmann::json& command, std::string& error) {
    if (command.contains("screen")) {
        error = "the screen flow is not built yet";
        return false;
    }
    error = "unknown condition (expected \"screen\", \"ready\" or \"gameOver\")";
    return false;
}

nlohmann::json App::Dump() {
    nlohmann::json d;
    d["frame"] = engine::Time::frameCount;
    d["time"] = engine::Time::time;
    d["screen"] = "none";
    nlohmann::json saved = nlohmann::json::object();
    for (const auto& e : engine::PlayerPrefs::Entries())
        std::visit([&](const auto& v) { saved[e.key] = v; }, e.value);
    d["saved"] = saved;
    return d;
}
