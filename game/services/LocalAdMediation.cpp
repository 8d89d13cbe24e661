/*
 * Simulates an ad network by counting seconds down. Initialize arms the start countdown,
 * LoadRewardedAd the load countdown, and ShowRewardedAd puts a ready video on screen; Tick
 * advances all three and raises the events when they run out. load_ goes from idle through loading
 * to ready and returns to idle once the video is shown, while showing_ and finished_ follow the
 * video itself. Answer overrides this course, at once for a video on screen, otherwise through
 * pending_ and noFill_ for what comes next. Events are raised synchronously, after the state has
 * changed.
 */
#include "game/services/LocalAdMediation.h"

#include "engine/platform/Log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {
/// Frame times add up with rounding; a countdown this close to its end has ended.
constexpr float kEpsilon = 1e-4f;
} // namespace

LocalAdMediation::LocalAdMediation(RemoteConfig config, std::uint64_t seed)
    : config_(std::move(config)), rng_(seed) {}

void LocalAdMediation::Note(const std::string& line) const {
    if (verbose_) engine::Log::Info("Ads: " + line);
}

void LocalAdMediation::Initialize(const std::string&) {
    // The account key would identify the publisher to a real network; the simulation needs none and
    // keeps none.
    if (initializing_ || started_) return;
    initializing_ = true;
    startLeft_ = config_.simulation.startSeconds;
    // With a start time of 0 the event is raised before Initialize returns, so listeners have to
    // connect first.
    if (startLeft_ <= 0) Started();
}

// The flags change before the event, so a handler can already request a load; LoadRewardedAd
// ignores requests until started_ is set.
void LocalAdMediation::Started() {
    initializing_ = false;
    started_ = true;
    started.Invoke();
}

// One load at a time: a request before the start, during a load or with a video ready is dropped
// without an event. A new load may begin while a video is on screen, since showing one has put
// load_ back to idle.
void LocalAdMediation::LoadRewardedAd(const std::string& adUnitId) {
    if (!started_ || load_ != Load::idle) return;
    adUnit_ = adUnitId;
    load_ = Load::loading;
    loadLeft_ = config_.simulation.loadSeconds;
    ++loads_;
    Note("loading a rewarded video");
}

// The unit has to match the one last loaded, and a video loaded during another one counts as ready
// only after that one is hidden.
bool LocalAdMediation::IsRewardedAdReady(const std::string& adUnitId) const {
    return load_ == Load::ready && adUnitId == adUnit_ && !showing_;
}

void LocalAdMediation::ShowRewardedAd(const std::string& adUnitId) {
    if (showing_) return;
    // A scripted failure is used up here together with its ready video, so the next load starts
    // from idle. A plain "not ready" leaves load_ alone, and a load in progress goes on.
    if (!IsRewardedAdReady(adUnitId) || pending_ == Outcome::fail_display) {
        if (pending_ == Outcome::fail_display) {
            pending_.reset();
            load_ = Load::idle;
        }
        Note("the rewarded video failed to display");
        onRewardedDisplayFailed.Invoke(adUnitId);
        return;
    }
    load_ = Load::idle; // a video plays once
    showing_ = true;
    finished_ = false;
    elapsed_ = 0;
    ++shown_;
    Note("showing a rewarded video");
    onRewardedDisplayed.Invoke(adUnit_);
}

std::string LocalAdMediation::GetVariable(const std::string& name, const std::string& fallback) const {
    auto it = fetched_.find(name);
    return it == fetched_.end() ? fallback : it->second;
}

// elapsed_ keeps growing after the end until the video is closed, so the difference is held at 0.
float LocalAdMediation::secondsLeft() const {
    return std::max(0.f, config_.simulation.videoSeconds - elapsed_);
}

