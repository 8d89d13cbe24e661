#pragma once

#include "engine/signal/Signal.h"

#include <functional>
#include <memory>
#include <string>

/// The ad-mediation service as the game sees it: started once with the publisher's account key, it loads
/// and shows rewarded videos for an ad unit and serves the remote variables. Every callback is raised on
/// the main thread, from inside `Tick` or a call the game makes. The desktop build runs a local
/// simulation; a phone build puts an adapter of the real SDK behind the same interface.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    /// Starts the service; `started` is raised once it is up. Later calls do nothing.
    virtual void Initialize(const std::string& accountKey) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetVerboseLogging(bool on) = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;
    /// Whether a rewarded video is on screen now.
    virtual bool IsShowingRewardedAd() const = 0;

    /// Opens the service's own test screen.
    virtual void ShowMediationDebugger() = 0;

    /// Fetches the remote variables; `GetVariable` answers from what was fetched.
    virtual void LoadVariables() = 0;
    /// The variable's text, or `fallback` when the service has no value ("" for no value).
    virtual std::string GetVariable(const std::string& name, const std::string& fallback) const = 0;

    /// Advances the service by `seconds` of real time (loads, the video's countdown).
    virtual void Tick(float seconds) = 0;

    /// Runs `listener` when the service has started: at once when it already has, else from the one-shot
    /// `started` signal for as long as the returned subscription is kept.
    engine::Subscription WhenStarted(std::function<void()> listener) {
        if (IsInitialized()) {
            listener();
            return {};
        }
        return started.Connect(std::move(listener));
    }

    /// Raised once, when the service has started.
    engine::Signal<> started;
    // The rewarded callbacks, each with the ad unit id.
    engine::Signal<const std::string&> onRewardedLoaded;
    engine::Signal<const std::string&> onRewardedLoadFailed;
    engine::Signal<const std::string&> onRewardedDisplayFailed;
    engine::Signal<const std::string&> onRewardedDisplayed;
    engine::Signal<const std::string&> onRewardedClicked;
    engine::Signal<const std::string&> onRewardedHidden;
    /// The reward's label and amount (the game pays by placement and ignores both).
    engine::Signal<const std::string&, const std::string&, int> onRewardReceived;

    /// The `ads` slot of the installed `Services`; a null service (never starts, never fills) while the
    /// slot is empty.
    static AdMediation& Current();
    /// Puts `service` into the installed set's `ads` slot (null empties it) and returns the previous one.
    static std::shared_ptr<AdMediation> Install(std::shared_ptr<AdMediation> service);
};

/// The service of a build without ads: it never starts, has no video and no variable.
class NullAdMediation final : public AdMediation {
public:
    void Initialize(const std::string&) override {}
    bool IsInitialized() const override { return false; }
    void SetVerboseLogging(bool) override {}
    void LoadRewardedAd(const std::string&) override {}
    bool IsRewardedAdReady(const std::string&) const override { return false; }
    void ShowRewardedAd(const std::string&) override {}
    bool IsShowingRewardedAd() const override { return false; }
    void ShowMediationDebugger() override {}
    void LoadVariables() override {}
    std::string GetVariable(const std::string&, const std::string& fallback) const override {
        return fallback;
    }
    void Tick(float) override {}
};
