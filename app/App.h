#pragma once

#include "app/CommandLine.h"
#include "app/Presentation.h"
#include "app/ScriptHost.h"
#include "engine/input/ScriptedInput.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class Scene;
class SdlAudioDevice;
} // namespace engine

/// The running game: picks the backends, builds the scene and runs the frame loop. Implements what an
/// automation script can ask of the game.
class App final : public ScriptHost {
public:
    explicit App(CommandLine commandLine);
    ~App() override;
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// Runs until the window closes, a signal arrives, the frame or time limit is reached or the script
    /// ends (headless). Returns the process exit code.
    int Run();

    // ScriptHost
    void StepFrame() override;
    double GameTime() const override;
    double FrameSeconds() const override;
    bool StopRequested() const override;
    std::string Click(const std::string& path) override;
    std::string Touch(const std::string& phase, float x, float y) override;
    std::string Swipe(const std::string& dir) override;
    std::string AnswerAd(const std::string& result) override;
    std::string Screenshot(const std::string& file) override;
    bool ConditionHolds(const nlohmann::json& command, std::string& error) override;
    nlohmann::json Dump() override;

private:
    /// 0 when the game is ready to run, else the exit code to stop with.
    int Start();
    /// Commits and closes everything; false when changes to the save store were lost.
    bool Stop();
    /// Carries out `--script`; the exit code of the run so far.
    int RunScript();
    bool LimitReached() const;
    /// Seconds the coming frame stands for: the fixed step when headless, the real time since the last
    /// frame (bounded, so a stall does not jump the game) in a window.
    float NextFrameSeconds();
    void SetPaused(bool paused);
    std::filesystem::path FindDataDir() const;
    /// The scene the player sees: the active one of the loaded scenes.
    engine::Scene& scene() const;

    CommandLine cl_;
    std::filesystem::path dataDir_;
    std::filesystem::path saveDir_;
    engine::ScriptedInput scripted_;
    std::unique_ptr<Presentation> presentation_;
    std::unique_ptr<engine::SdlAudioDevice> audio_;
    bool paused_ = false;
    bool quit_ = false;
    std::chrono::steady_clock::time_point lastFrame_{};
    long framesRun_ = 0;
    bool started_ = false;
    bool dataError_ = false;
    std::chrono::steady_clock::time_point startedAt_{};
    /// Until the screen flow opens the home screen after the first gender choice, the app does.
};
