// A launch as the player sees it: the logo while the main scene builds behind it, the splash, and what
// follows it; the consent question asked again; the fades and two-state buttons the screens share.
#include "game/progression/JobOffers.h"
#include "game/progression/LevelSelection.h"
#include "game/shift/GameManager.h"
#include "game/services/ConsentQuestion.h"
#include "game/services/GDPRWindow.h"
#include "game/ui/Fade.h"
#include "game/ui/FadeButton.h"
#include "game/ui/LogoLoadScene.h"
#include "game/ui/UIManager.h"
#include "scenes/LogoSceneBuilder.h"
#include "scenes/MainSceneBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/locale/Localization.h"
#include "engine/platform/Log.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using engine::PlayerPrefs;
using engine::SceneManager;

// Every frame of these tests lasts a sixtieth of a second, so the frame limits below read as game
// time: 240 frames are 4 s, 400 about 6.7 s and 800 about 13.3 s.
constexpr float kDt = 1.f / 60.f;

// Runs the logo and main scenes through the SceneManager, with the logo at build index 0 and the
// main scene at index 1. Scenes, prefs, clock, random seed and the game's statics are shared by
// the whole process, so SetUp puts them in a known state and TearDown lets go of them.
class StartUp : public ::testing::Test {
protected:
    // The consent test also calls this by hand before each of its cases, so it has to reset
    // everything a previous launch may have changed, the fixture's own counter included.
    void SetUp() override {
        engine::Time::Reset();
        engine::Random::InitState(7);
        // A new memory backend holds no keys, so no save leaks in from an earlier test. It has to
        // be in place before the SetInt calls below, which write into it.
        PlayerPrefs::SetBackend(std::make_unique<engine::MemoryPrefsBackend>());
        engine::Localization::SetTables("en", {}, {});
        LevelSelection::levelsForBonus = 0;
        mainBuilds = 0;
        // A bouncer already chosen: launches other than the very first go past the gender choice.
        PlayerPrefs::SetInt("UnlockedGender0", 1);
        // Tests of a first launch or of an old save delete this key and the one above again before
        // they call Launch.
        PlayerPrefs::SetInt("Gender", 0);
    }
    // The scenes go first, while the statics, the consent source and the prefs backend are still
    // there for their objects. The consent source must be dropped too, because one test installs a
    // lambda that captures the fixture.
    void TearDown() override {
        SceneManager::Clear();
        GameManager::ResetStatics();
        ConsentQuestion::SetSource(nullptr);
        PlayerPrefs::SetBackend(nullptr);
    }

    /// Starts the game as the app does without a level: the logo scene, the main scene behind it.
    void Launch() {
        // Captured by value below, because the main scene's builder runs in a later frame, when
        // this local is gone.
        MainSceneOptions options;
        options.dataDir = VR_DATA_DIR;
        options.splash = true;
        SceneManager::SetBuildSettings({[](engine::Scene& s) { BuildLogoScene(s); },
                                        [this, options](engine::Scene& s) {
                                            // Counted in the builder itself, so a second load of
                                            // the main scene shows up even if it ends in the same
                                            // state as the first.
                                            ++mainBuilds;
                                            BuildMainScene(s, options);
                                        }});
        // Only the logo is asked for here. The load of the main scene has to come from the running
        // logo scene, which is what the tests rely on.
        SceneManager::LoadScene(0);
    }
    // One turn of the main loop. The clock moves first, so that the scenes update with this
    // frame's time step, and EndFrame closes the frame after them.
    void Frame() {
        engine::Time::BeginFrame(kDt);
        SceneManager::Update();
        SceneManager::EndFrame();
    }
    // Tests the condition before each frame and once more after the last, so a condition that
    // already holds costs no frame, and one met in the very last frame still counts. With a
    // condition that stays false it is a plain wait of maxFrames frames, and callers then ignore
    // the result.
    bool FrameUntil(int maxFrames, const std::function<bool()>& done) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    // Null before the main scene exists, and again once a new load of the logo scene has removed
    // it.
    engine::Scene* Main() const { return SceneManager::GetSceneByBuildIndex(1); }
    // Having a main scene is not enough: it is built while the logo is still the active scene, so
    // the switch is told by which scene is active.
    bool MainRunning() const { return Main() && SceneManager::GetActiveScene() == Main(); }
    // False as well when there is no main scene or no object at the path, so it can be polled from
    // the first frame of a launch. An object counts as shown if its parents are active too, not
    // just itself.
    bool Shown(const char* path) const {
        engine::GameObject* o = Main() ? Main()->Find(path) : nullptr;
        return o && o->activeInHierarchy();
    }
    bool PhoneOpen() const { return Shown("MainCanvas/PhoneView/Screen"); }
    /// The splash has handed over to the screen flow: the home screen, or on a first run the first shift.
    bool FlowOpen() const {
        // Before the main scene exists the splash is not shown either, so the first half alone
        // would be true during the logo. The second half rules that out by asking for a screen
        // that is really up.
        return !Shown("MainCanvas/Splash") &&
               (Shown("MainCanvas/MainMenuCanvas") || Shown("MainCanvas/Gameplay"));
    }

