// The screen flow on the real main scene: from start-up to the home screen, a day from the home screen
// through the phone and the club to the shifts and back, the pause window, and the screen names of the
// state dump.
#include "tests/scenes/SceneFixture.h"

#include "app/StateDump.h"
#include "game/audio/ClubMusic.h"
#include "game/door/CameraController.h"
#include "game/door/InputManager.h"
#include "game/progression/ScoreWindow.h"
#include "game/save/SaveKeys.h"
#include "game/save/SaveManager.h"
#include "game/progression/JobOffers.h"
#include "game/services/ConsentQuestion.h"
#include "game/services/GDPRWindow.h"
#include "game/ui/SettingsWindow.h"
#include "game/ui/UIManager.h"

#include "engine/anim/Animator.h"
#include "engine/input/Key.h"
#include "engine/input/Keyboard.h"
#include "engine/ui/Text.h"

namespace {

/// Two nights of three short shifts, the first of them the door tutorial.
class ScreenFlow : public CustomLevelsFixture {
protected:
    // Levels 1 to 6 with three clients and one age rule each. LevelJson works out the day as (no +
    // 2) / 3 in whole numbers, so level 3 gives 5 / 3 = 1 and level 4 gives 6 / 3 = 2: two nights
    // of three.
    std::vector<nlohmann::json> Levels() const override {
        std::vector<nlohmann::json> out;
        for (int no = 1; no <= 6; ++no) out.push_back(LevelJson(no, 3, true, {RuleJson("age", 1)}));
        // The first shift of a new player is the door tutorial, as in the game's own levels.
        out[0]["controller"] = "TutorialManager";
        // Raised from three to four so that the queue is as long as the list of four entries
        // below.
        out[0]["clientsInLevel"] = 4;
        out[0]["orden"] = {true, false, true, true};
        return out;
    }

    // The verdict dontAsk settles the consent question at once, so the flow can leave the splash
    // screen. The source it replaces is kept for TearDown.
    void SetUp() override {
        CustomLevelsFixture::SetUp();
        previousSource_ = ConsentQuestion::SetSource([] { return ConsentQuestion::Verdict::dontAsk; });
    }
    // The source is global and outlives a test. One test installs a source that reads a local
    // variable of its body, which is gone by now, so the old source is put back before the scene
    // is torn down.
    void TearDown() override {
        ConsentQuestion::SetSource(previousSource_);
        CustomLevelsFixture::TearDown();
    }

