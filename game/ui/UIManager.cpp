/*
 * Moves the game between the home screen, phone view, door shift, bonus round, results and pause
 * by switching scene objects on and off. The larger changes run as routines that cover the screen
 * with a fade, swap the objects and uncover it; they raise inTransition, which keeps TogglePause
 * from pausing. The fields level and d carry the chosen level and its zero-based day from the
 * phone view to the door, where WaitBouncer finally calls LevelSelection::Play. Several HUD parts
 * are found by child index, so the order of children in the scene matters.
 */
#include "game/ui/UIManager.h"

#include "game/ui/FadeButton.h"
#include "game/ui/FirstRun.h"
#include "game/save/SaveKeys.h"
#include "game/save/SaveManager.h"

#include "game/audio/ClubMusic.h"
#include "game/clients/Id.h"
#include "game/clients/People.h"
#include "game/door/InputManager.h"
#include "game/progression/JobOffers.h"
#include "game/progression/DailyQuest.h"
#include "game/progression/LevelSelection.h"
#include "game/progression/MoneyCounter.h"
#include "game/progression/ScoreWindow.h"
#include "game/services/Analytics.h"
#include "game/services/ConsentQuestion.h"
#include "game/services/GDPRWindow.h"
#include "game/shift/GameManager.h"
#include "game/shift/Level.h"
#include "game/ui/PhoneViewUI.h"
#include "game/ui/Requirements.h"
#include "game/ui/RulesWindow.h"
#include "game/ui/SettingsWindow.h"

#include "game/ui/StarPreview.h"
#include "game/ui/TutorialFakeIdManager.h"
#include "game/ui/TutorialManager.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/input/Key.h"
#include "engine/input/Keyboard.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/locale/Localization.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace {
bool AnalyticsAllowed() {
    // A stored 0 means events may be sent; any other value blocks them.
    return engine::PlayerPrefs::GetInt(SaveKeys::analytics) == 0;
}

void SetEnter(engine::Animator* counter, bool enter) {
    if (counter) counter->SetBool("Enter", enter);
}

void SetActive(engine::GameObject* o, bool active) {
    if (o) o->SetActive(active);
}

void EnableDoorInput(bool enabled) {
    if (InputManager::instance) InputManager::instance->SetEnabled(enabled);
}

/// The consent question is settled: consent was given, or the country is known to need none.
bool ConsentSettled() {
    // Stored consent is checked first, so the country is consulted only when there is none.
    if (engine::PlayerPrefs::GetInt(GDPRWindow::keyConsent) == 1) return true;
    return ConsentQuestion::ForDetectedCountry() == ConsentQuestion::Verdict::dontAsk;
}

/// The limited-data marker of the consent window belongs to the home screen: over the door it would sit on
/// the shift's progress bar and open the privacy page in the middle of a shift. Only the marker comes and
/// goes; the consent window itself stays up, so its load and its pages are never cut short.
void ShowLimitDataMarker(GDPRWindow* window, bool shown) {
    if (window) window->SetLimitDataOnScreen(shown);
}

/// The level record of a list slot; null outside the list.
Level* LevelAt(const LevelSelection& selection, int index) {
    if (index < 0 || index >= static_cast<int>(selection.levelChunkB.size())) return nullptr;
    return selection.levelChunkB[static_cast<size_t>(index)];
}
} // namespace

void UIManager::Awake() {
    // An assigned window takes precedence; the scene is searched only when there is none, and Load
    // then runs on whichever was found.
    if (!settings)
        if (engine::Scene* s = engine::Scene::active()) settings = s->FindObjectOfType<SettingsWindow>(true);
    if (settings) settings->Load();
    SetActive(gameplayCanvas, false);
}

void UIManager::Update() {
    // Escape pauses a shift as the pause button does, and a second press resumes it.
    if (engine::Keyboard::main().GetKeyDown(engine::Key::Escape)) TogglePause();
    // Read every frame, so that a gap between screens (a fade, a dialog over no screen) names the screen
    // last seen rather than whichever one was last asked about.
    ScreenName();
}

bool UIManager::FadeReached(const char* state) const {
    // Without a fade object the answer is yes, so the routines waiting on it go on instead of
    // hanging.
    if (!fade) return true;
    engine::AnimatorStateInfo info = fade->GetCurrentAnimatorStateInfo(0);
    // The state name is needed as well as the time: another state may also have played past 1,
    // which would end the wait too early.
    return info.IsName(state) && info.normalizedTime >= 1.f;
}

