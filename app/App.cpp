#include "app/App.h"

#include "app/AdServicesSetup.h"
#include "app/AppServices.h"
#include "app/ScriptLineReader.h"
#include "app/ScriptRunner.h"
#include "app/StateDump.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/backend/SdlAudioDevice.h"
#include "engine/input/Key.h"
#include "engine/input/Keyboard.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/TouchInput.h"
#include "engine/locale/Localization.h"
#include "engine/net/WebClient.h"
#include "engine/net/backend/CurlWebClient.h"
#include "engine/platform/AppEvents.h"
#include "engine/platform/DataError.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Log.h"
#include "engine/platform/UserDataFolder.h"
#include "engine/platform/UserDataFolderError.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SaveStoreError.h"
#include "engine/prefs/backend/SqlitePrefsBackend.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/door/CameraController.h"
#include "game/door/DoorSwipeDriver.h"
#include "game/ui/UIManager.h"
#include "game/save/SaveKeys.h"
#include "game/save/SaveManager.h"
#include "game/services/BuildConfig.h"
#include "game/services/DeviceLocation.h"
#include "game/services/GDPRWindow.h"
#include "game/services/Services.h"
#include "engine/scene/SceneManager.h"
#include "scenes/LogoSceneBuilder.h"
#include "app/HomeDump.h"
#include "scenes/HomeScreens.h"
#include "scenes/MainSceneBuilder.h"

#include <atomic>
#include <chrono>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {
std::atomic<bool> gStopRequested{false};

// Exit code of a run whose changes to the save store could not all be committed.
constexpr int kExitProgressLost = 4;

extern "C" void OnStopSignal(int) {
    gStopRequested.store(true);
}

void InstallSignalHandlers() {
    struct sigaction sa {};
    sa.sa_handler = OnStopSignal;
    sigemptyset(&sa.sa_mask);
    // No SA_RESTART: a read of the script pipe that is waiting returns at once, and the run ends.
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

App::~App() {
    Stop();
}

std::filesystem::path App::FindDataDir() const {
    namespace fs = std::filesystem;
    if (!cl_.dataDir.empty()) return cl_.dataDir;
    if (const char* env = std::getenv("VELVET_ROPE_DATA"); env && *env) return env;
    for (fs::path candidate : {ExecutableDir() / "data", ExecutableDir() / "../share/velvet-rope/data"})
        if (fs::is_regular_file(candidate / "levels.json")) return candidate;
    return VR_DATA_DIR;
}

int App::Start() {
    // First, so that a stop asked for during a slow start still ends the run cleanly.
    InstallSignalHandlers();
    engine::Log::SetQuiet(!cl_.verbose);
    engine::Time::Reset();
    startedAt_ = std::chrono::steady_clock::now();
    if (cl_.now) {
        // Headless runs age with their game time, so a script can step over midnight exactly; a player's
        // run ages with the wall clock.
        if (cl_.headless)
            engine::DateTime::SetClock(*cl_.now, [] { return engine::Time::time; });
        else
            engine::DateTime::SetClock(*cl_.now, [this] {
                return std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt_).count();
            });
    }
    UIManager::developerMode = cl_.dev;
    CameraController::developerKeys = cl_.dev;
    uint64_t seed = cl_.seed
                        ? *cl_.seed
                        : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    engine::Random::InitState(seed);
    dataDir_ = FindDataDir();

    try {
        saveDir_ = engine::UserDataFolder::Prepare(cl_.saveDir);
        engine::PlayerPrefs::SetBackend(std::make_unique<engine::SqlitePrefsBackend>(saveDir_));
    } catch (const engine::UserDataFolderError& e) {
        std::cerr << "velvet-rope: " << e.what() << std::endl;
        return 2;
    } catch (const engine::SaveStoreError& e) {
        std::cerr << "velvet-rope: " << e.what() << std::endl;
        return 2;
    }
    // The ad layer's services go in first: the scene's ad layer listens to them from its creation on.
    InstallAdServices(dataDir_, saveDir_, seed);
    try {
        // The player's own choice of language wins over the system's; the command line over both.
        std::string lang = cl_.lang;
        if (lang.empty()) lang = engine::PlayerPrefs::GetString(SaveKeys::language);
        engine::Localization::Start(dataDir_ / "locale", lang);
        MainSceneOptions options;
        options.dataDir = dataDir_;
        // A shift asked for on the command line starts at once; otherwise the game starts as a player's
        // does: the logo, the splash, the home screen.
        options.splash = !cl_.level && cl_.open.empty();
        std::vector<engine::SceneManager::Builder> build{
            [](engine::Scene& s) { BuildLogoScene(s); },
            [options](engine::Scene& s) { BuildMainScene(s, options); }};
        engine::SceneManager::SetBuildSettings(std::move(build));
        // A shift or a screen asked for on the command line skips the logo.
        engine::SceneManager::LoadScene(cl_.level || !cl_.open.empty() ? 1 : 0);
    } catch (const engine::DataError& e) {
        std::cerr << "velvet-rope: " << e.what() << std::endl;
        engine::SceneManager::Clear();
        engine::PlayerPrefs::SetBackend(nullptr);
        return 2;
    }
    presentation_ = std::make_unique<Presentation>(cl_);
    if (!presentation_->Open()) {
        std::cerr << "velvet-rope: cannot open a window (is there a display?); --headless runs without one"
                  << std::endl;
        engine::SceneManager::Clear();
        engine::PlayerPrefs::SetBackend(nullptr);
        return 2;
    }
    // Only a player's game talks to the network or opens a browser; headless runs stay repeatable and
    // offline, unless the environment points a web service at a server of its own (tests, QA behind a
    // proxy). The ad layer's services, installed before the scene, stay.
    Services services = MakeAppServices(saveDir_, cl_.location, presentation_->headless());
    if (presentation_->headless() && BuildConfig::EnvironmentNamesService())
        services.web = std::make_shared<engine::CurlWebClient>();
    services.ads = Services::Current().ads;
    services.ratingPrompt = Services::Current().ratingPrompt;
    Services::Install(std::move(services));
    if (!presentation_->headless()) audio_ = engine::SdlAudioDevice::Open(engine::AudioMixer::Default());
    // Without the splash the launch's consent steps are taken here, so saved refusals hold in QA runs too.
    if (cl_.level || !cl_.open.empty()) StartConsentWithoutSplash(scene());
    if (!cl_.open.empty()) HomeScreens::Open(scene(), cl_.open);
    if (cl_.level && !StartLevelShift(scene(), *cl_.level)) {
        std::cerr << "velvet-rope: there is no level " << *cl_.level << std::endl;
        engine::SceneManager::Clear();
        engine::PlayerPrefs::SetBackend(nullptr);
        Services::Install(Services::Null());
        return 2;
    }
    started_ = true;
    return 0;
}