    UIManager& Ui() { return *refs().ui; }
    std::string Screen() { return CurrentScreenName(); }
    // The default of 10 s comes to about 600 frames of 1/60 s. StepUntil checks before it steps,
    // so a screen that is already up costs no frame.
    bool WaitForScreen(const std::string& name, float seconds = 10) {
        return StepUntil(static_cast<int>(seconds / kDt), [&] { return Screen() == name; });
    }
    // Insists that the control is visible, since a player could not press a hidden one. A failed
    // ASSERT leaves only this helper; the calling test carries on with its next line.
    void Click(const std::string& path) {
        engine::GameObject* o = scene().Find(path);
        ASSERT_NE(o, nullptr) << path;
        ASSERT_TRUE(o->activeInHierarchy()) << path;
        ASSERT_TRUE(o->GetComponent<engine::Button>()->Click()) << path;
    }
    /// A returning player: the door tutorial is behind them.
    void Launch() {
        // Both marks must be saved before the flow starts: without the tutorial mark it skips the
        // home screen and goes to the first shift.
        SaveManager::SaveTutorial(true);
        // The home tutorial is behind them too, so the room's controls are all there.
        engine::PlayerPrefs::SetInt("TutorialHome", 1);
        StartScreenFlow(scene());
        ASSERT_TRUE(WaitForScreen("home"));
        StepSeconds(1.f);
    }
    /// The phone's first ordinary offer taken (the best one is only had through its video).
    void TakeJob() {
        Click("MainCanvas/PhoneView/Screen/Phone/Arrows/BtnNextJob");
        StepSeconds(0.5f);
        Click("MainCanvas/PhoneView/Screen/Phone/BtnApplyGreen");
    }
    /// From the results page on to the earnings page, then its way on (`BtnNext`, `BtnReplay`, `BtnHome`).
    void LeaveResults(const std::string& button) {
        ASSERT_TRUE(StepUntil(600, [&] { return Shown("MainCanvas/ScoreWindow/Results/BtnContinue"); }));
        EXPECT_EQ(Screen(), "results");
        Click("MainCanvas/ScoreWindow/Results/BtnContinue");
        ASSERT_TRUE(WaitForScreen("earnings", 2)) << "the earnings page is named while it is on top";
        const std::string path = "MainCanvas/ScoreWindow/Earnings/" + button;
        // The page can be named before its buttons appear, so the button itself is waited for, up
        // to 600 frames or about 10 s.
        ASSERT_TRUE(StepUntil(600, [&] { return Shown(path); }));
        Click(path);
    }
    // A path that does not exist reads as not shown. The tests that expect false therefore also
    // expect true on the same path at another moment, which proves that the path is right.
    bool Shown(const std::string& path) {
        engine::GameObject* o = scene().Find(path);
        return o && o->activeInHierarchy();
    }
    /// From the home screen's play control to the open door of the next shift.
    void PlayFromHome() {
        // Works only for a night whose job is not taken yet; otherwise the play control skips the
        // phone and the wait for it fails.
        Click("MainCanvas/Home/Bottom/Controls/BtnPlay");
        ASSERT_TRUE(WaitForScreen("phone"));
        StepSeconds(0.5f);
        TakeJob();
        ASSERT_TRUE(WaitForScreen("club"));
        ASSERT_TRUE(WaitForScreen("gameplay"));
        // The gameplay screen can be named before the shift is ready, and the rules window is
        // closed only after that.
        ASSERT_TRUE(StepUntil(600, [] { return GameManager::ready; }));
        CloseRules();
    }
    // One full key stroke over two frames, the first with the key down and the second with it up.
    // The release matters because the keyboard is shared: a key left down would not go down anew
    // at the next press.
    void PressKey(engine::Key k) {
        // As the main loop does: the keyboard takes the key's events at the start of a frame.
        engine::Keyboard::main().Feed(k, true);
        engine::Keyboard::main().Update();
        Step();
        engine::Keyboard::main().Feed(k, false);
        engine::Keyboard::main().Update();
        Step();
    }

private:
    ConsentQuestion::Source previousSource_;
};

TEST_F(ScreenFlow, AReturningPlayerReachesTheHomeScreenLabelledWithTheNextDay) {
    // The scene is built but the flow has not been started, so the splash screen is still up.
    EXPECT_EQ(Screen(), "splash");
    Launch();
    EXPECT_EQ(Screen(), "home");
    EXPECT_EQ(Ui().playLevel->text, "DAY 1");
    EXPECT_TRUE(Ui().bouncerSofa->activeInHierarchy());
    EXPECT_TRUE(Ui().roomDecorations->activeInHierarchy());
    EXPECT_FALSE(Ui().gameplayCanvas->activeSelf());
    EXPECT_TRUE(UIManager::initialized);
    // The fade has cleared off the room.
    EXPECT_TRUE(StepUntil(120, [&] {
        // The state's name holds from the first frame of the clip; a normalized time of 1 or more
        // means it has played to its end.
        return Ui().fade->GetCurrentAnimatorStateInfo(0).IsName("FadeOut") &&
               Ui().fade->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.f;
    }));
}

// Starts the flow directly, because Launch would mark the tutorial as played and lead to the home
// screen.
TEST_F(ScreenFlow, TheFirstRunSkipsTheHomeScreenAndOpensTheFirstShift) {
    StartScreenFlow(scene());
    ASSERT_TRUE(WaitForScreen("club"));
    EXPECT_FALSE(Ui().mainMenuCanvas->activeSelf());
    // The door tutorial's club shows none of the HUD's four controls.
    EXPECT_FALSE(scene().Find("MainCanvas/Gameplay/HUD/BtnPause")->activeSelf());
    ASSERT_TRUE(WaitForScreen("gameplay"));
    ASSERT_NE(GameManager::instance, nullptr);
    EXPECT_EQ(GameManager::instance->level->levelNo, 1);
}

TEST_F(ScreenFlow, AfterTheFirstShiftANewPlayerComesHomeInsteadOfBackToTheFirstShift) {
    StartScreenFlow(scene());
    ASSERT_TRUE(WaitForScreen("gameplay"));
    ASSERT_TRUE(StepUntil(600, [] { return GameManager::ready; }));
    CloseRules();
    // Goes through WaitForDoor, which presses the HUD buttons that a running tutorial waits for.
    PlayShiftPerfectly();
    ASSERT_TRUE(WaitForScreen("results"));
    LeaveResults("BtnHome");
    ASSERT_TRUE(WaitForScreen("home"));
    EXPECT_TRUE(SaveManager::WasTutorialPlayed());
    // Level 2 is next, and (2 + 2) / 3 = 1 keeps it in the first night.
    EXPECT_EQ(Ui().playLevel->text, "DAY 1") << "the night goes on with its second shift";
}

TEST_F(ScreenFlow, TheScreenStaysCoveredUntilTheConsentQuestionIsSettled) {
    ConsentQuestion::Verdict verdict = ConsentQuestion::Verdict::pending;
    // Captured by reference, so assigning to the variable below changes the answer the flow gets
    // without a new source.
    ConsentQuestion::SetSource([&verdict] { return verdict; });
    SaveManager::SaveTutorial(true);
    StartScreenFlow(scene());
    StepSeconds(3.f);
    EXPECT_EQ(Screen(), "splash");
    verdict = ConsentQuestion::Verdict::ask;
    StepSeconds(1.f);
    EXPECT_EQ(Screen(), "splash") << "a consent country waits for the player's answer";
    // Stands in for the player's answer: with the verdict still at ask, a saved consent value is
    // what lets the flow go on.
    engine::PlayerPrefs::SetInt(GDPRWindow::keyConsent, 1);
    EXPECT_TRUE(WaitForScreen("home", 2));
}

// Follows one whole night and the start of the next, checking the music, the saved job and the
// label of the play control along the way.
TEST_F(ScreenFlow, ADayGoesFromHomeThroughThePhoneAndTheClubToItsShiftsAndBackHome) {
    Launch();
    auto* music = scene().FindObjectOfType<ClubMusic>(true);
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->wantedClip(), ClubMusic::kHomeClip);
    PlayFromHome();
    EXPECT_EQ(GameManager::instance->level->levelNo, 1);
    // Nights are counted from 0 in this key, so the first night's job is stored under the suffix
    // 0.
    EXPECT_EQ(SaveManager::LoadKey(SaveKeys::jobOfferStarValue + "0"), JobOffers::starValue)
        << "opening the club saves the day's job";
    for (int no = 1; no <= 3; ++no) {
        ASSERT_EQ(GameManager::instance->level->levelNo, no);
        EXPECT_EQ(music->wantedClip(), no) << "each time of night has its music";
        PlayShiftPerfectly();
        ASSERT_TRUE(WaitForScreen("results"));
        LeaveResults("BtnNext");
        // The same button leads on to the next shift after levels 1 and 2 but home after level 3,
        // so only the first two rounds wait for another shift.
        if (no < 3) {
            ASSERT_TRUE(WaitForScreen("gameplay"));
            // Readiness alone could still be that of the shift just played, so the level number
            // has to have moved on as well.
            ASSERT_TRUE(StepUntil(
                600, [no] { return GameManager::ready && GameManager::instance->level->levelNo == no + 1; }));
            CloseRules();
        }
    }
    // The night is over: home, and the play control names the next night.
    ASSERT_TRUE(WaitForScreen("home"));
    StepSeconds(1.f);
    // With level 3 played, level 4 is next, and (4 + 2) / 3 = 2.
    EXPECT_EQ(Ui().playLevel->text, "DAY 2");
    EXPECT_EQ(music->wantedClip(), ClubMusic::kHomeClip);
    EXPECT_EQ(SaveManager::LoadHighestLevelPlayed(), 3);