void UIManager::PlayMusic(int clip) {
    engine::Scene* s = engine::Scene::active();
    ClubMusic* music = s ? s->FindObjectOfType<ClubMusic>(true) : nullptr;
    // The music switch is the music's own: while it is off the clip is chosen and starts once it is on.
    if (music) music->Play(clip == ClubMusic::kHomeClip ? clip : ClubMusic::ClipFor(clip));
}

void UIManager::SetHudControls(bool active) {
    // The HUD is the canvas's third child, and its first four children are the controls switched
    // here. A canvas with fewer children is left alone.
    if (!gameplayCanvas || gameplayCanvas->transform()->childCount() < 3) return;
    engine::Transform* hud = gameplayCanvas->transform()->GetChild(2);
    for (int i = 0; i < 4 && i < hud->childCount(); ++i) hud->GetChild(i)->gameObject()->SetActive(active);
}

void UIManager::ShowMain() {
    ShowLimitDataMarker(gdprWindow, true);
    // Stops the routine held in endFight so that it cannot carry on over the home screen.
    if (GameManager* gm = GameManager::instance) gm->StopRoutine(gm->endFight);
    if (LevelSelection* selection = LevelSelection::Instance()) selection->HideBonus();
    EnableDoorInput(false);
    SetEnter(starCounterMain, true);
    SetEnter(moneyCounter, true);
    SetActive(fightCanvas, false);
    SetActive(pauseWindow, false);
    // The rest waits for consent and fades, so the home screen is not up yet when this method
    // returns.
    StartRoutine(WaitforMain(), "WaitforMain");
}

engine::Routine UIManager::WaitforMain() {
    inTransition = true;
    if (fade) {
        fade->gameObject()->SetActive(true);
        fade->SetBool("Fade", true);
        // Starts at the end of the "Fade" state instead of playing through it, so the screen is
        // covered at once while the consent question is open.
        fade->Play("Fade", 0, 1.f);
    }
    // Nothing of the home screen is set up until this holds, on later visits as well as on the
    // first.
    co_await engine::WaitUntil(ConsentSettled);
    // The first time, the cover is already up and one frame is enough. Later visits fade to black
    // and wait until the fade is complete, so the objects are swapped out of sight.
    if (initialized) {
        ChangeFadeColor(engine::Color::black());
        SetFade(true);
        co_await engine::WaitUntil([this] { return FadeReached("Fade"); });
    } else {
        co_await engine::NextFrame();
        initialized = true;
    }
    PlayMusic(ClubMusic::kHomeClip);
    SetActive(roomDecorations, true);
    LevelSelection* selection = LevelSelection::Instance();
    // The level left behind may still be showing, so its object is hidden before the menu appears.
    if (selection)
        if (Level* current = selection->GetCurrentLevel()) current->gameObject()->SetActive(false);
    SetActive(mainMenu, true);
    // The first run's order (FirstRun): the tutorial shift comes before the home screen is ever shown.
    const FirstRun::Step step = FirstRun::AfterGenderChoice();
    if (step == FirstRun::Step::home || step == FirstRun::Step::homeTutorial) {
        SetActive(mainMenuCanvas, true);
        SetActive(bouncerNightClub, false);
        SetActive(bouncerSofa, true);
        SetActive(lookScreen, true);
        if (MoneyCounter::instance) SetEnter(MoneyCounter::instance->mainAnimator, true);
        if (step == FirstRun::Step::homeTutorial) SetActive(tutorialHomeCanvas, true);
        SetActive(developerMenu, developerMode);
    } else {
        SetActive(mainMenuCanvas, false);
        SetActive(bouncerSofa, false);
        StartTutorial();
        // Set before the door is opened, because WaitBouncer takes the music and the selected
        // index from level. Slot 0 is the first level.
        level = selection ? LevelAt(*selection, 0) : nullptr;
        ShowNightClubBouncer(true);
    }
    ShowPlayLevel();
    // Runs for both branches, so windows and canvases left from an earlier shift are gone before
    // the fade lifts.
    HideGameplay();
    HideBonusGameplay();
    SetFade(false);
    SetActive(bouncerJobOffer, false);
    inTransition = false;
}