bool App::Stop() {
    if (!started_) return true;
    started_ = false;
    // Commit before anything goes: the player's last frame is saved however the run ends.
    engine::PlayerPrefs::Flush();
    engine::SceneManager::Clear();
    // Once more for what the scene wrote as it went; a store that failed before is retried here.
    const bool saved = engine::PlayerPrefs::Flush();
    if (!saved)
        std::cerr << "velvet-rope: progress could not be saved: " << engine::PlayerPrefs::unsavedChanges()
                  << " changes to the save store are lost" << std::endl;
    engine::PlayerPrefs::SetBackend(nullptr);
    audio_.reset();
    presentation_.reset();
    // The event logs are closed and the network worker is joined here, before static objects go.
    Services::Install(Services::Null());
    engine::DateTime::SetClock({}, {});
    return saved;
}

bool App::LimitReached() const {
    if (gStopRequested.load() || quit_) return true;
    if (cl_.frames && framesRun_ >= *cl_.frames) return true;
    if (cl_.seconds && engine::Time::time + 1e-9 >= *cl_.seconds) return true;
    return false;
}

float App::NextFrameSeconds() {
    if (presentation_->headless()) return cl_.dt;
    auto now = std::chrono::steady_clock::now();
    float dt = lastFrame_ == std::chrono::steady_clock::time_point{}
                   ? 1.f / 60.f
                   : std::chrono::duration<float>(now - lastFrame_).count();
    lastFrame_ = now;
    return std::clamp(dt, 0.f, 0.1f);
}

void App::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    engine::AppEvents::RaiseFocus(!paused);
    engine::AppEvents::RaisePause(paused);
    // A player who switches away may never come back: everything so far is committed before we idle.
    if (paused) engine::PlayerPrefs::Flush();
    engine::AudioMixer::Default().SetMasterVolume(paused ? 0.f : 1.f);
}

engine::Scene& App::scene() const {
    return *engine::SceneManager::GetActiveScene();
}

void App::StepFrame() {
    if (dataError_) return;
    // Whatever command is running ends at its next frame; no frame runs after a stop was asked for.
    if (gStopRequested.load()) return;
    Presentation::Events events = presentation_->Poll();
    if (events.quit) quit_ = true;
    if (events.focusLost) SetPaused(true);
    if (events.focusGained) SetPaused(false);
    float dt = NextFrameSeconds();
    if (paused_) {
        // The picture stays; the game waits for the player to come back.
        presentation_->Present(scene());
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
        return;
    }
    engine::Time::BeginFrame(dt);
    scripted_.Pump();
    engine::Keyboard::main().Update();
    engine::TouchInput::main().Update(&scene());
    if (engine::Keyboard::main().GetKeyDown(engine::Key::F11)) presentation_->ToggleFullscreen();
    try {
        engine::SceneManager::Update();
    } catch (const engine::DataError& e) {
        // The main scene is built while the logo plays; a data file it cannot use still stops start-up
        // with one message.
        std::cerr << "velvet-rope: " << e.what() << std::endl;
        dataError_ = true;
        quit_ = true;
        return;
    }
    presentation_->Present(scene());
    engine::SceneManager::EndFrame();
    engine::PlayerPrefs::EndFrame();
    engine::WebClient::Current().Poll();
    Services::Current().location->Update();
    engine::AudioMixer::Default().Update(dt);
    ++framesRun_;
}

