#pragma once

#include "game/services/AdMediation.h"
#include "game/services/RemoteConfig.h"

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

/// The ad-mediation service of the desktop build: a simulation that behaves like a real network. It starts
/// a moment after `Initialize`, answers a load after the configured time with a video or no fill (drawn
/// from its own generator, so a seeded run is repeatable and the game's own draws are untouched), and
/// plays a rewarded video that the game draws full-screen (`RewardedVideoOverlay`): the reward is received
/// only when the countdown reaches its end, and the video is hidden when the player closes it.
class LocalAdMediation final : public AdMediation {
public:
    /// How a script decides a video: watched to the end, closed early, failing to display, or no fill.
    enum class Outcome { watched, closed, fail_display, none };

    LocalAdMediation(RemoteConfig config, std::uint64_t seed);

    void Initialize(const std::string& accountKey) override;
    bool IsInitialized() const override { return started_; }
    void SetVerboseLogging(bool on) override { verbose_ = on; }
    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowRewardedAd(const std::string& adUnitId) override;
    bool IsShowingRewardedAd() const override { return showing_; }
    void ShowMediationDebugger() override { debuggerOpen_ = true; }
    void LoadVariables() override { fetched_ = config_.variables; }
    std::string GetVariable(const std::string& name, const std::string& fallback) const override;
    void Tick(float seconds) override;

    /// Decides the video on screen, or else the next one (see the automation command "ad"): `none` drops
    /// the ready video and makes loads find nothing until another outcome is given; the others make a video
    /// ready at once (when the service has started) and end the next video shown that way.
    void Answer(Outcome outcome);
    /// "watched", "closed", "fail_display" or "none".
    static std::optional<Outcome> ParseOutcome(const std::string& text);

    /// The close control of the video: before the end it gives up the reward.
    void CloseVideo();
    bool videoFinished() const { return finished_; }
    float videoSeconds() const { return config_.simulation.videoSeconds; }
    float videoElapsed() const { return elapsed_; }
    float secondsLeft() const;

    bool debuggerOpen() const { return debuggerOpen_; }
    void CloseDebugger() { debuggerOpen_ = false; }
    /// The test screen's lines: state, settings and counts (no build configuration).
    std::vector<std::string> StatusLines() const;

private:
    enum class Load { idle, loading, ready };

    void Started();
    void Hide();
    void Note(const std::string& line) const;

    RemoteConfig config_;
    std::mt19937_64 rng_;
    std::map<std::string, std::string> fetched_;
    std::string adUnit_; ///< the unit of the last load; never logged
    bool initializing_ = false, started_ = false, verbose_ = false;
    float startLeft_ = 0;
    Load load_ = Load::idle;
    float loadLeft_ = 0;
    bool showing_ = false, finished_ = false;
    float elapsed_ = 0;
    std::optional<Outcome> pending_;
    bool noFill_ = false;
    bool debuggerOpen_ = false;
    int loads_ = 0, fills_ = 0, noFills_ = 0, shown_ = 0, rewarded_ = 0;
};