// Only reports the start to analytics; the shift itself begins through ShowNightClubBouncer.
void UIManager::StartTutorial() {
    if (AnalyticsAllowed())
        Analytics::LogEvent("StartTutorial", {{"Description", "They started the tutorial."}});
}

void UIManager::ShowPlayLevel() {
    LevelSelection* selection = LevelSelection::Instance();
    if (!selection) return;
    selection->SetLastLevelPlayed();
    // nextLevel counts from 1 and the list from 0, so nextLevel 6 reads slot 5. If that slot is an
    // _INSIDE level, the day is taken from slot 4. When no slot is found, as for nextLevel 1 with
    // an _INSIDE level, the labels keep their old text.
    const Level* next = LevelAt(*selection, selection->nextLevel - 1);
    if (next && next->levelTime == Level::LEVELTIME::_INSIDE)
        next = LevelAt(*selection, selection->nextLevel - 2);
    if (!next) return;
    const std::string day = engine::Localization::Get("DAY") + " " + std::to_string(next->levelDay);
    if (playLevel) playLevel->text = day;
    if (phoneView) phoneView->Set("- " + day + " -");
}

void UIManager::OpenPhoneView(int day) {
    // -1 asks for the next level to play and sets level from it. Any other day leaves level as it
    // was.
    if (day == -1) {
        LevelSelection* selection = LevelSelection::Instance();
        level = selection ? LevelAt(*selection, selection->nextLevel - 1) : nullptr;
        if (!level) return;
        day = level->levelDay;
    }
    HideMainScreen();
    d = day - 1;
    // A saved offer means this day's phone view is already settled: the offer is loaded and the
    // door opens directly. Day 4 gives d = 3, so the key ends in "3".
    if (engine::PlayerPrefs::HasKey(SaveKeys::jobOfferStarValue + std::to_string(d))) {
        if (level) JobOffers::LoadJobOffer(level->levelDay - 1);
        ShowNightClubBouncer(false);
        return;
    }
    StartRoutine(WaitPhoneView(day), "WaitPhoneView");
}

engine::Routine UIManager::WaitPhoneView(int day) {
    inTransition = true;
    // The fade image catches touches while the screens change, and lets them through again at the
    // end of the routine.
    if (fadeImage) fadeImage->raycastTarget = true;
    ChangeFadeColor(engine::Color::white());
    SetFade(true);
    co_await engine::WaitUntil([this] { return FadeReached("Fade"); });
    // From here the home room is replaced by the job offer scene, which is why the wait for full
    // cover comes first.
    SetActive(roomDecorations, false);
    SetFade(false);
    SetActive(bouncerSofa, false);
    SetActive(bouncerJobOffer, true);
    EnableDoorInput(true);
    if (phoneView) phoneView->Show(day);
    if (fadeImage) fadeImage->raycastTarget = false;
    inTransition = false;
}

void UIManager::HidePhoneView() {
    StartRoutine(WaitHidePhoneView(), "WaitHidePhoneView");
}

engine::Routine UIManager::WaitHidePhoneView() {
    inTransition = true;
    ChangeFadeColor(engine::Color::black());
    EnableDoorInput(true);
    SetFade(true);
    co_await engine::WaitUntil([this] { return FadeReached("Fade"); });
    SetActive(bouncerJobOffer, false);
    // inTransition stays true here; the WaitforMain routine that ShowMain starts clears it when
    // the home screen is ready.
    ShowMain();
}

void UIManager::ShowNightClubBouncer(bool tutorial) {
    ShowLimitDataMarker(gdprWindow, false);
    // An offer is saved only while the key for d is missing, so entering the same day again does
    // not write it a second time.
    if (!engine::PlayerPrefs::HasKey(SaveKeys::jobOfferStarValue + std::to_string(d))) {
        engine::Log::Info("Day/3" + std::to_string(d));
        engine::Log::Info("Day/3" + std::to_string(d / 3));
        if (level) JobOffers::SaveJobOffer(level->levelDay - 1);
    }
    StartRoutine(WaitBouncer(tutorial), "WaitBouncer");
}

