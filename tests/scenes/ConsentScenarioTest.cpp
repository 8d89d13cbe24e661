/*
 * Plays the consent question on the real main scene, from launch to saved answer, with the
 * country's verdict supplied by the test. Presses on the scene's buttons and toggles move the
 * window between pages, and the results are read from the saved values, the two switch signals,
 * the ad and attribution services and the log. The saved switches run opposite to the toggles: 0
 * means allowed and 1 refused, while a toggle that is on, or a signal carrying true, means
 * allowed. A saved consent of 1 means the question has been answered.
 */
#include "tests/scenes/SceneFixture.h"

#include "app/StateDump.h"
#include "game/services/AdManager.h"
#include "game/services/ConsentQuestion.h"
#include "game/services/ConsentSwitches.h"
#include "game/services/AttributionService.h"
#include "game/services/GDPRWindow.h"
#include "game/services/Services.h"
#include "game/ui/SplashScreen.h"
#include "game/widgets/ToggleControl.h"

#include "engine/platform/Log.h"
#include "engine/signal/Subscription.h"

#include <string>
#include <vector>

using engine::PlayerPrefs;
using Verdict = ConsentQuestion::Verdict;

namespace {

/// The real main scene with the country's verdict in the test's hands, and a record of what the answers
/// told the attribution service and the ad layer.
class ConsentScenario : public SceneFixture {
protected:
    // The verdict source, the listeners and the log sink go in before the scene is set up, so that
    // whatever it asks, signals or logs while starting is caught. The window can be looked up only
    // after that. The source reads the verdict field at each call, so a test may change it midway.
    void SetUp() override {
        previousSource_ = ConsentQuestion::SetSource([this] { return verdict; });
        analyticsSub_ = ConsentSwitches::analytics.Connect([this](bool on) { analytics.push_back(on); });
        adsSub_ = ConsentSwitches::advertising.Connect([this](bool on) { ads.push_back(on); });
        previousLog_ = engine::Log::SetSink(
            [this](engine::Log::Level, std::string_view line) { log.emplace_back(line); });
        SceneFixture::SetUp();
        window = GDPRWindow::Instance();
        ASSERT_NE(window, nullptr);
    }
    // The scene goes first, while the sink and source it may still use are in place. Both capture
    // this fixture, so they must be replaced before it is destroyed.
    void TearDown() override {
        SceneFixture::TearDown();
        engine::Log::SetSink(previousLog_);
        ConsentQuestion::SetSource(previousSource_);
    }

    /// The launch's consent steps, as the splash's end takes them, and `frames` frames after them.
    void Launch(int frames = 1) {
        SplashScreen::StartConsent(window);
        Step(frames);
    }
    /// Saved values as an earlier run left them, before the launch.
    static void Saved(int analyticsValue, int advertisingValue, int consent) {
        PlayerPrefs::SetInt("Analytics", analyticsValue);
        PlayerPrefs::SetInt("Advertising", advertisingValue);
        PlayerPrefs::SetInt("GDPRConsent", consent);
    }
    /// Presses a consent control by its scene path, as a script's click does, and lets the pages move.
    void Click(const std::string& path) {
        engine::GameObject* o = scene().Find("MainCanvas/Consent/" + path);
        ASSERT_NE(o, nullptr) << path;
        ASSERT_TRUE(o->activeInHierarchy()) << path << " is not on screen";
        ASSERT_TRUE(o->GetComponent<engine::Button>()->Click()) << path;
        // A page stays active until its hide animation is over. Half a second lets it finish, so
        // that Shown can be checked straight after a click.
        StepSeconds(0.5f);
    }
    std::string Page() const { return window->OpenPage(); }
    // Reads the object's own flag and not its parents', unlike the on-screen check in Click.
    bool Shown(const std::string& path) { return scene().Find("MainCanvas/Consent/" + path)->activeSelf(); }
    static int SavedInt(const char* key) { return PlayerPrefs::GetInt(key); }