double App::GameTime() const {
    return engine::Time::time;
}

double App::FrameSeconds() const {
    return presentation_ && presentation_->headless() ? cl_.dt : 1.0 / 60.0;
}

bool App::StopRequested() const {
    return gStopRequested.load() || quit_;
}

int App::RunScript() {
    int fd = 0;
    if (cl_.script != "-") {
        fd = ::open(cl_.script.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st {};
        if (fd < 0 || ::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
            std::cerr << "velvet-rope: cannot read the script " << cl_.script
                      << (fd >= 0 ? ": it is a folder" : std::string(": ") + std::strerror(errno))
                      << std::endl;
            if (fd >= 0) ::close(fd);
            return 2;
        }
    }
    ScriptLineReader reader(fd, [this] { return StopRequested(); });
    ScriptRunner runner(*this, reader, std::cout, cl_.script == "-" ? "stdin" : cl_.script);
    int exitCode = runner.Run();
    if (fd != 0) ::close(fd);
    return exitCode;
}

int App::Run() {
    if (int code = Start(); code != 0) return code;
    int exitCode = cl_.script.empty() ? 0 : RunScript();
    // A headless script run ends with its script; a window stays until the player closes it.
    bool keepRunning = cl_.script.empty() || !presentation_->headless();
    while (exitCode == 0 && keepRunning && !LimitReached()) StepFrame();
    if (exitCode == 0 && !cl_.screenshot.empty()) {
        if (std::string error = Screenshot(cl_.screenshot); !error.empty()) {
            std::cerr << "velvet-rope: " << error << std::endl;
            exitCode = 3;
        }
    }
    if (presentation_) {
        if (std::string error = presentation_->WriteFrameStats(); !error.empty())
            std::cerr << "velvet-rope: " << error << std::endl;
    }
    if (!Stop() && exitCode == 0) exitCode = kExitProgressLost;
    return dataError_ ? 2 : exitCode;
}

std::string App::Click(const std::string& path) {
    engine::GameObject* o = scene().Find(path);
    if (!o) return "click " + path + ": no such object";
    if (!o->activeInHierarchy()) return "click " + path + ": the object is inactive";
    auto* button = o->GetComponent<engine::Button>();
    if (!button) return "click " + path + ": the object is not a button";
    if (!button->Click()) return "click " + path + ": the button is not interactable";
    return {};
}

std::string App::Touch(const std::string& phase, float x, float y) {
    engine::Vector2 p{x, y};
    if (phase == "down")
        scripted_.Down(p);
    else if (phase == "move")
        scripted_.Move(p);
    else
        scripted_.Up(p);
    // The finger event takes effect in the next frame, as a real one would.
    StepFrame();
    return {};
}

std::string App::Swipe(const std::string& dir) {
    auto direction = DoorSwipeDriver::ParseDirection(dir);
    if (!direction) return "swipe: \"dir\" must be \"left\" or \"right\"";
    if (!DoorSwipeDriver::instance) return "swipe: there is no door in this scene";
    std::string error = DoorSwipeDriver::instance->Run(*direction, [this] { StepFrame(); });
    return error.empty() ? std::string{} : "swipe: " + error;
}

std::string App::AnswerAd(const std::string& result) {
    std::string error = AnswerRewardedVideo(result);
    // The answer takes effect in the next frame, as the player's would.
    if (error.empty()) StepFrame();
    return error;
}

std::string App::Screenshot(const std::string& file) {
    return presentation_->Screenshot(scene(), file);
}

bool App::ConditionHolds(const nlohmann::json& command, std::string& error) {
    if (command.contains("screen")) {
        const auto& screen = command.at("screen");
        if (!screen.is_string()) {
            error = "\"screen\" must be a screen name such as \"home\"";
            return false;
        }
        return CurrentScreenName() == screen.get<std::string>();
    }
    for (const char* key : {"ready", "gameOver"}) {
        auto it = command.find(key);
        if (it == command.end()) continue;
        // 5 or "yes" is a mistake in the script, not a wish for true.
        if (!it->is_boolean()) {
            error = std::string("\"") + key + "\" must be true or false";
            return false;
        }
        bool now = std::string_view(key) == "ready" ? ShiftReady() : ShiftGameOver();
        return now == it->get<bool>();
    }
    error = "unknown condition (expected \"screen\", \"ready\" or \"gameOver\")";
    return false;
}

nlohmann::json App::Dump() {
    return BuildStateDump(scene());
}