engine::Routine UIManager::WaitBouncer(bool tutorial) {
    inTransition = true;
    // The tutorial comes straight from WaitforMain, whose fade already covers the screen, so it
    // skips the white fade and only hides the HUD controls.
    if (!tutorial) {
        ChangeFadeColor(engine::Color::white());
        SetFade(true);
        SetHudControls(true);
        co_await engine::WaitUntil([this] { return FadeReached("Fade"); });
    } else {
        SetHudControls(false);
    }
    SetActive(roomDecorations, false);
    SetActive(bouncerSofa, false);
    SetActive(bouncerJobOffer, false);
    if (phoneView && phoneView->obj) phoneView->obj->SetActive(false);
    SetActive(bouncerNightClub, true);
    // The level's time of day picks the clip; without a level the home music plays.
    PlayMusic(level ? static_cast<int>(level->levelTime) : ClubMusic::kHomeClip);
    SetActive(mainMenuCanvas, false);
    SetFade(false);
    // The shift waits until the door is fully visible, and then a further 1.5 seconds.
    co_await engine::WaitUntil([this] { return FadeReached("FadeOut"); });
    co_await engine::WaitSeconds(1.5);
    inTransition = false;
    if (LevelSelection* selection = LevelSelection::Instance()) {
        // The level the phone view was opened for is the one played.
        if (level && selection->levelSelected == -1)
            for (size_t i = 0; i < selection->levelChunkB.size(); ++i)
                if (selection->levelChunkB[i] == level) selection->levelSelected = static_cast<int>(i);
        // A level selected earlier keeps its place, as the search above fills the index only when
        // it is -1. Play comes last because it relies on that index being settled.
        selection->Play();
    }
}

void UIManager::HideMain() {
    SetActive(mainMenu, false);
    SetActive(bouncerNightClub, false);
}

void UIManager::HideMainScreen() {
    ShowLimitDataMarker(gdprWindow, false);
    SetActive(mainMenuCanvas, false);
    SetActive(developerMenu, false);
    if (MoneyCounter::instance) SetEnter(MoneyCounter::instance->mainAnimator, false);
}

void UIManager::ShowMainScreen() {
    SetActive(mainMenuCanvas, true);
    SetActive(developerMenu, developerMode);
    if (MoneyCounter::instance) SetEnter(MoneyCounter::instance->mainAnimator, true);
}

void UIManager::ShowGameplay() {
    // This also switches off bouncerNightClub, the scene WaitBouncer put up while the shift was
    // loading in.
    HideMain();
    HideGameOver();
    HideGameOverBonus();
    if (gameplayCanvas) gameplayCanvas->SetActive(true);
    // The mode is set before input is enabled, so the door never takes input under the mode of the
    // previous round.
    InputManager::isBonus = false;
    EnableDoorInput(true);
    if (starPreview) starPreview->Restart();
    SetActive(fightCanvas, false);
    SetActive(pauseWindow, false);
}

void UIManager::ShowBonusGameplay() {
    HideMain();
    HideGameOver();
    HideGameOverBonus();
    SetActive(bonusCanvas, true);
    // As in ShowGameplay, the mode is settled before input is enabled.
    InputManager::isBonus = true;
    EnableDoorInput(true);
    if (starPreview) starPreview->Restart();
    SetActive(fightCanvas, false);
}

void UIManager::ShowDoorControls() {
    // Brings back the controls that WaitBouncer hides for the tutorial.
    SetHudControls(true);
}

void UIManager::HideGameplay() {
    if (rulesWindow)
        for (const auto* list : {&rulesWindow->tutorialCanvas, &rulesWindow->tutorialFakeIDCanvas})
            for (engine::Canvas* c : *list)
                if (c) c->gameObject()->SetActive(false);
    // Close and the two Hide calls run only for windows that are up, so leaving a shift does not
    // close something that was never open.
    if (rulesWindow && rulesWindow->gameObject()->activeSelf()) rulesWindow->Close();
    if (scoreWindow && scoreWindow->gameObject()->activeSelf()) HideGameOver();
    if (scoreWindowBonus && scoreWindowBonus->gameObject()->activeSelf()) HideGameOverBonus();
    SetActive(gameplayCanvas, false);
    SetActive(pauseWindow, false);
    // The door's hands and ID card stay as they are: the next shift's start puts them back in place.
}

void UIManager::HideBonusGameplay() {
    HideGameOver();
    HideGameOverBonus();
    if (rulesWindow && rulesWindow->gameObject()->activeSelf()) rulesWindow->Close();
    SetActive(bonusCanvas, false);
    InputManager::isBonus = false;
    // Callers run this after HideGameplay, so the door ends up closed to input whichever kind of
    // round was left.
    EnableDoorInput(false);
    if (starPreview) starPreview->Restart();
    SetActive(fightCanvas, false);
}