void LocalAdMediation::Tick(float seconds) {
    // Written as a negation so that NaN, which fails every comparison, becomes 0 just like a
    // negative step.
    if (!(seconds >= 0)) seconds = 0;
    if (initializing_) {
        startLeft_ -= seconds;
        if (startLeft_ <= kEpsilon) Started();
    }
    if (load_ == Load::loading) {
        loadLeft_ -= seconds;
        if (loadLeft_ <= kEpsilon) {
            // noFill_ is tested first, so a forced no fill draws no number from the generator.
            // Otherwise a draw from 0 up to 1 is compared with the rate: at 0.9 a draw of 0.42
            // gives a video and 0.95 gives none.
            bool fill = !noFill_ &&
                        std::uniform_real_distribution<float>(0.f, 1.f)(rng_) < config_.simulation.fillRate;
            if (fill) {
                load_ = Load::ready;
                ++fills_;
                Note("a rewarded video is ready");
                onRewardedLoaded.Invoke(adUnit_);
            } else {
                load_ = Load::idle;
                ++noFills_;
                Note("no rewarded video available");
                onRewardedLoadFailed.Invoke(adUnit_);
            }
        }
    }
    if (!showing_) return;
    if (pending_) {
        // A scripted outcome ends the video on the first tick after it was shown, whatever its
        // length. pending_ is emptied before Answer raises events, so an outcome that a handler
        // sets for the next video is not lost.
        Outcome outcome = *std::exchange(pending_, std::nullopt);
        Answer(outcome);
        return;
    }
    elapsed_ += seconds;
    // finished_ makes the reward come once per video. The video stays on screen until CloseVideo
    // or Answer hides it. With a length of 15, a sum of 14.99995 already counts as the end.
    if (!finished_ && elapsed_ + kEpsilon >= config_.simulation.videoSeconds) {
        finished_ = true;
        ++rewarded_;
        Note("the rewarded video was watched to the end");
        onRewardReceived.Invoke("reward", "1", 1);
    }
}

void LocalAdMediation::CloseVideo() {
    if (!showing_) return;
    Note(finished_ ? "the rewarded video was closed" : "the rewarded video was closed early");
    Hide();
}

void LocalAdMediation::Hide() {
    showing_ = false;
    onRewardedHidden.Invoke(adUnit_);
}

// While a video is showing the outcome ends it now; otherwise it is stored for the next one. A
// watched video raises the reward before the hide, and one that had already reached its end is
// only hidden, not rewarded twice.
void LocalAdMediation::Answer(Outcome outcome) {
    if (showing_) {
        switch (outcome) {
        case Outcome::watched:
            if (!finished_) {
                elapsed_ = config_.simulation.videoSeconds;
                finished_ = true;
                ++rewarded_;
                onRewardReceived.Invoke("reward", "1", 1);
            }
            Hide();
            return;
        case Outcome::closed:
            Hide();
            return;
        case Outcome::fail_display:
            // The player saw nothing worth a reward; a real network reports this instead of a hide.
            showing_ = false;
            onRewardedDisplayFailed.Invoke(adUnit_);
            return;
        case Outcome::none:
            noFill_ = true;
            Hide();
            return;
        }
    }
    if (outcome == Outcome::none) {
        noFill_ = true;
        pending_.reset();
        // Only a ready video is dropped here. A load still counting down runs to its end and then
        // finds nothing, because noFill_ is set.
        if (load_ == Load::ready) load_ = Load::idle;
        return;
    }
    noFill_ = false;
    pending_ = outcome;
    // Before the start the outcome is just remembered, and a video must still be loaded the usual
    // way. After it, a load in progress is cut short and becomes ready at once.
    if (started_ && load_ != Load::ready) {
        load_ = Load::ready;
        ++loads_;
        ++fills_;
        onRewardedLoaded.Invoke(adUnit_);
    }
}

// The match is exact, including case; other text gives an empty result.
std::optional<LocalAdMediation::Outcome> LocalAdMediation::ParseOutcome(const std::string& text) {
    if (text == "watched") return Outcome::watched;
    if (text == "closed") return Outcome::closed;
    if (text == "fail_display") return Outcome::fail_display;
    if (text == "none") return Outcome::none;
    return std::nullopt;
}

std::vector<std::string> LocalAdMediation::StatusLines() const {
    auto yesNo = [](bool b) { return std::string(b ? "yes" : "no"); };
    char buf[160];
    std::vector<std::string> lines;
    lines.push_back("started: " + yesNo(started_));
    lines.push_back("rewarded video: " + std::string(showing_                 ? "showing"
                                                     : load_ == Load::ready   ? "ready"
                                                     : load_ == Load::loading ? "loading"
                                                                              : "none"));
    std::snprintf(buf, sizeof buf, "fill rate %.0f%%, load %.1f s, video %.1f s",
                  static_cast<double>(config_.simulation.fillRate * 100.f),
                  static_cast<double>(config_.simulation.loadSeconds),
                  static_cast<double>(config_.simulation.videoSeconds));
    lines.emplace_back(buf);
    std::snprintf(buf, sizeof buf, "loads %d, filled %d, no fill %d, shown %d, rewarded %d", loads_, fills_,
                  noFills_, shown_, rewarded_);
    lines.emplace_back(buf);
    lines.push_back("forced no fill: " + yesNo(noFill_));
    if (!fetched_.empty()) lines.emplace_back("remote variables:");
    for (const auto& [name, value] : fetched_) lines.push_back("  " + name + " = " + value);
    return lines;
}