    // A test that leaves this alone runs as in a country where consent must be asked.
    Verdict verdict = Verdict::ask;
    GDPRWindow* window = nullptr;
    std::vector<bool> analytics, ads;
    std::vector<std::string> log;

private:
    ConsentQuestion::Source previousSource_;
    engine::Subscription analyticsSub_, adsSub_;
    engine::Log::Sink previousLog_;
};

TEST_F(ConsentScenario, AFirstRunInAConsentCountryIsHeldUntilTheQuestionIsAnswered) {
    Launch();
    EXPECT_EQ(Page(), "stayFree");
    EXPECT_TRUE(Shown("Background"));
    Click("StayFree/BtnMore");
    EXPECT_EQ(Page(), "dataUse");
    EXPECT_FALSE(Shown("StayFree")) << "a page goes once its hide animation is over";
    Click("DataUse/BtnNext");
    ASSERT_EQ(Page(), "privacy");

    // Declining advertising is warned about; the question stays open.
    Click("Privacy/Advertising/Toggle");
    // The toggle saves and signals at once, before Confirm is pressed. Turning it off saves 1 and
    // signals false.
    EXPECT_EQ(SavedInt("Advertising"), 1);
    EXPECT_EQ(ads, std::vector<bool>{false});
    EXPECT_FALSE(AdManager::adsEnabled) << "the ad layer hears the refusal";
    EXPECT_TRUE(Shown("LimitData"));
    Click("Privacy/BtnConfirm");
    EXPECT_EQ(Page(), "warning");
    EXPECT_NE(SavedInt("GDPRConsent"), 1);
    Click("Warning/BtnBack");
    EXPECT_EQ(Page(), "privacy");

    // Allowing advertising and declining analytics closes the question.
    Click("Privacy/Advertising/Toggle");
    // The limited-data note shows while at least one of the two is refused. It goes here with both
    // allowed and comes back when analytics is declined.
    EXPECT_FALSE(Shown("LimitData"));
    Click("Privacy/Analytics/Toggle");
    // One entry means the launch itself signalled nothing about analytics: with no saved refusal
    // there is nothing to pass on.
    EXPECT_EQ(analytics, std::vector<bool>{false});
    EXPECT_FALSE(Services::Current().attribution->enabled()) << "the attribution service is switched off";
    EXPECT_TRUE(Shown("LimitData"));
    Click("Privacy/BtnConfirm");
    // On this page refused analytics alone does not lead to the warning, only refused advertising
    // does. The page opened from the menu warns about either.
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(SavedInt("GDPRConsent"), 1);
    EXPECT_EQ(SavedInt("Analytics"), 1);
    EXPECT_EQ(SavedInt("Advertising"), 0);
    // One entry for each press of the advertising toggle. Neither Confirm nor the warning adds
    // another.
    EXPECT_EQ(ads, (std::vector<bool>{false, true}));
    EXPECT_TRUE(AdManager::adsEnabled);
    EXPECT_FALSE(Shown("Background"));
    for (const char* page : {"StayFree", "DataUse", "Privacy", "Warning", "PrivacyFromMenu"})
        EXPECT_FALSE(Shown(page)) << page;
    // The menu's page shows the same answers when it is opened later.
    EXPECT_FALSE(window->toggleAnalyticsMain->isOn);
    EXPECT_TRUE(window->toggleAdvertisingMain->isOn);
}

TEST_F(ConsentScenario, APlayerWhoDeclinedIsAskedAgainAndAcceptingAllowsBoth) {
    // Both refused, and the question marked as answered.
    Saved(1, 1, 1);
    Launch();
    EXPECT_EQ(Page(), "stayFree") << "the launch clears the old answer of a player who declined";
    EXPECT_FALSE(window->toggleAnalytics->isOn);
    EXPECT_FALSE(window->toggleAdvertising->isOn);
    EXPECT_TRUE(Shown("LimitData"));
    EXPECT_EQ(analytics, std::vector<bool>{false});
    EXPECT_EQ(ads, std::vector<bool>{false});

    Click("StayFree/BtnAccept");
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(SavedInt("Analytics"), 0);
    EXPECT_EQ(SavedInt("Advertising"), 0);
    EXPECT_EQ(SavedInt("GDPRConsent"), 1);
    // Only the last entry counts here, as the launch has already put a false in both lists.
    EXPECT_EQ(analytics.back(), true);
    EXPECT_EQ(ads.back(), true);
    EXPECT_FALSE(Shown("LimitData"));
    for (ToggleControl* t : {window->toggleAnalytics, window->toggleAdvertising, window->toggleAnalyticsMain,
                             window->toggleAdvertisingMain})
        EXPECT_TRUE(t->isOn);
}

TEST_F(ConsentScenario, TheMenusPageClosesOnlyWithBothAllowedOrPastTheWarning) {
    // Outside a consent country the launch opens no page, so the menu's page is the only one in
    // play.
    verdict = Verdict::dontAsk;
    Launch();
    EXPECT_EQ(Page(), "");
    window->Privacy(true, true); // the settings' privacy button
    StepSeconds(0.5f);
    ASSERT_EQ(Page(), "privacyFromMenu");
    EXPECT_TRUE(Shown("Background"));

    Click("PrivacyFromMenu/Analytics/Toggle");
    EXPECT_EQ(SavedInt("Analytics"), 1);
    EXPECT_FALSE(window->toggleAnalytics->isOn) << "the first question's switch follows";
    Click("PrivacyFromMenu/BtnSave");
    EXPECT_EQ(Page(), "warning");
    Click("Warning/BtnBack");
    EXPECT_EQ(Page(), "privacyFromMenu");
    Click("PrivacyFromMenu/Analytics/Toggle");
    Click("PrivacyFromMenu/BtnSave");
    EXPECT_EQ(Page(), "");
    EXPECT_FALSE(Shown("Background"));
    // The line is logged on the save that really closes the page. The earlier save, which led to
    // the warning, logged nothing.
    EXPECT_EQ(std::count(log.begin(), log.end(), "<b>Ready to close</b>"), 1);

    // Past the warning, a refusal stands and every page goes.
    window->PrivacyMain(true);
    StepSeconds(0.5f);
    Click("PrivacyFromMenu/Advertising/Toggle");
    Click("PrivacyFromMenu/BtnSave");
    ASSERT_EQ(Page(), "warning");
    Click("Warning/BtnContinue");
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(SavedInt("Advertising"), 1);
    // The launch does not write this for a player who was never asked, so it comes from the menu's
    // page being closed.
    EXPECT_EQ(SavedInt("GDPRConsent"), 1);
    EXPECT_FALSE(Shown("Background"));
}

// One launch: the country's verdict and the three saved values before it, then whether the
// question opens and what the saved consent is afterwards.
struct LaunchCase {
    const char* name;
    Verdict verdict;
    int analytics, advertising, consentBefore;
    bool asked;
    int consentAfter;
};

class ConsentAtLaunchScenario : public ConsentScenario, public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(ConsentAtLaunchScenario, AsksExactlyWhenTheCountryNeedsAnAnswerNotYetGiven) {
    const LaunchCase& c = GetParam();
    verdict = c.verdict;
    Saved(c.analytics, c.advertising, c.consentBefore);
    Launch();
    EXPECT_EQ(Page(), c.asked ? "stayFree" : "");
    EXPECT_EQ(SavedInt("GDPRConsent"), c.consentAfter);
    // The note depends on the saved refusals alone, not on whether the question opens:
    // DeclinedOutside is not asked but still shows it.
    EXPECT_EQ(Shown("LimitData"), c.analytics == 1 || c.advertising == 1);
}

// A refusal reopens the question only where consent is needed. DeclinedInside has analytics 1 and
// consent 1, so its consent is cleared to 0 and it is asked; DeclinedOutside has advertising 1 and
// keeps its 1. The last argument turns the case name into the test name, which gtest allows to
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConsentAtLaunchScenario,
    ::testing::Values(LaunchCase{"FirstRunInside", Verdict::ask, 0, 0, 0, true, 0},
                      LaunchCase{"AnsweredInside", Verdict::ask, 0, 0, 1, false, 1},
                      LaunchCase{"DeclinedInside", Verdict::ask, 1, 0, 1, true, 0},
                      LaunchCase{"DeclinedOutside", Verdict::dontAsk, 0, 1, 1, false, 1},
                      LaunchCase{"NeverAskedOutside", Verdict::dontAsk, 0, 0, 0, false, 0},
                      // A stray value is no answer: the home screen waits for a 1, so the question is put.
                      LaunchCase{"StrayValueInside", Verdict::ask, 0, 0, 2, true, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConsentScenario, NothingOpensUntilTheCountryIsKnownThoughADeclinerIsAskedAgain) {
    verdict = Verdict::pending;
    Saved(0, 1, 1);
    // 120 frames show that the window really waits for the country and is not merely slow to open.
    Launch(120);
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(SavedInt("GDPRConsent"), 0) << "an unknown country counts as one that needs consent";
    EXPECT_TRUE(window->toggleAdvertising->isOn) << "the saved answers wait for the country too";
    verdict = Verdict::ask;
    // The window keeps asking for the verdict, so two frames after it changes the page is open and
    // the toggles show the saved answers.
    Step(2);
    EXPECT_EQ(Page(), "stayFree");
    EXPECT_FALSE(window->toggleAdvertising->isOn);
}

TEST_F(ConsentScenario, ASavedAdvertisingRefusalTurnsTheAdLayerOffAndASecondLoadKeepsIt) {
    verdict = Verdict::dontAsk;
    Saved(0, 1, 1);
    Launch();
    EXPECT_EQ(ads, std::vector<bool>{false});
    EXPECT_TRUE(Shown("LimitData"));
    EXPECT_FALSE(window->toggleAdvertisingMain->isOn);
    // The log carries the saved number, so 0 here means analytics is allowed.
    std::string logged = "Analytics 0";
    EXPECT_NE(std::find(log.begin(), log.end(), logged), log.end());

    // The gender choice and the splash both start the load; a refusal must not flip back to consent.
    window->StartLoad();
    StepSeconds(0.5f);
    // The saved refusal stays 1 and the list below still has its single false, so the second load
    // neither rewrites nor repeats the answer.
    EXPECT_EQ(SavedInt("Advertising"), 1);
    EXPECT_FALSE(window->toggleAdvertising->isOn);
    EXPECT_EQ(ads, std::vector<bool>{false});
}

TEST_F(ConsentScenario, GoingBackAndForthWithoutWaitingKeepsThePageOnScreen) {
    Launch();
    Click("StayFree/BtnMore");
    Click("DataUse/BtnNext");
    // Two presses in one frame: the page that was leaving comes straight back.
    ASSERT_TRUE(scene().Find("MainCanvas/Consent/Privacy/BtnBack")->GetComponent<engine::Button>()->Click());
    // The buttons are pressed directly because Click would run half a second between them, and the
    // leaving page would be gone by then.
    ASSERT_TRUE(scene().Find("MainCanvas/Consent/DataUse/BtnNext")->GetComponent<engine::Button>()->Click());
    StepSeconds(1.f);
    EXPECT_EQ(Page(), "privacy");
    EXPECT_TRUE(Shown("Privacy"));
    EXPECT_FALSE(Shown("DataUse"));
}

TEST_F(ConsentScenario, TheStateDumpNamesTheOpenPageAndTheSavedAnswers) {
    Saved(1, 0, 0);
    Launch();
    nlohmann::json d = BuildStateDump(scene());
    ASSERT_TRUE(d.contains("consent"));
    EXPECT_EQ(d["consent"]["page"], "stayFree");
    // The dump gives the raw saved numbers, so 1 is a refusal. Accepting turns it to 0 below.
    EXPECT_EQ(d["consent"]["analytics"], 1);
    EXPECT_EQ(d["consent"]["advertising"], 0);
    Click("StayFree/BtnAccept");
    d = BuildStateDump(scene());
    // With no page open the dump holds null, not the empty string that OpenPage returns.
    EXPECT_TRUE(d["consent"]["page"].is_null());
    EXPECT_EQ(d["consent"]["analytics"], 0);
}

} // namespace
