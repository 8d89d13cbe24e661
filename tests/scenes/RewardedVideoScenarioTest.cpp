// Rewarded videos on the real scene: the local ad service, the ad layer and every reward.
#include "tests/scenes/SceneFixture.h"
#include "tests/support/QuickLocalAds.h"

#include "game/door/InputManager.h"
#include "game/progression/DailyQuest.h"
#include "game/save/SaveManager.h"
#include "game/services/AdManager.h"
#include "game/services/AnalyticsService.h"
#include "game/services/AttributionService.h"
#include "game/services/Services.h"
#include "game/services/AdMediation.h"
#include "game/services/Analytics.h"
#include "game/services/Attribution.h"
#include "game/services/Custom_Ads_AB_Test.h"
#include "game/services/LocalAdMediation.h"
#include "game/services/RatingPromptService.h"
#include "game/ui/UIManager.h"

#include "engine/anim/Animator.h"
#include "engine/platform/AppEvents.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Log.h"
#include "engine/render/Material.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// One id serves as the game's ad unit, as the key for asking the local service whether a video is
// ready, and as the text that must not show up on the test screen.
const std::string kUnit = "0123456789abcdef";

/// Analytics events as "name" or "name:param=value,...".
class EventLog final : public AnalyticsService {
public:
    // The lines go into a vector owned by the caller, so that vector has to outlive any use of the
    // service.
    explicit EventLog(std::vector<std::string>& out) : out_(out) {}
    void LogEvent(const std::string& name, const AnalyticsParams& params) override {
        std::string line = name;
        for (size_t i = 0; i < params.size(); ++i) {
            // The first parameter follows a colon and later ones a comma, so level 1 and
            // doubleCoins give "rv_start:level=1,placement name=doubleCoins".
            line += (i == 0 ? ":" : ",") + params[i].first + "=";
            // Strings are appended as they are and the other alternatives go through
            // std::to_string, so a floating-point value would be logged with six decimals.
            std::visit(
                [&](const auto& v) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                        line += v;
                    else
                        line += std::to_string(v);
                },
                params[i].second);
        }
        out_.push_back(line);
    }

private:
    std::vector<std::string>& out_;
};

/// Attribution events as "token:param=value:...".
class AttributionLog final : public AttributionService {
public:
    explicit AttributionLog(std::vector<std::string>& out) : out_(out) {}
    // The first argument is ignored and the line starts with the token. Values must be held as
    // strings: std::get throws std::bad_variant_access for another alternative, so a number has to
    // arrive as text, as in "ret0d1:d1_retained=1".
    void TrackEvent(const std::string&, const std::string& token, const AnalyticsParams& params) override {
        std::string line = token;
        for (const auto& [name, value] : params) line += ":" + name + "=" + std::get<std::string>(value);
        out_.push_back(line);
    }

private:
    std::vector<std::string>& out_;
};

using Lines = std::vector<std::string>;
using engine::GameObject;

} // namespace

// Runs the real scene against a local ad service whose answers the test chooses, while analytics
// and attribution calls end up as text lines in events_ and attributed_. The tests ask for videos
// through ads(), answer them through local_, and then compare the saved values, the hooks and the
// logged lines. Configuration is static, so it is set before the scene starts and reset after the
// scene is gone.
class RewardedVideos : public SceneFixture {
protected:
    void SetUp() override {
        // Static members keep their values between tests of one process, so both classes start
        // from their reset state before the presets below are written.
        AdManager::ResetStatics();
        Custom_Ads_AB_Test::ResetStatics();
        // The presets here differ from the served values (1 against "0", 1 against "abc"), which
        // lets a test tell whether a remote value has reached its target.
        DailyQuest::rv_dailyquest = 1;
        UIManager::fightSceneCounter = 1;
        LevelSelection::experiment_group = "a_040320";
        AdManager::rewardedAdUnitId = kUnit;
        AdManager::rewardedRequestToken = "rvreq1";
        AdManager::rewardedRewardToken = "rvrwd1";
        // The tokens stand in the order of the milestones: day 0, 1, 3, 7 and 14. The retention
        // test expects each one back with its own day.
        AdManager::retentionTokens = {"ret0d0", "ret0d1", "ret0d3", "ret0d7", "ret14d"};
        // The clock is frozen before the scene starts, because start-up stores the start day from
        // which retention is counted.
        engine::DateTime::SetNowOverride(engine::DateTime{2026, 3, 1, 20, 0, 0});
        // The base set-up has to run InstallServices, since local_ is null until then and is used
        // on the next line.
        SceneFixture::SetUp();
        local_->Initialize("key");
        Step(40); // the first video loads
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on one
        // loaded video.
        ASSERT_TRUE(local_->IsRewardedAdReady(kUnit));
    }