void UIManager::ShowGameOver() {
    // Progress on the CompleteLevels challenge is made here and not in ShowGameOverBonus, so
    // showing a bonus result does not advance it.
    if (DailyQuest::instance) DailyQuest::instance->ProgressChallenge(DailyChallenges::CompleteLevels);
    SetActive(pauseWindow, false);
    if (scoreWindow) scoreWindow->Show();
}

void UIManager::ShowGameOverBonus() {
    if (scoreWindowBonus) scoreWindowBonus->Show();
}

void UIManager::HideGameOver() {
    if (MoneyCounter::instance) SetEnter(MoneyCounter::instance->gameplayAnimator, false);
    if (scoreWindow) scoreWindow->Hide();
}

void UIManager::HideGameOverBonus() {
    if (MoneyCounter::instance) SetEnter(MoneyCounter::instance->gameplayAnimator, false);
    if (scoreWindowBonus) scoreWindowBonus->Hide();
}

void UIManager::Deactivate(engine::GameObject* o) {
    SetActive(o, false);
}

void UIManager::SetBonusLevelName() {
    const std::string title = engine::Localization::Get("BONUS LEVEL");
    if (levelDay) levelDay->text = title;
    if (rulesWindow && rulesWindow->txtLevelDay) rulesWindow->txtLevelDay->text = title;
}

void UIManager::SetTextXRay() {
    // Follows a fixed path: the HUD is child 2 of the canvas, then its child 4, then that one's
    // child 3, whose first two children are swapped. Each level is checked for enough children, so
    // a different layout leaves the labels unchanged.
    if (gameplayCanvas && gameplayCanvas->transform()->childCount() > 2) {
        engine::Transform* hud = gameplayCanvas->transform()->GetChild(2);
        if (hud->childCount() > 4 && hud->GetChild(4)->childCount() > 3) {
            engine::Transform* label = hud->GetChild(4)->GetChild(3);
            if (label->childCount() > 1) {
                label->GetChild(0)->gameObject()->SetActive(false);
                label->GetChild(1)->gameObject()->SetActive(true);
            }
        }
    }
    // The footer goes even when the label was not found; ResetFooter brings it back.
    SetActive(footer, false);
}

bool UIManager::IsPaused() const {
    // The window's own active flag is the pause state, so hiding the window by any other route
    // also ends the pause as far as these methods can tell.
    return pauseWindow && pauseWindow->activeSelf();
}

void UIManager::Pause() {
    // A second call must not get through: it would store the paused time scale of 0, and Resume
    // would then restore 0 and leave the game frozen.
    if (!pauseWindow || IsPaused()) return;
    pauseWindow->SetActive(true);
    pausedTimeScale_ = engine::Time::timeScale;
    engine::Time::timeScale = 0;
    EnableDoorInput(false);
}

void UIManager::Resume() {
    if (!IsPaused()) return;
    // Settings can be opened from the pause window and would otherwise stay up over the running
    // shift.
    if (settings && settings->settingsCanvas && settings->settingsCanvas->activeSelf())
        settings->CloseSettings();
    pauseWindow->SetActive(false);
    // The scale from before the pause is restored rather than 1, so a shift running at another
    // speed keeps it.
    engine::Time::timeScale = pausedTimeScale_;
    // The door takes decisions again only when it was open before the pause.
    EnableDoorInput(!GameManager::isRuleWindowOpen);
}

void UIManager::PauseHome() {
    if (!IsPaused()) return;
    // Comes first so that the time scale is restored before the fade to the home screen. Resume
    // may also enable the door, which HideBonusGameplay below turns off again.
    Resume();
    // The shift's routines are stopped before its screens go, so none of them acts on the home
    // screen.
    if (GameManager* gm = GameManager::instance) gm->StopAllRoutines();
    HideGameplay();
    HideBonusGameplay();
    ShowMain();
}

void UIManager::PauseSettings() {
    if (settings) settings->OpenSettings();
}

void UIManager::TogglePause() {
    if (IsPaused()) {
        Resume();
        return;
    }
    // Only a shift in play pauses: not the results, not a fade between screens.
    const bool inShift = gameplayCanvas && gameplayCanvas->activeInHierarchy() && !inTransition &&
                         !(scoreWindow && scoreWindow->gameObject()->activeSelf()) &&
                         !(GameManager::instance && GameManager::instance->isGameOver);
    if (inShift) Pause();
}