    // SetUp sets it back to 0 as well, since one fixture object can go through several launches.
    int mainBuilds = 0;
};

TEST_F(StartUp, TheLogoPlaysWhileTheMainSceneIsBuiltAndTheSwitchHappensOnceAtItsEnd) {
    Launch();
    engine::Scene* logo = SceneManager::GetActiveScene();
    ASSERT_NE(logo, nullptr);
    ASSERT_NE(logo->Find("LogoCanvas/Logo"), nullptr);
    // Half a second: time enough for the background build, yet well before the logo's end, which
    // the test puts at 1.5 s or later.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(mainBuilds, 1) << "the main scene builds in the background";
    EXPECT_FALSE(LogoLoadScene::logoFinished);
    EXPECT_EQ(SceneManager::GetActiveScene(), logo) << "and waits for the logo";

    ASSERT_TRUE(FrameUntil(240, [&] { return MainRunning(); }));
    EXPECT_TRUE(LogoLoadScene::logoFinished);
    // SetUp reset the clock, so this is the time since the launch.
    EXPECT_GE(engine::Time::time, 1.5) << "the logo was seen to its end";
    EXPECT_EQ(SceneManager::GetSceneByBuildIndex(0), nullptr) << "the logo scene is gone";
    // Five more seconds, in which a late second load would raise the count.
    for (int i = 0; i < 300; ++i) Frame();
    EXPECT_EQ(mainBuilds, 1) << "the main scene is loaded exactly once";
}

// With both tutorial keys saved the splash leads to the home screen, not to the first shift. The
// last level played is 4, so the list must point at 5, and the play button must open the phone on
// that level's day.
TEST_F(StartUp, TheSplashBuildsTheLevelListAndLeadsHomeToTheNextDaysPhone) {
    PlayerPrefs::SetInt("LastLevelPlayed", 4);
    PlayerPrefs::SetInt("Tutorial", 1);
    PlayerPrefs::SetInt("TutorialHome", 1);
    Launch();
    ASSERT_TRUE(FrameUntil(240, [&] { return MainRunning(); }));
    LevelSelection* selection = LevelSelection::Instance();
    ASSERT_NE(selection, nullptr);
    // The list is filled while the splash is still up, so this is checked before the wait for the
    // home screen.
    ASSERT_TRUE(FrameUntil(60, [&] { return !selection->levelUI.empty(); }))
        << "the splash builds the level list";
    EXPECT_TRUE(Main()->Find("MainCanvas/Splash")->activeSelf());

    ASSERT_TRUE(FrameUntil(400, [&] { return Shown("MainCanvas/Home/Bottom/Controls/BtnPlay"); }));
    EXPECT_EQ(selection->nextLevel, 5) << "the level list follows the saved last level";
    EXPECT_FALSE(Main()->Find("MainCanvas/Splash")->activeSelf()) << "the splash is gone";
    // A plain wait of one second on the home screen before its button is pressed.
    FrameUntil(60, [] { return false; });
    ASSERT_TRUE(
        Main()->Find("MainCanvas/Home/Bottom/Controls/BtnPlay")->GetComponent<engine::Button>()->Click());
    ASSERT_TRUE(FrameUntil(400, [&] { return PhoneOpen(); }));
    FrameUntil(10, [] { return false; });
    EXPECT_EQ(Main()->Find("MainCanvas/PhoneView/Screen/Phone/Day")->GetComponent<engine::Text>()->text,
              "DAY 2")
        << "level 5 is on day 2";
    EXPECT_EQ(JobOffers::minPayment, 600) << "the phone opens on the best offer";
}