    void InstallServices() override {
        RemoteConfig config;
        // The virtual call is made during set-up, not in a constructor, so a derived fixture's
        // override decides what is served.
        config.variables = remoteVariables();
        auto local = testsupport::QuickLocalAds(std::move(config));
        // The raw pointer is taken before ownership moves into the services, after which `local`
        // is empty. It stays usable just as long as the installed services keep the object.
        local_ = local.get();
        Services services;
        services.ads = std::move(local);
        services.analytics = std::make_shared<EventLog>(events_);
        services.attribution = std::make_shared<AttributionLog>(attributed_);
        Services::Install(std::move(services));
    }

    // The scene is taken down first, while the clock and the statics it may still read are in
    // place.
    void TearDown() override {
        SceneFixture::TearDown();
        engine::DateTime::SetNowOverride(std::nullopt);
        AdManager::ResetStatics();
        // These hooks are static and outlive the scene, so a listener left on them would still be
        // there in the next test.
        AdManager::hooks.playNext.RemoveAllListeners();
        AdManager::OnBribeAccepted.RemoveAllListeners();
    }

    // The served values cover a number, a group name, a zero, and a text that is not a number.
    virtual std::map<std::string, std::string> remoteVariables() const {
        return {{"rate_prompt", "4"},
                {"experiment_group", "b_999"},
                {"rv_dailyquest", "0"},
                {"fightSceneCounter", "abc"}};
    }

    AdManager& ads() { return *refs().ads; }

    /// Asks for a video of `type`, lets it load first when needed, and answers it.
    void Request(AdManager::AdType type, LocalAdMediation::Outcome outcome) {
        // A video that has been used must be replaced by a newly loaded one, hence the wait of up
        // to 300 steps. A failed ASSERT here leaves just this helper; the calling test goes on.
        ASSERT_TRUE(StepUntil(300, [this] { return local_->IsRewardedAdReady(kUnit); }));
        ads().ShowRewardedAd(type);
        ASSERT_TRUE(local_->IsShowingRewardedAd());
        local_->Answer(outcome);
        Step(2);
    }

    // Searching backwards from position 0 can match at the start alone, so this is a prefix test.
    // "rv_" therefore gathers the video events in the order they were sent.
    Lines Named(const std::string& prefix) const {
        Lines out;
        for (const auto& e : events_)
            if (e.rfind(prefix, 0) == 0) out.push_back(e);
        return out;
    }

    LocalAdMediation* local_ = nullptr;
    Lines events_;
    Lines attributed_;
};