void UIManager::UnlockAll() {
    // Without developer mode nothing is written; past this line the player's saved progress is
    // overwritten.
    if (!developerMode) return;
    SaveManager::SaveKey(SaveKeys::beard, 0);
    SaveManager::SaveKey(SaveKeys::glasses, 0);
    // Both ends are included: five beards and five glasses here, and 100 level records in the next
    // loop.
    for (int i = 0; i <= 4; ++i) {
        SaveManager::SaveKey(SaveKeys::unlockedBeard + std::to_string(i), 1);
        SaveManager::SaveKey(SaveKeys::unlockedGlasses + std::to_string(i), 1);
    }
    for (int i = 0; i <= 99; ++i) {
        SaveManager::SaveKey(SaveKeys::LevelLocked(i), 1);
        SaveManager::SaveKey(SaveKeys::LevelBestScore(i), 3);
        SaveManager::SaveKey(SaveKeys::LevelStars(i), 3);
    }
    for (int i = 0; i <= 12; ++i) SaveManager::SaveRoomDeco(i);
    SaveManager::SaveHighestLevelPlayed(59);
    // Marks the first tutorial as played in the save, which TutorialManager reads at its next
    // Restart.
    SaveManager::SaveTutorial(true);
    // The scene is not rebuilt: the levels read their records again and the home screen comes back.
    if (LevelSelection* selection = LevelSelection::Instance())
        for (Level* l : selection->levelChunkB)
            if (l) l->Load();
    HideGameplay();
    ShowMain();
}

void UIManager::SetBonusLevel() {
    if (developerMode) LevelSelection::levelsForBonus = 4;
}

void UIManager::NameScreen(std::string name, engine::GameObject* root) {
    // Null roots are dropped here, which lets ScreenName use each stored pointer without a check.
    // The order of calls matters, since later names take precedence there.
    if (root) screens_.emplace_back(std::move(name), root);
}

std::string UIManager::ScreenName() const {
    // Searches from the last registered screen back, so a window registered after the screen
    // beneath it is the one named when both are active. The name found is also remembered for the
    // gaps between screens.
    for (auto it = screens_.rbegin(); it != screens_.rend(); ++it)
        if (it->second->activeInHierarchy()) return lastScreen_ = it->first;
    // Between two screens (a fade, a screen handing over to the next) the one left is still named.
    return lastScreen_;
}

void UIManager::HideIDReq() {
    // Both variants are hidden, so it does not matter which one was in use.
    for (Id* card : {id, idFemale})
        if (card) card->Hide();
    for (Requirements* r : {req, reqFemale})
        if (r) r->Hide();
}

namespace {
engine::Animator* CurrentArms() {
    InputManager* input = InputManager::instance;
    if (!input) return nullptr;
    return SaveManager::IsFemaleBouncer() ? input->bouncerArmsFemale : input->bouncerArms;
}
} // namespace

void UIManager::OnClickID() {
    // The first tutorial takes the button only while its hand points at it.
    TutorialManager* tutorial = TutorialManager::Running();
    // StepName has to be read before HideID, which clears the flag it reports. Outside the first
    // tutorial the button works at any time.
    if (!tutorial || tutorial->StepName() == TutorialManager::showID) {
        if (engine::Animator* arms = CurrentArms()) arms->SetBool("Clipboard", false);
        if (btnID) btnID->Select(true);
        if (btnRequirements) btnRequirements->Select(false);
        if (tutorial) tutorial->HideID();
    }
    // The instance pointer stays set after its shift, so it must also be the current controller.
    // Back on the ID card, the swipe hint returns if the client's photo is wrong.
    if (TutorialFakeIdManager* fake = TutorialFakeIdManager::tutorialInstance;
        fake && fake == GameManager::instance && !SaveManager::WasTutorialFakeIDPlayed())
        if (const People* door = GameManager::DoorClient(); door && !door->correctPhotoID)
            fake->SetSwipeLeft(true);
}

