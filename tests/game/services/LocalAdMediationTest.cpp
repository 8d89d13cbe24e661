/*
 * Drives a simulated ad service through its start and through the loading, showing and closing of
 * a rewarded video, with time fed in through Tick. Each test builds its own service from a config
 * and a seed, and most compare the recorded callbacks with an expected list, so the order of
 * events matters as much as their presence. Loading needs an initialized service, showing needs a
 * ready video, and a show ends through CloseVideo or a scripted Answer.
 */
#include "game/services/LocalAdMediation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
const std::string kUnit = "0123456789abcdef";

// The arguments go into the simulation in another order than they arrive: start, fill, load,
// video. Config(1.f, 0.f, 5.f, 0.f) therefore means that loads fill and take no time, the video
// lasts 5 seconds and the service starts without a delay.
RemoteConfig Config(float fill = 1.f, float load = 1.f, float video = 5.f, float start = 0.5f) {
    RemoteConfig c;
    c.simulation = {start, fill, load, video};
    c.variables["rate_prompt"] = "4";
    return c;
}

/// Every callback of the service, in order, as one word each.
struct Recorder {
    std::vector<std::string> calls;
    std::vector<engine::Subscription> subs;
    // The lambdas hold the address of this recorder, so it must not be copied or moved once built.
    // The tests declare it after the service, so it is destroyed first.
    explicit Recorder(AdMediation& m) {
        auto note = [this](const char* what) {
            return [this, what](const std::string&) { calls.push_back(what); };
        };
        subs.push_back(m.started.Connect([this] { calls.push_back("started"); }));
        subs.push_back(m.onRewardedLoaded.Connect(note("loaded")));
        subs.push_back(m.onRewardedLoadFailed.Connect(note("loadFailed")));
        subs.push_back(m.onRewardedDisplayFailed.Connect(note("displayFailed")));
        subs.push_back(m.onRewardedDisplayed.Connect(note("displayed")));
        subs.push_back(m.onRewardedHidden.Connect(note("hidden")));
        subs.push_back(m.onRewardReceived.Connect(
            [this](const std::string&, const std::string&, int) { calls.push_back("reward"); }));
    }
};

// The small margin keeps a rounding error in t from adding a step. For 0.5 seconds at 0.125 this
// gives four ticks, at t = 0, 0.125, 0.25 and 0.375.
void Advance(AdMediation& m, float seconds, float dt = 0.125f) {
    for (float t = 0; t < seconds - 1e-4f; t += dt) m.Tick(dt);
}

using Calls = std::vector<std::string>;
} // namespace

TEST(LocalAdMediation, StartsLoadsAndPaysOnlyAtTheEndOfTheVideo) {
    LocalAdMediation m(Config(), 1);
    Recorder r(m);
    m.LoadRewardedAd(kUnit);
    EXPECT_TRUE(r.calls.empty()) << "nothing loads before the service has started";
    m.Initialize("key");
    EXPECT_FALSE(m.IsInitialized());
    Advance(m, 0.5f);
    EXPECT_TRUE(m.IsInitialized());
    // The load time of one second counts from this request: 0.875 seconds is one tick short, and
    // the next 0.125 completes it.
    m.LoadRewardedAd(kUnit);
    Advance(m, 0.875f);
    EXPECT_FALSE(m.IsRewardedAdReady(kUnit));
    Advance(m, 0.125f);
    EXPECT_TRUE(m.IsRewardedAdReady(kUnit));
    EXPECT_FALSE(m.IsRewardedAdReady("another unit"));

    m.ShowRewardedAd(kUnit);
    EXPECT_TRUE(m.IsShowingRewardedAd());
    EXPECT_FALSE(m.IsRewardedAdReady(kUnit)) << "a video plays once";
    // This runs 39 of the video's 40 ticks, so neither the reward nor the end may be reported yet.
    Advance(m, 4.875f);
    EXPECT_FLOAT_EQ(m.secondsLeft(), 0.125f);
    EXPECT_EQ(r.calls, (Calls{"started", "loaded", "displayed"}));
    Advance(m, 0.125f);
    EXPECT_TRUE(m.videoFinished());
    EXPECT_TRUE(m.IsShowingRewardedAd()) << "the player closes it";
    m.CloseVideo();
    // The reward comes before hidden, so a listener to hidden can already count on it.
    EXPECT_EQ(r.calls, (Calls{"started", "loaded", "displayed", "reward", "hidden"}));
    m.CloseVideo();
    EXPECT_EQ(r.calls.size(), 5u);
}

TEST(LocalAdMediation, ClosingEarlyOrFailingToDisplayPaysNothing) {
    LocalAdMediation m(Config(1.f, 0.f, 5.f, 0.f), 1);
    Recorder r(m);
    m.Initialize("key");
    m.LoadRewardedAd(kUnit);
    // With no start delay and no load time, one tick is enough for both started and loaded.
    m.Tick(0.1f);
    m.ShowRewardedAd(kUnit);
    // Only two of the five seconds have played, so the close reports hidden without a reward.
    Advance(m, 2.f);
    m.CloseVideo();
    EXPECT_EQ(r.calls, (Calls{"started", "loaded", "displayed", "hidden"}));

    r.calls.clear();
    m.ShowRewardedAd(kUnit);
    EXPECT_EQ(r.calls, Calls{"displayFailed"}) << "nothing is loaded";
}