// Each type is requested three times: closed early, failed to display, and watched. The count of
// payments must stay at 0 through the first two and be exactly 1 after the third, so both a
// missing and a double reward are caught.
TEST_F(RewardedVideos, EveryTypePaysItsRewardOnceWhenWatchedAndNothingWhenClosedOrFailed) {
    using T = AdManager::AdType;
    int played = 0, bestOffer = 0, extraStar = 0, gifts = 0, randomGift = 0, dailyReward = 0, secondDaily = 0,
        bribes = 0, confirmationsHidden = 0;
    std::vector<std::pair<int, int>> decorations;
    // Declared after the counters, the subscriptions are destroyed before the variables that their
    // lambdas write to.
    std::vector<engine::Subscription> subs;
    subs.push_back(AdManager::hooks.playNext.Connect([&] { ++played; }));
    subs.push_back(AdManager::hooks.bestOfferAdFinished.Connect([&] { ++bestOffer; }));
    subs.push_back(AdManager::hooks.extraStar.Connect([&] { ++extraStar; }));
    subs.push_back(
        AdManager::hooks.activateRoomDeco.Connect([&](int g, int d) { decorations.emplace_back(g, d); }));
    // A hook called with the unexpected argument adds 100 instead of 1, so the later comparison of
    // counts fails. The gift hook below does the same for any number but 4.
    subs.push_back(
        AdManager::hooks.hideConfirmation.Connect([&](bool b) { confirmationsHidden += b ? 1 : 100; }));
    subs.push_back(AdManager::hooks.giveGift.Connect([&](int vip) { gifts += vip == 4 ? 1 : 100; }));
    subs.push_back(AdManager::hooks.randomGift.Connect([&] { ++randomGift; }));
    subs.push_back(AdManager::hooks.dailyQuestReward.Connect([&] { ++dailyReward; }));
    subs.push_back(AdManager::hooks.unlockSecondDaily.Connect([&] { ++secondDaily; }));
    subs.push_back(AdManager::OnBribeAccepted.Connect([&] { ++bribes; }));
    GameManager* gm = OpenLevel(1);
    ASSERT_TRUE(WaitForDoor());
    // Read before the loop, because the hint's expected swipe direction depends on the client who
    // is at the door now.
    const bool doorCorrect = DoorClient()->correct;

    struct Case {
        T type;
        // Runs once per case, before the closed request, so what it sets must still hold for the
        // failed and the watched request.
        std::function<void()> prepare;
        std::function<int()> paid; ///< how many times the reward has been paid so far
    };
    // A `paid` function that checks several effects returns -1 when they disagree, which fails
    // both the 0 and the 1 expected in the loop. The plain money check uses whole division: 300
    // coins give 1, a double payment of 600 gives 2, and anything below 300 gives 0.
    const Case cases[] = {
        {T::doubleCoins, [] { AdManager::coinPrize = 300; },
         [] { return SaveManager::LoadKey("Money") / 300; }},
        {T::bestjob, [] {}, [&] { return bestOffer; }},
        {T::bribe,
         [] {
             // The balance has to agree with the hook: one bribe paid means 500 coins and one
             // call, so 500 / 500 equals 1.
             SaveManager::SaveAndChangeMoney(0);
             AdManager::coinPrize = 500;
         },
         [&] { return SaveManager::LoadKey("Money") / 500 == bribes ? bribes : -1; }},
        {T::extraStar, [] {}, [&] { return extraStar; }},
        {T::unlockDeco, [this] { ads().decoToUnlock = 7; },
         [&] {
             // Before payment the decoration is not saved, the list is empty and no confirmation
             // was hidden, which gives 0. After it the three have moved together and give 1.
             return SaveManager::LoadRoomDeco(7) == !decorations.empty() &&
                            confirmationsHidden == int(decorations.size())
                        ? int(decorations.size())
                        : -1;
         }},
        {T::unlockVIP, [this] { ads().vipToUnlock = 4; }, [&] { return gifts; }},
        // The hint the player watched for shows, for the client at the door.
        {T::hint, [] { GameManager::hint = 5; },
         [&] {
             // A client who should be let in is hinted with a right swipe, the other with a left
             // one. The count must have become one less than rv_hint, and the animator must both
             // hold the flag and have reached the state.
             const char* swipe = doorCorrect ? "SwipeRight" : "SwipeLeft";
             return GameManager::hint == GameManager::rv_hint - 1 && ads().hintSystem->GetBool(swipe) &&
                            ads().hintSystem->GetCurrentAnimatorStateInfo(0).name == swipe
                        ? 1
                        : 0;
         }},
        {T::randomGift, [] {}, [&] { return randomGift; }},
        {T::getDailyQuest, [] {}, [&] { return dailyReward; }},
        {T::unlockNewDailyQuest, [] {}, [&] { return secondDaily; }},
        // Last: its reward leads on to the next shift, so the door client changes.
        {T::skipLevel, [] {}, [&] { return played; }},
    };
    for (const Case& c : cases) {
        // Adds the type's name to failure messages, since the cases share the same checks.
        SCOPED_TRACE(AdManager::Name(c.type));
        SaveManager::SaveAndChangeMoney(0);
        c.prepare();
        Request(c.type, LocalAdMediation::Outcome::closed);
        EXPECT_EQ(c.paid(), 0) << "closed early";
        // The placement still names the requested type after the video has been closed without a
        // reward.
        EXPECT_EQ(AdManager::placement, c.type);
        // Request cannot be used for this outcome, as it asserts that a video is on screen. The
        // answer is therefore given before the video is asked for.
        local_->Answer(LocalAdMediation::Outcome::fail_display);
        ads().ShowRewardedAd(c.type);
        Step(2);
        EXPECT_EQ(c.paid(), 0) << "failed to display";
        Request(c.type, LocalAdMediation::Outcome::watched);
        // The extra half second gives the hint animation and the move to the next shift time to
        // happen before the reward is counted.
        StepSeconds(0.5f);
        EXPECT_EQ(c.paid(), 1) << "watched";
    }
    // One entry over the three requests shows that the closed and the failed video unlocked
    // nothing; 7 is the decoToUnlock set in the case.
    EXPECT_EQ(decorations, (std::vector<std::pair<int, int>>{{2, 7}}));
    EXPECT_EQ(Named("RewardedDeco"), Lines{"RewardedDeco:VIPDeco=lamp"});
    EXPECT_EQ(SaveManager::LoadKey("LastLevelPlayed"), 1) << "the skipped level counts as played";
    // Clicks are counted whatever the outcome: 11 types with 3 requests each make 33. Watched
    // videos count once per type, which makes 11.
    EXPECT_EQ(SaveManager::LoadKey("RewardedClicked"), 33);
    EXPECT_EQ(SaveManager::LoadKey("RewardedWatched"), 11);
    EXPECT_EQ(Named("rv_complete").size(), 11u);
    // The best offer's reward opens the club, so later requests may come from the next level.
    const Lines clicks = Named("rv_click:level=");
    // Matching the end of the line leaves the level number open; the three hint clicks are the
    // closed, the failed and the watched request.
    EXPECT_EQ(std::count_if(clicks.begin(), clicks.end(),
                            [](const std::string& l) { return l.ends_with(",placement name=hint"); }),
              3);
    // doubleCoins is the first case, so its three requests come before any reward can change the
    // level.
    EXPECT_EQ(Named("rv_click:level=1,placement name=doubleCoins").size(), 3u)
        << "the level the request came from";
    (void)gm;
}