    // The next night's phone shows its offers again: the club had put the phone away.
    PlayFromHome();
    EXPECT_EQ(GameManager::instance->level->levelNo, 4);
}

TEST_F(ScreenFlow, TheLimitedDataMarkerShowsOnTheHomeScreenOnlyAndThePausesSettingsStillReachPrivacy) {
    // Saved before the launch, so the home screen comes up with the answers already given.
    engine::PlayerPrefs::SetInt(GDPRWindow::keyAdv, 1);
    engine::PlayerPrefs::SetInt(GDPRWindow::keyConsent, 1);
    Launch();
    EXPECT_TRUE(Shown("MainCanvas/Consent/LimitData")) << "advertising declined";
    PlayFromHome();
    EXPECT_FALSE(Shown("MainCanvas/Consent/LimitData")) << "not over the shift's progress bar";
    // A player in a consent country changes the answers from the pause window's settings.
    ConsentQuestion::SetSource([] { return ConsentQuestion::Verdict::ask; });
    Click("MainCanvas/Gameplay/HUD/BtnPause");
    Click("MainCanvas/PauseWindow/Card/BtnSettings");
    StepSeconds(0.5f);
    Click("MainCanvas/Settings/Panel/SettingsHolder/BtnPrivacy");
    StepSeconds(0.5f);
    EXPECT_TRUE(Shown("MainCanvas/Consent/PrivacyFromMenu/BtnSave"));
    Click("MainCanvas/Consent/PrivacyFromMenu/BtnClose");
    StepSeconds(0.5f);
    Click("MainCanvas/PauseWindow/Card/BtnHome");
    ASSERT_TRUE(WaitForScreen("home"));
    EXPECT_TRUE(Shown("MainCanvas/Consent/LimitData")) << "back with the home screen";
}