void UIManager::OnClickRequirements() {
    TutorialManager* tutorial = TutorialManager::Running();
    if (!tutorial || tutorial->StepName() == TutorialManager::showRules) {
        if (engine::Animator* arms = CurrentArms()) arms->SetBool("Clipboard", true);
        if (btnID) btnID->Select(false);
        if (btnRequirements) btnRequirements->Select(true);
        // Hands the lesson on to the ID button, so a second press here is ignored until the
        // tutorial is over or points here again.
        if (tutorial) tutorial->HideRulesAndShowID();
    }
    if (TutorialFakeIdManager* fake = TutorialFakeIdManager::tutorialInstance;
        fake && fake == GameManager::instance && !SaveManager::WasTutorialFakeIDPlayed())
        fake->SetSwipeLeft(false);
}

void UIManager::LockRequirements() {
    if (requirementsButton) requirementsButton->interactable = false;
    // Turns back to the ID card as well, so the rule board is not left up with its button
    // disabled.
    OnClickID();
}

void UIManager::UnlockRequirements() {
    if (requirementsButton) requirementsButton->interactable = true;
}

void UIManager::InitProgress(int limit) {
    if (progressBar) {
        // The maximum set here is what SetProgress divides into thirds to choose a colour, so it
        // has to be set before progress is shown.
        progressBar->SetValue(0);
        progressBar->SetMaxValue(static_cast<float>(limit));
    }
    if (progressFill && !sliderColors.empty()) progressFill->color = sliderColors[0];
}

void UIManager::SetProgress(int value) {
    if (!progressBar) return;
    progressBar->SetValue(static_cast<float>(value));
    if (!progressFill || sliderColors.size() < 3) return;
    // A bar without a maximum (a shift with nothing to win) stays in the first colour rather than
    // dividing by zero.
    float third =
        progressBar->maxValue() > 0 ? static_cast<float>(value) / (progressBar->maxValue() / 3.f) : 0.f;
    // With a maximum of 6, a value of 1 gives 0.5 and colour 0, 3 gives 1.5 and colour 1, and 4
    // gives 2 and colour 2. A full bar gives 3, which the clamp brings back to 2, the last of the
    // three colours.
    int index = static_cast<int>(std::clamp(third, 0.f, 2.f));
    progressFill->color = sliderColors[static_cast<size_t>(index)];
}

void UIManager::ResetFooter() {
    if (footer) footer->SetActive(true);
}

void UIManager::ChangeFadeColor(engine::Color c) {
    // Only red, green and blue are taken from c. Alpha is written as 0, so setting the colour does
    // not itself cover the screen.
    if (fadeImage) fadeImage->color = {c.r, c.g, c.b, 0.f};
}

std::string UIManager::GetTime(int t) {
    switch (t) {
    case 1:
        return "09:00 " + engine::Localization::Get("PM");
    case 2:
        return "12:00 " + engine::Localization::Get("AM");
    // Both 3 and 4 show the same hour, and a number outside 1 to 4 gives an empty string, which
    // leaves the clock label blank.
    case 3:
    case 4:
        return "03:00 " + engine::Localization::Get("AM");
    default:
        return {};
    }
}

void UIManager::SetLevelName(int day, int t) {
    const std::string title = engine::Localization::Get("DAY") + " " + std::to_string(day);
    const std::string clock = GetTime(t);
    if (levelDay) levelDay->text = title;
    if (levelTime) levelTime->text = clock;
    if (levelNumber) {
        const LevelSelection* list = LevelSelection::Instance();
        const Level* current = list ? list->GetCurrentLevel() : nullptr;
        // Without a current level the label is emptied, so the number of an earlier level does not
        // stay up.
        levelNumber->text = current
                                ? engine::Localization::Get("LEVEL") + " " + std::to_string(current->levelNo)
                                : std::string{};
    }
    if (rulesWindow) {
        // The rules window repeats the day and time, so both places are set from the same strings
        // and cannot disagree.
        if (rulesWindow->txtLevelDay) rulesWindow->txtLevelDay->text = title;
        if (rulesWindow->txtLevelTime) rulesWindow->txtLevelTime->text = clock;
    }
}

void UIManager::SetFade(bool on) {
    if (!fade) return;
    // The fade's object sleeps while nothing covers the screen; its animation only runs while it is on.
    fade->gameObject()->SetActive(true);
    // True leads to the "Fade" state and false to "FadeOut", the two names the routines pass to
    // FadeReached. The call itself returns at once, so a caller that needs the screen covered has
    // to wait.
    fade->SetBool("Fade", on);
}