// Uses buttons made for the test in place of the scene's own. The money video hides both money
// controls and leaves the star control alone until the star video closes in its turn.
TEST_F(RewardedVideos, ClosingTheMoneyOrStarVideoHidesItsControlsWhetherPaidOrNot) {
    GameObject* money = scene().CreateObject("BtnDouble");
    GameObject* moneyBonus = scene().CreateObject("BtnDoubleBonus");
    GameObject* star = scene().CreateObject("BtnExtraStar");
    ads().buttonDoubleMoney = money->AddComponent<engine::Button>();
    ads().buttonDoubleMoneyBonus = moneyBonus->AddComponent<engine::Button>();
    ads().buttonExtraStars = star->AddComponent<engine::Button>();
    // Switches the control off by hand before the request; it must still be off after the video
    // has closed.
    ads().DisableButton(ads().buttonDoubleMoney);
    Request(AdManager::AdType::doubleCoins, LocalAdMediation::Outcome::closed);
    EXPECT_FALSE(money->activeSelf());
    EXPECT_FALSE(moneyBonus->activeSelf());
    EXPECT_TRUE(star->activeSelf());
    EXPECT_FALSE(ads().buttonDoubleMoney->interactable) << "the requesting control is switched off";
    EXPECT_EQ(SaveManager::LoadKey("Money"), 0);
    Request(AdManager::AdType::extraStar, LocalAdMediation::Outcome::closed);
    EXPECT_FALSE(star->activeSelf());
}

TEST_F(RewardedVideos, WithoutAVideoThePlayerIsToldSoAndTheClickIsStillCounted) {
    // Given before any request, this outcome leaves the service without a video to show, although
    // SetUp had one loaded.
    local_->Answer(LocalAdMediation::Outcome::none);
    int played = 0;
    auto sub = AdManager::hooks.playNext.Connect([&] { ++played; });
    ads().ShowRewardedAd(AdManager::AdType::skipLevel);
    auto dialog = RatingPromptService::Current().OpenDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->title, "We are sorry!");
    EXPECT_EQ(dialog->message, "No ads available");
    EXPECT_EQ(dialog->button, "OK");
    EXPECT_FALSE(local_->IsShowingRewardedAd());
    // doubleCoins is the value the reset statics start with; a request that cannot be served must
    // not replace it with skipLevel.
    EXPECT_EQ(AdManager::placement, AdManager::AdType::doubleCoins) << "left unchanged";
    EXPECT_EQ(SaveManager::LoadKey("RewardedClicked"), 1);
    EXPECT_EQ(attributed_.back(), "rvreq1:click_rewarded_1=1");
    // The service has the dialog open at once, but its objects are looked up in the scene after a
    // frame has passed.
    Step();
    GameObject* ok = scene().Find("DialogCanvas/Dialog/Card/BtnOK");
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(scene().Find("DialogCanvas/Dialog")->activeSelf());
    // The click closes the dialog in the service and on screen within the same frame, so no step
    // is needed before the checks.
    ASSERT_TRUE(ok->GetComponent<engine::Button>()->Click());
    EXPECT_FALSE(RatingPromptService::Current().OpenDialog());
    EXPECT_FALSE(scene().Find("DialogCanvas/Dialog")->activeSelf());
    EXPECT_EQ(played, 0);
}