TEST_F(ScreenFlow, TheHomeScreensDailyButtonsStepAsideForTheSettingsThePhoneAndTheClub) {
    Launch();
    // This canvas is not a child of MainCanvas, so hiding the main canvas's screens does not hide
    // it; it has to follow them by itself.
    const char* daily = "HomeCanvas/Home";
    EXPECT_TRUE(Shown(daily));
    Ui().settings->OpenSettings();
    Step(2);
    EXPECT_FALSE(Shown(daily)) << "their canvas is drawn over the settings";
    Ui().settings->CloseSettings();
    Step(2);
    EXPECT_TRUE(Shown(daily));
    Click("MainCanvas/Home/Bottom/Controls/BtnPlay");
    ASSERT_TRUE(WaitForScreen("phone"));
    Step(2);
    EXPECT_FALSE(Shown(daily));
    StepSeconds(0.5f);
    TakeJob();
    ASSERT_TRUE(WaitForScreen("club"));
    Step(2);
    EXPECT_FALSE(Shown(daily));
}

TEST_F(ScreenFlow, ADayWhoseJobWasTakenGoesStraightToTheClub) {
    // Saves 150 as the first night's job, then puts 100 in the static value. The 150 expected at
    // the end can therefore come only from the save store.
    JobOffers::starValue = 150;
    JobOffers::SaveJobOffer(0);
    JobOffers::starValue = 100;
    Launch();
    Click("MainCanvas/Home/Bottom/Controls/BtnPlay");
    StepSeconds(0.1f);
    EXPECT_FALSE(Ui().bouncerJobOffer->activeSelf());
    ASSERT_TRUE(WaitForScreen("club"));
    EXPECT_EQ(JobOffers::starValue, 150) << "the day's job as it was taken";
}

TEST_F(ScreenFlow, BackFromThePhoneIsTheHomeScreen) {
    Launch();
    Click("MainCanvas/Home/Bottom/Controls/BtnPlay");
    ASSERT_TRUE(WaitForScreen("phone"));
    StepSeconds(0.5f);
    Click("MainCanvas/PhoneView/Screen/Phone/BtnBack");
    ASSERT_TRUE(WaitForScreen("home"));
    // Looks for the key itself: visiting the phone without accepting an offer must leave nothing
    // saved, or the next press on play would skip the phone.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(SaveKeys::jobOfferStarValue + "0"));
}

TEST_F(ScreenFlow, ReplayPlaysTheSameShiftAgain) {
    Launch();
    PlayFromHome();
    PlayShiftPerfectly();
    ASSERT_TRUE(WaitForScreen("results"));
    LeaveResults("BtnReplay");
    ASSERT_TRUE(WaitForScreen("gameplay"));
    // The finished shift has isGameOver set, so requiring it to be clear tells the restarted shift
    // from the old one.
    ASSERT_TRUE(StepUntil(600, [] { return GameManager::ready && !GameManager::instance->isGameOver; }));
    EXPECT_EQ(GameManager::instance->level->levelNo, 1);
}