TEST(LocalAdMediation, TheFillRateDecidesLoadsRepeatablyForASeed) {
    // Writes one digit for each of 200 loads, 1 for filled and 0 for empty, so that two runs
    // compare as plain strings.
    auto fills = [](std::uint64_t seed, float rate) {
        LocalAdMediation m(Config(rate, 0.f, 1.f, 0.f), seed);
        m.Initialize("key");
        std::string out;
        for (int i = 0; i < 200; ++i) {
            m.LoadRewardedAd(kUnit);
            m.Tick(0.01f);
            out += m.IsRewardedAdReady(kUnit) ? '1' : '0';
            // A ready video is used up here so that the next round starts with nothing loaded.
            // Otherwise one filled load could make the later rounds read 1 as well.
            if (m.IsRewardedAdReady(kUnit)) {
                m.ShowRewardedAd(kUnit);
                m.CloseVideo();
            }
        }
        return out;
    };
    EXPECT_EQ(fills(5, 0.5f), fills(5, 0.5f));
    EXPECT_NE(fills(5, 0.5f), fills(6, 0.5f));
    const std::string half = fills(5, 0.5f);
    const auto ones = std::count(half.begin(), half.end(), '1');
    // At a rate of one half about 100 loads fill, with a standard deviation near 7, so both limits
    // lie more than four deviations away.
    EXPECT_GT(ones, 70);
    EXPECT_LT(ones, 130);
    EXPECT_EQ(fills(5, 0.f), std::string(200, '0'));
    EXPECT_EQ(fills(5, 1.f), std::string(200, '1'));
}

TEST(LocalAdMediation, AScriptDecidesTheVideoOnScreenOrTheNext) {
    struct Case {
        LocalAdMediation::Outcome outcome;
        Calls onScreen; ///< answered while a video plays
        Calls next;     ///< answered before the request, then the video is shown and a frame runs
    };
    using O = LocalAdMediation::Outcome;
    const Case cases[] = {
        {O::watched, {"reward", "hidden"}, {"loaded", "displayed", "reward", "hidden"}},
        {O::closed, {"hidden"}, {"loaded", "displayed", "hidden"}},
        {O::fail_display, {"displayFailed"}, {"loaded", "displayFailed"}},
        {O::none, {"hidden"}, {"displayFailed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        {
            LocalAdMediation m(Config(1.f, 0.f, 5.f, 0.f), 1);
            m.Initialize("key");
            m.LoadRewardedAd(kUnit);
            m.Tick(0.1f);
            m.ShowRewardedAd(kUnit);
            // Connected after the show, so the list holds just what Answer causes and not the
            // earlier started, loaded and displayed.
            Recorder r(m);
            m.Answer(c.outcome);
            EXPECT_EQ(r.calls, c.onScreen);
            EXPECT_FALSE(m.IsShowingRewardedAd());
        }
        {
            // Nothing is loaded: the fill rate is 0, so only the answer can make a video ready.
            LocalAdMediation m(Config(0.f, 0.f, 5.f, 0.f), 1);
            m.Initialize("key");
            m.LoadRewardedAd(kUnit);
            m.Tick(0.1f);
            Recorder r(m);
            m.Answer(c.outcome);
            m.ShowRewardedAd(kUnit);
            // The answer came before the show, so one frame is allowed for it to take effect
            // before the calls are checked.
            m.Tick(0.1f);
            EXPECT_EQ(r.calls, c.next);
            EXPECT_FALSE(m.IsShowingRewardedAd());
        }
    }
}

TEST(LocalAdMediation, NoneKeepsEveryLoadEmptyUntilAnotherAnswer) {
    LocalAdMediation m(Config(1.f, 0.f, 5.f, 0.f), 1);
    m.Initialize("key");
    m.LoadRewardedAd(kUnit);
    m.Tick(0.1f);
    ASSERT_TRUE(m.IsRewardedAdReady(kUnit));
    m.Answer(LocalAdMediation::Outcome::none);
    EXPECT_FALSE(m.IsRewardedAdReady(kUnit));
    // The fill rate is 1, so these loads would fill by themselves; the standing answer overrides
    // it.
    for (int i = 0; i < 5; ++i) {
        m.LoadRewardedAd(kUnit);
        m.Tick(0.1f);
        EXPECT_FALSE(m.IsRewardedAdReady(kUnit));
    }
    m.Answer(LocalAdMediation::Outcome::watched);
    // The new answer makes a video ready at once, with no further request or tick.
    EXPECT_TRUE(m.IsRewardedAdReady(kUnit));
}

TEST(LocalAdMediation, ServesTheVariablesOnceLoaded) {
    LocalAdMediation m(Config(), 1);
    EXPECT_EQ(m.GetVariable("rate_prompt", "fallback"), "fallback");
    // Variables need neither Initialize nor a tick. Until this call the caller's fallback is
    // returned, even for a name that the config holds.
    m.LoadVariables();
    EXPECT_EQ(m.GetVariable("rate_prompt", ""), "4");
    EXPECT_EQ(m.GetVariable("unknown", ""), "");
    EXPECT_EQ(LocalAdMediation::ParseOutcome("fail_display"), LocalAdMediation::Outcome::fail_display);
    EXPECT_FALSE(LocalAdMediation::ParseOutcome("Watched"));
}