// The two choices act separately. With ads disabled the request ends before the video, the dialog
// and the counting; with analytics declined the video plays and pays, but neither events nor
// counters are written.
TEST_F(RewardedVideos, DeclinedAdvertisingShowsNothingAndDeclinedAnalyticsCountsNothing) {
    AdManager::adsEnabled = false;
    ads().ShowRewardedAd(AdManager::AdType::hint);
    EXPECT_FALSE(local_->IsShowingRewardedAd());
    EXPECT_FALSE(RatingPromptService::Current().OpenDialog());
    EXPECT_TRUE(Named("rv_").empty());
    EXPECT_FALSE(SaveManager::HasKey("RewardedClicked"));

    AdManager::adsEnabled = true;
    // A stored 1 means that analytics was declined.
    engine::PlayerPrefs::SetInt("Analytics", 1);
    // Start-up has already logged the day 0 retention line, which would make the later emptiness
    // check fail.
    attributed_.clear();
    AdManager::coinPrize = 100;
    Request(AdManager::AdType::doubleCoins, LocalAdMediation::Outcome::watched);
    EXPECT_EQ(SaveManager::LoadKey("Money"), 100) << "the reward is paid all the same";
    EXPECT_TRUE(Named("rv_").empty());
    EXPECT_TRUE(attributed_.empty());
    EXPECT_FALSE(SaveManager::HasKey("RewardedClicked"));
    EXPECT_FALSE(SaveManager::HasKey("RewardedWatched"));
}

// Follows two videos through the on-screen objects instead of Request, so that the countdown
// itself is tested. The first is closed halfway and pays nothing; the second runs out and pays
// before it is closed.
TEST_F(RewardedVideos, TheVideoPlaysOnScreenAndItsCloseControlGivesUpTheRewardUntilTheEnd) {
    AdManager::coinPrize = 50;
    ads().ShowRewardedAd(AdManager::AdType::doubleCoins);
    GameObject* video = scene().Find("AdCanvas/Video");
    ASSERT_NE(video, nullptr);
    EXPECT_TRUE(video->activeSelf()) << "at once, in the frame of the click";
    EXPECT_EQ(Named("rv_start"), Lines{"rv_start:level=1,placement name=doubleCoins"});
    StepSeconds(1.f);
    // After one second the timer still reads 1, and 2.1 seconds are enough to finish. Both numbers
    // depend on the video length of the quick local service.
    EXPECT_EQ(scene().Find("AdCanvas/Video/Timer/Seconds")->GetComponent<engine::Text>()->text, "1");
    ASSERT_TRUE(scene().Find("AdCanvas/Video/BtnClose")->GetComponent<engine::Button>()->Click());
    EXPECT_FALSE(video->activeSelf());
    EXPECT_EQ(SaveManager::LoadKey("Money"), 0);

    ASSERT_TRUE(StepUntil(300, [this] { return local_->IsRewardedAdReady(kUnit); })) << "the next one loads";
    ads().ShowRewardedAd(AdManager::AdType::doubleCoins);
    StepSeconds(2.1f);
    EXPECT_EQ(SaveManager::LoadKey("Money"), 50) << "paid when the countdown ends";
    // The end of the countdown pays but does not close the video. Closing it afterwards must leave
    // the money at 50, not pay again.
    EXPECT_TRUE(video->activeSelf());
    ASSERT_TRUE(scene().Find("AdCanvas/Video/BtnClose")->GetComponent<engine::Button>()->Click());
    EXPECT_FALSE(video->activeSelf());
    EXPECT_EQ(SaveManager::LoadKey("Money"), 50);
    EXPECT_EQ(attributed_.back(), "rvrwd1:watch_rewarded_1=1");
}