TEST_F(StartUp, StartingOverFromTheLogoBuildsAFreshMainSceneThatWorksAsTheFirst) {
    Launch();
    ASSERT_TRUE(FrameUntil(800, [&] { return FlowOpen(); }));
    // The developer's unlock reloads the logo scene: everything starts over.
    SceneManager::LoadScene(0);
    // One frame is enough for the load to take effect: the old main scene is gone and
    // logoFinished, a static that was true after the first logo, is false again. Left true, it
    // would let the second main scene take over before its logo had ended.
    Frame();
    EXPECT_EQ(Main(), nullptr);
    EXPECT_FALSE(LogoLoadScene::logoFinished) << "the new logo waits for its own end";
    ASSERT_TRUE(FrameUntil(800, [&] { return FlowOpen(); }));
    EXPECT_EQ(mainBuilds, 2);
    // The instance pointers are static and outlive a scene, so they are compared with the scene
    // now loaded: a pointer kept from the first launch would belong to the old one.
    EXPECT_EQ(UIManager::Instance()->gameObject()->scene(), Main())
        << "the single instances are the new scene's";
    EXPECT_EQ(JobOffers::instance->gameObject()->scene(), Main());
}

// Without the two gender keys the splash ends on the gender choice and the flow stops there.
// Pressing a button saves the choice and sets off what the splash does by itself for a known
// bouncer: the consent window's load, then the first shift, as no tutorial key is saved.
TEST_F(StartUp, AFirstLaunchLeavesTheScreenToTheGenderChoiceWhichGoesOnToTheFirstShift) {
    PlayerPrefs::DeleteKey("UnlockedGender0");
    PlayerPrefs::DeleteKey("Gender");
    Launch();
    ASSERT_TRUE(FrameUntil(240, [&] { return MainRunning(); }));
    UIManager* ui = UIManager::Instance();
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(FrameUntil(10, [&] { return ui->fade->GetBool("Fade"); }))
        << "the fade goes up with the splash";
    ASSERT_TRUE(FrameUntil(400, [&] { return !Main()->Find("MainCanvas/Splash")->activeSelf(); }));
    EXPECT_FALSE(ui->fade->GetBool("Fade")) << "and down when it ends";
    // Over three seconds of waiting, so that a screen opening late by itself would be noticed.
    for (int i = 0; i < 200; ++i) Frame();
    EXPECT_FALSE(FlowOpen()) << "nothing opens until a gender is chosen";
    ASSERT_TRUE(Shown("MainCanvas/LookScreen/GenderSelection"));

    // Set before the button is pressed, so that the consent question does not stand between the
    // choice and the shift. The load counter below also starts here and counts what the choice
    // sets off.
    ConsentQuestion::SetSource([] { return ConsentQuestion::Verdict::dontAsk; });
    int consentLoads = 0;
    auto previousSink = engine::Log::SetSink([&consentLoads](engine::Log::Level, std::string_view line) {
        // The consent window's load writes the saved analytics answer once it knows the country.
        if (line.starts_with("Analytics ")) ++consentLoads;
    });
    ASSERT_TRUE(Main()
                    ->Find("MainCanvas/LookScreen/GenderSelection/BtnFemale")
                    ->GetComponent<engine::Button>()
                    ->Click());
    EXPECT_EQ(PlayerPrefs::GetInt("Gender"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("UnlockedGender1"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("UnlockedGender0"));
    // The result is kept and asserted later, because a failed ASSERT leaves the test at once and
    // the sink, which refers to the local counter, has to be put back first.
    const bool shiftShown = FrameUntil(800, [&] { return Shown("MainCanvas/Gameplay"); });
    engine::Log::SetSink(std::move(previousSink));
    EXPECT_EQ(consentLoads, 1) << "the choice goes on as the splash does for a known bouncer";
    ASSERT_TRUE(shiftShown) << "a first run's choice leads to the first shift";
    EXPECT_FALSE(Shown("MainCanvas/LookScreen/GenderSelection"));
}

TEST_F(StartUp, AnOldSaveWithTheDoorTutorialButNoGenderGoesHomeAsAMan) {
    PlayerPrefs::DeleteKey("UnlockedGender0");
    PlayerPrefs::DeleteKey("Gender");
    PlayerPrefs::SetInt("Tutorial", 1);
    PlayerPrefs::SetInt("TutorialHome", 1);
    Launch();
    ASSERT_TRUE(FrameUntil(800, [&] { return Shown("MainCanvas/Home/Bottom/Controls/BtnPlay"); }));
    Frame();
    EXPECT_FALSE(Shown("MainCanvas/LookScreen/GenderSelection"));
    // SetUp's copy of this key was deleted above, so a 1 here means that the launch itself filled
    // in the gender.
    EXPECT_EQ(PlayerPrefs::GetInt("UnlockedGender0"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Gender"), 0);
}

// Each case is a whole launch with a saved answer. The sign that the question is due again is
// GDPRConsent going from 1 back to 0. Whether the page also opens depends on the country known
// after the splash.
TEST_F(StartUp, AConsentCountryPlayerWhoDeclinedIsAskedAgainAtEveryLaunch) {
    using Verdict = ConsentQuestion::Verdict;
    struct Case {
        const char* country; ///< "" while the detection has not finished at the splash's end
        int analytics, advertising;
        bool askedAgain;
    };
    // By this table a saved 1 in either answer brings the question back if the country asks or is
    // still pending: Spain with 1 and 1 is asked again, Spain with 0 and 0 is not. For Canada and
    // Unknown the source says dontAsk, and the saved consent stays.
    const Case cases[] = {{"", 1, 0, true},       {"Spain", 0, 1, true},   {"Spain", 1, 1, true},
                          {"Spain", 0, 0, false}, {"Canada", 1, 1, false}, {"Unknown", 1, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " " + std::to_string(c.analytics) +
                     std::to_string(c.advertising));
        // Every pass is bracketed by its own SetUp and TearDown, inside the pair the test
        // framework runs around the whole test. Both therefore have to stand being called
        // repeatedly.
        SetUp();
        PlayerPrefs::SetInt("Tutorial", 1);
        PlayerPrefs::SetInt("TutorialHome", 1);
        PlayerPrefs::SetInt("GDPRConsent", 1);
        PlayerPrefs::SetInt("Analytics", c.analytics);
        PlayerPrefs::SetInt("Advertising", c.advertising);
        const std::string country = c.country;
        // A country not known at the splash's end is found later, outside the list (a failed detection).
        ConsentQuestion::SetSource([this, country] {
            if (country == "Spain") return Verdict::ask;
            if (!country.empty()) return Verdict::dontAsk;
            // The condition covers both parts before the question mark. An empty country is
            // pending while there is no main scene and while the splash is up, and turns to
            // dontAsk once the splash has gone.
            return Shown("MainCanvas/Splash") || !Main() ? Verdict::pending : Verdict::dontAsk;
        });
        int consentLoads = 0;
        auto previousSink = engine::Log::SetSink([&consentLoads](engine::Log::Level, std::string_view line) {
            // The consent window's load writes the saved analytics answer once it knows the country.
            if (line.starts_with("Analytics ")) ++consentLoads;
        });
        Launch();
        ASSERT_TRUE(FrameUntil(800, [&] { return MainRunning() && !Shown("MainCanvas/Splash"); }));
        FrameUntil(30, [] { return false; });
        EXPECT_EQ(PlayerPrefs::GetInt("GDPRConsent"), c.askedAgain ? 0 : 1);
        EXPECT_EQ(consentLoads, 1) << "the consent window loads once per launch";
        GDPRWindow* window = GDPRWindow::Instance();
        ASSERT_NE(window, nullptr);
        // The empty country is the case where the two differ: the consent is set back to 0 because
        // the verdict was pending, but no page opens, since the verdict has become dontAsk by
        // then.
        const bool questionPut = c.askedAgain && country == "Spain";
        EXPECT_EQ(window->OpenPage(), questionPut ? "stayFree" : "");
        if (questionPut) {
            // Two seconds with the question open, long enough to show that the flow does not go on
            // without an answer.
            FrameUntil(120, [] { return false; });
            EXPECT_FALSE(FlowOpen()) << "the home screen waits for the answer";
            ASSERT_TRUE(Main()
                            ->Find("MainCanvas/Consent/StayFree/BtnAccept")
                            ->GetComponent<engine::Button>()
                            ->Click());
            EXPECT_EQ(PlayerPrefs::GetInt("GDPRConsent"), 1);
        }
        EXPECT_TRUE(FrameUntil(400, [&] { return FlowOpen(); }));
        // The sink refers to this pass's counter, so it has to be replaced before the counter goes
        // out of scope.
        engine::Log::SetSink(previousSink);
        TearDown();
    }
}

TEST(ScreenFade, EachStepMovesTheRestOfTheWayAndTheLastLandsOnTheGoal) {
    engine::Time::Reset();
    engine::Scene scene;
    engine::Scene::SetActive(&scene);
    engine::GameObject* panelObject = scene.CreateObject("Panel");
    auto* image = panelObject->AddComponent<engine::Image>();
    auto* fade = panelObject->AddComponent<ZizirIvezor::Fade>();
    const engine::Color start{0, 0, 0, 0}, goal{1, 0.5f, 0, 1};
    // The arguments are activeOnEnd, the two colours and the length in seconds. The routine runs
    // up to its first wait at once, which is why the start colour is already on the image below.
    fade->StartRoutine(fade->FadeColor(false, start, goal, 2.f));
    EXPECT_EQ(image->color, start) << "started before any time has passed";
    // Frames of 0.5 s: t = 0.25, 0.5, 0.75 and 1, each step a share t of the rest of the way.
    const float reds[] = {0.25f, 0.625f, 0.90625f, 1.f};
    // Red goes from 0 to 0 + 1 * 0.25 = 0.25, then 0.25 + 0.75 * 0.5 = 0.625, then 0.625 + 0.375 *
    // 0.75 = 0.90625. At t = 1 the whole rest is added, which gives 1.
    for (float red : reds) {
        scene.Step(0.5f);
        EXPECT_FLOAT_EQ(image->color.r, red);
        EXPECT_TRUE(panelObject->activeSelf());
    }
    // Compared exactly, unlike the steps before. The panel is still on in this frame and goes off
    // in the next step, so the goal colour is seen for a frame.
    EXPECT_EQ(image->color, goal) << "the last colour is exactly the goal";
    scene.Step(0.5f);
    EXPECT_FALSE(panelObject->activeSelf()) << "then activeOnEnd false switches the panel off";
    // The scene is a local of this test, so the global pointer to it has to be cleared before it
    // is destroyed.
    engine::Scene::SetActive(nullptr);
}

// Neither image is handed to the button: myBtn turns out to be the Image on its own object, and
// the background is the Image of its parent. Both are added before the FadeButton.
TEST(FadeButtonTest, TheSelectedButtonIsHalfTransparentAndShowsItsActiveImages) {
    engine::Scene scene;
    engine::Scene::SetActive(&scene);
    engine::GameObject* holder = scene.CreateObject("Holder");
    auto* background = holder->AddComponent<engine::Image>();
    engine::GameObject* buttonObject = scene.CreateObject("Button", holder);
    buttonObject->AddComponent<engine::Image>();
    auto* button = buttonObject->AddComponent<FadeButton>();
    button->activeImage = "id_on";
    button->inactiveImage = "id_off";
    button->activeBackground = "bg_on";
    button->inactiveBackground = "bg_off";
    button->Select(true);
    EXPECT_FLOAT_EQ(button->myBtn->color.a, 0.5f);
    EXPECT_EQ(button->myBtn->sprite, "id_on");
    EXPECT_EQ(background->sprite, "bg_on");
    button->Select(false);
    EXPECT_FLOAT_EQ(button->myBtn->color.a, 1.f);
    EXPECT_EQ(button->myBtn->sprite, "id_off");
    EXPECT_EQ(background->sprite, "bg_off");

    // Margins move one edge and keep the other.
    auto* rect = engine::RectTransform::Of(buttonObject);
    // Stretched to the parent, the rect has margins of 0, so sizeDelta is minus the sum of the
    // margins: -(20 + 30) = -50 high and -(5 + 15) = -20 wide. The middle moves by half their
    // difference: (20 - 30) / 2 = -5 and (5 - 15) / 2 = -5, with y counted downwards.
    rect->StretchToParent();
    FadeButton::SetTop(*rect, 20);
    FadeButton::SetBottom(*rect, 30);
    button->SetLeft(*rect, 5);
    button->SetRight(*rect, 15);
    EXPECT_FLOAT_EQ(rect->sizeDelta.y, -50.f);
    EXPECT_FLOAT_EQ(rect->sizeDelta.x, -20.f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, -5.f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, -5.f);
    engine::Scene::SetActive(nullptr);
}

} // namespace