TEST_F(ScreenFlow, ThePauseWindowFreezesTheShiftAndLeadsBackOrHome) {
    Launch();
    PlayFromHome();
    ASSERT_TRUE(WaitForDoor());
    // Remembered so that the end of the test can show that leaving through the pause window
    // counted no further client.
    const int attended = GameManager::peopleAttended;

    Click("MainCanvas/Gameplay/HUD/BtnPause");
    EXPECT_EQ(Screen(), "pause");
    EXPECT_EQ(engine::Time::timeScale, 0.f);
    EXPECT_FALSE(InputManager::instance->enabled()) << "no decision through the pause window";
    Click("MainCanvas/PauseWindow/Card/BtnSettings");
    EXPECT_EQ(Screen(), "settings");
    Click("MainCanvas/Settings/Panel/BtnClose");
    StepSeconds(0.5f);
    EXPECT_EQ(Screen(), "pause");
    Click("MainCanvas/PauseWindow/Card/BtnResume");
    EXPECT_EQ(Screen(), "gameplay");
    EXPECT_EQ(engine::Time::timeScale, 1.f);
    EXPECT_TRUE(InputManager::instance->enabled());

    // Escape opens it as the button does, and closes it again.
    PressKey(engine::Key::Escape);
    EXPECT_EQ(Screen(), "pause");
    PressKey(engine::Key::Escape);
    EXPECT_EQ(Screen(), "gameplay");

    Click("MainCanvas/Gameplay/HUD/BtnPause");
    Click("MainCanvas/PauseWindow/Card/BtnHome");
    // Checked before any frame is stepped: the time scale is global, so the press itself has to
    // restore it, or the home screen would inherit a stopped clock.
    EXPECT_EQ(engine::Time::timeScale, 1.f);
    ASSERT_TRUE(WaitForScreen("home"));
    EXPECT_EQ(GameManager::peopleAttended, attended);
    EXPECT_EQ(SaveManager::LoadHighestLevelPlayed(), 0) << "an abandoned shift is not recorded";
    EXPECT_EQ(Ui().playLevel->text, "DAY 1");
}

TEST_F(ScreenFlow, TheResultsAndTheHomeScreenDoNotPause) {
    Launch();
    PressKey(engine::Key::Escape);
    EXPECT_EQ(Screen(), "home");
    PlayFromHome();
    PlayShiftPerfectly();
    ASSERT_TRUE(WaitForScreen("results"));
    PressKey(engine::Key::Escape);
    EXPECT_EQ(Screen(), "results");
}

TEST_F(ScreenFlow, DeveloperToolsAreOffInAPlayersGame) {
    Launch();
    EXPECT_FALSE(Ui().developerMenu->activeSelf());
    // Called directly because the menu is hidden and offers no button to press. The calls
    // themselves must do nothing outside developer mode.
    Ui().UnlockAll();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(SaveKeys::LevelLocked(50)));
    Ui().SetBonusLevel();
    EXPECT_EQ(LevelSelection::levelsForBonus, 0);

    PlayFromHome();
    auto* camera = scene().FindObjectOfType<CameraController>(true);
    ASSERT_NE(camera, nullptr);
    PressKey(engine::Key::Alpha2);
    EXPECT_FALSE(camera->fadeActive) << "\"2\" must not black out a player's screen";
}

TEST_F(ScreenFlow, TheDeveloperMenuUnlocksEverythingUnderDev) {
    // Set before the launch, so the whole flow runs in developer mode and the menu is there with
    // the home screen.
    UIManager::developerMode = true;
    Launch();
    EXPECT_TRUE(Ui().developerMenu->activeInHierarchy());
    Click("MainCanvas/MainMenuCanvas/DeveloperMenu/BtnUnlockAll");
    EXPECT_EQ(SaveManager::LoadKey(SaveKeys::LevelLocked(50)), 1);
    // The test's own catalog ends at level 6, so the unlocking does not go by the levels that are
    // loaded.
    EXPECT_EQ(SaveManager::LoadHighestLevelPlayed(), 59);
    ASSERT_TRUE(WaitForScreen("home"));
    Click("MainCanvas/MainMenuCanvas/DeveloperMenu/BtnBonusLevel");
    EXPECT_EQ(LevelSelection::levelsForBonus, 4);
}

} // namespace