TEST_F(RewardedVideos, ARewardOfNoKnownTypePaysNothingButIsStillReported) {
    std::vector<std::string> lines;
    // The sink writes to a local vector, so it has to be replaced before the test ends.
    engine::Log::SetSink([&](engine::Log::Level, std::string_view l) { lines.emplace_back(l); });
    // 42 lies outside the named types, and the reward handler is called directly because no
    // request could lead to this placement.
    AdManager::placement = static_cast<AdManager::AdType>(42);
    AdManager::coinPrize = 100;
    ads().OnRewardReceived();
    engine::Log::SetSink({});
    EXPECT_NE(std::find(lines.begin(), lines.end(), "There is no ad for this placement 42"), lines.end());
    EXPECT_EQ(SaveManager::LoadKey("Money"), 0);
    // The report and the watched counter do not depend on a reward having been found; the name
    // falls back to "unknown".
    EXPECT_EQ(Named("rv_complete"), Lines{"rv_complete:level=1,placement name=unknown"});
    EXPECT_EQ(SaveManager::LoadKey("RewardedWatched"), 1);
}

// Each call flips the overlays' own state instead of hiding them, so one that starts hidden
// becomes visible. The background alternates as well: green after the first call, blue after the
// second.
TEST_F(RewardedVideos, UIOffSwitchesTheOverlaysAndPaintsTheBackgroundForCleanScreenshots) {
    GameObject* a = scene().CreateObject("OverlayA");
    GameObject* b = scene().CreateObject("OverlayB");
    b->SetActive(false);
    ads().UI = {a, b};
    ads().material = engine::Material::Create("Background");
    ads().UIOff();
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    EXPECT_EQ(ads().material->GetColor("_TopColor"), (engine::Color{0.f, 1.f, 0.f, 1.f}));
    ads().UIOff();
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(ads().material->GetColor("_BottomColor"),
              (engine::Color{0.3568628f, 0.4196078f, 0.6784314f, 1.f}));
}

// The screen reads the state that SetUp left behind: a started service, a loaded video and the
// served variables.
TEST_F(RewardedVideos, TheTestScreenListsTheServicesState) {
    ads().ShowMediationDebugger();
    Step();
    GameObject* screen = scene().Find("AdCanvas/TestScreen");
    ASSERT_TRUE(screen && screen->activeSelf());
    const std::string lines =
        scene().Find("AdCanvas/TestScreen/Panel/Lines")->GetComponent<engine::Text>()->text;
    EXPECT_NE(lines.find("started: yes"), std::string::npos) << lines;
    EXPECT_NE(lines.find("rewarded video: ready"), std::string::npos) << lines;
    EXPECT_NE(lines.find("rate_prompt = 4"), std::string::npos) << lines;
    EXPECT_EQ(lines.find(kUnit), std::string::npos) << "no build configuration on screen";
    ASSERT_TRUE(scene().Find("AdCanvas/TestScreen/Panel/BtnClose")->GetComponent<engine::Button>()->Click());
    EXPECT_FALSE(screen->activeSelf());
}

// The three seconds run from a failure to the start of the next load, and the load time comes on
// top. If a load took 0.5 s, failures would fall at 0.5, 4.0 and 7.5 s; the checks at 0.6, 3.6,
// 4.2 and 7.8 s then see 1, 1, 2 and 3.
TEST_F(RewardedVideos, AFailedLoadIsRetriedEveryThreeSeconds) {
    int failures = 0;
    auto sub = local_->onRewardedLoadFailed.Connect([&](const std::string&) { ++failures; });
    // The answer stays in force for later loads too, so each retry fails like the first.
    local_->Answer(LocalAdMediation::Outcome::none);
    ads().LoadRewardedAd();
    StepSeconds(0.6f);
    EXPECT_EQ(failures, 1);
    StepSeconds(3.f);
    EXPECT_EQ(failures, 1) << "the retry is still loading";
    StepSeconds(0.6f);
    EXPECT_EQ(failures, 2);
    StepSeconds(3.6f);
    EXPECT_EQ(failures, 3);
}

// The scene has read the served variables by the end of SetUp, so this test just compares targets,
// cache, event and debug text.
TEST_F(RewardedVideos, TheRemoteVariablesReachTheirTargetsAndTheCache) {
    EXPECT_TRUE(Custom_Ads_AB_Test::GottenValues());
    EXPECT_EQ(RatingPromptService::Current().ratePrompt(), 4);
    EXPECT_EQ(DailyQuest::rv_dailyquest, 0);
    EXPECT_EQ(UIManager::fightSceneCounter, 0) << "a value that is not a number gives 0";
    EXPECT_EQ(LevelSelection::experiment_group, "a_040320") << "the served group is only cached";
    EXPECT_EQ(SaveManager::LoadKey("maxrate_prompt"), 4);
    EXPECT_EQ(SaveManager::LoadKey("maxfightSceneCounter"), 0);
    EXPECT_EQ(SaveManager::LoadStringKey("maxexperiment_group"), "b_999");
    EXPECT_EQ(Named("experiment_group"), Lines{"experiment_group:group_value=b_999"});
    EXPECT_EQ(SaveManager::LoadKey("LevelChunk"), 1);
    // The text lists the variables in the order they were read and shows converted values, which
    // is why "abc" appears as 0.
    EXPECT_EQ(Custom_Ads_AB_Test::instance->debugLogString,
              "\nfromServer :  rate_prompt : 4\nfromServer :  experiment_group : b_999"
              "\nfromServer :  rv_dailyquest : 0\nfromServer :  fightSceneCounter : 0");

    // Applying the values a second time must not send the group again.
    Custom_Ads_AB_Test::instance->ApplyValues();
    EXPECT_EQ(Named("experiment_group").size(), 1u) << "reported once per install";
}

// Starts the same scene with cached values from before and almost nothing served, to test the
// order of fallback.
class RemoteVariablesFromCache : public RewardedVideos {
protected:
    std::map<std::string, std::string> remoteVariables() const override { return {{"rv_dailyquest", ""}}; }
    // This step is overridden because it comes early enough: the cache must be filled before the
    // scene reads the variables.
    void InstallTexts() override {
        // The cache of an earlier run, in place before the scene starts.
        engine::PlayerPrefs::SetInt("maxrv_dailyquest", 0);
        engine::PlayerPrefs::SetString("maxexperiment_group", "c_7");
        engine::PlayerPrefs::SetInt("Analytics", 1);
    }
};

// The cached 0 replaces the preset 1 for rv_dailyquest, and the cached group replaces the preset
// group. fightSceneCounter is in neither place, so it keeps its preset 1 and no cache entry is
// made for it.
TEST_F(RemoteVariablesFromCache, AServiceWithoutAValueFallsBackToTheCacheThenToTheTarget) {
    EXPECT_EQ(DailyQuest::rv_dailyquest, 0);
    EXPECT_EQ(LevelSelection::experiment_group, "c_7");
    EXPECT_EQ(UIManager::fightSceneCounter, 1);
    EXPECT_EQ(RatingPromptService::Current().ratePrompt(), 3);
    EXPECT_FALSE(SaveManager::HasKey("maxfightSceneCounter"));
    EXPECT_EQ(Named("experiment_group"), Lines{"experiment_group:group_value=c_7"})
        << "sent even with analytics declined";
    EXPECT_NE(Custom_Ads_AB_Test::instance->debugLogString.find("fromCache :  rv_dailyquest : 0"),
              std::string::npos);
}

// Moves the frozen clock forward and counts whole days of 86400 s since the stored start. The
// cases share their saved state and run in rising order, so a milestone reached in one is silent
// in the next.
TEST_F(RewardedVideos, RetentionMilestonesAreReportedOnceOnTheirDay) {
    const engine::DateTime start{2026, 3, 1, 20, 0, 0};
    EXPECT_EQ(attributed_, Lines{"ret0d0:d0_retained=1"}) << "the resume that follows start-up";
    EXPECT_EQ(SaveManager::LoadStringKey("StartDay"), "2026-03-01T20:00:00");
    struct Case {
        long long secondsLater;
        std::string reported; ///< "" for nothing
    };
    // 86399 s is still day 0, which start-up has reported. 90000 s is still day 1, and 7 * 86400 +
    // 86399 s is still day 7. Days 2, 5 and 15 are no milestones.
    const Case cases[] = {
        {86399, ""},
        {86400, "ret0d1:d1_retained=1"},
        {86400 + 3600, ""}, // reported once
        {2 * 86400, ""},
        {3 * 86400 + 5, "ret0d3:d3_retained=3"},
        {5 * 86400, ""},
        {7 * 86400 + 86399, "ret0d7:d7_retained=7"},
        {14 * 86400, "ret14d:d14_retained=14"},
        {15 * 86400, ""},
    };
    for (const Case& c : cases) {
        attributed_.clear();
        engine::DateTime::SetNowOverride(start.AddSeconds(c.secondsLater));
        // The check runs on the way back from a pause, so each case goes through a full pause and
        // resume.
        engine::AppEvents::RaisePause(true);
        EXPECT_TRUE(attributed_.empty()) << "a pause reports nothing";
        engine::AppEvents::RaisePause(false);
        EXPECT_EQ(attributed_, c.reported.empty() ? Lines{} : Lines{c.reported}) << c.secondsLater;
    }
    EXPECT_EQ(SaveManager::LoadStringKey("d7_retained"), "7");
    EXPECT_FALSE(SaveManager::HasKey("d2_retained"));
}

TEST_F(RewardedVideos, AStartDayThatDoesNotReadBackStartsTheCountAgainAndDeclinedAnalyticsSendsNothing) {
    engine::PlayerPrefs::SetInt("Analytics", 1);
    // This text cannot be read as a date, so the next report stores the frozen present as a new
    // start day.
    engine::PlayerPrefs::SetString("StartDay", "yesterday-ish");
    attributed_.clear();
    AdManager::ReportRetention();
    EXPECT_EQ(SaveManager::LoadStringKey("StartDay"), "2026-03-01T20:00:00");
    // 25 hours after the new start, or 90000 s, make one whole day, so the day 1 milestone is due.
    engine::DateTime::SetNowOverride(engine::DateTime{2026, 3, 2, 21, 0, 0});
    AdManager::ReportRetention();
    EXPECT_EQ(SaveManager::LoadStringKey("d1_retained"), "1") << "the milestone is kept";
    EXPECT_TRUE(attributed_.empty());
}

// The x-ray level replaces other levels in their slots and the list keeps its length.
TEST_F(RewardedVideos, TheXRayNightTakesEveryThirdSlot) {
    LevelSelection* ls = refs().levelSelection;
    Level* xray = refs().levels.back();
    ls->xRayLevel = xray;
    // Start-up has already handled the variables, so a second component is added to go through its
    // start again, now with xRayLevel set.
    scene().CreateObject("Second reader")->AddComponent<Custom_Ads_AB_Test>();
    Step();
    ASSERT_EQ(ls->levelChunkA.size(), refs().levels.size());
    for (size_t i = 0; i < ls->levelChunkA.size(); ++i) {
        // The last level was borrowed as the x-ray level, so the final slot holds it in any case.
        // With 7 levels the slots would be 2, 5 and 6.
        EXPECT_EQ(ls->levelChunkA[i] == xray, i % 3 == 2 || i + 1 == ls->levelChunkA.size()) << i;
        EXPECT_EQ(ls->levelChunkB[i], ls->levelChunkA[i]) << i;
    }
}

// Needs no scene. With the setting at 2, the first event asks nothing and the second opens the
// dialog; once the player has answered, a third event is still counted but does not ask again.
TEST(LocalRatingPrompt, AsksOnceWhenTheSignificantEventsReachTheSettingAndAnswersLikeADialog) {
    RatingPromptService::Install(nullptr);
    RatingPromptService& r = RatingPromptService::Current();
    r.SetRatePrompt(2);
    r.LogSignificantEvent();
    EXPECT_FALSE(r.OpenDialog());
    r.LogSignificantEvent();
    ASSERT_TRUE(r.OpenDialog());
    EXPECT_TRUE(r.OpenDialog()->asksForRating);
    r.PressButton();
    EXPECT_TRUE(r.HasRatedAnyVersion());
    r.LogSignificantEvent();
    EXPECT_FALSE(r.OpenDialog());
    EXPECT_EQ(RatingPrompt::SignificantEventCount(), 3);

    // An ordinary dialog goes through the same open and press steps as the rating question.
    r.ShowDialog("T", "M", "B");
    r.PressButton();
    EXPECT_FALSE(r.OpenDialog());
    r.SetRatePrompt(0);
    // From here the service is fetched through Current(), because r was taken before this new
    // installation.
    RatingPromptService::Install(nullptr);
    RatingPromptService::Current().SetRatePrompt(0);
    for (int i = 0; i < 10; ++i) RatingPromptService::Current().LogSignificantEvent();
    EXPECT_FALSE(RatingPromptService::Current().OpenDialog()) << "0 never asks";
    RatingPromptService::Install(nullptr);
}
