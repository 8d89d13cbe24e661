#pragma once

#include "game/util/SingleInstance.h"

#include "engine/math/Color.h"
#include "engine/routine/Routine.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
class Animator;
class Component;
class Button;
class GameObject;
class Image;
class Slider;
class Text;
} // namespace engine

class FadeButton;
class GameManager;
class GameplayVisualAid;
class GDPRWindow;
class Id;
class Level;
class PhoneViewUI;
class SettingsWindow;
class Requirements;
class RulesWindow;
class ScoreWindow;
class SettingsWindow;
class StarPreview;

/// The screen flow: holds every screen of the main scene and moves the player between them — the home
/// screen (the bouncer on the sofa in his room), the phone view with the day's job, the club view before a
/// shift, the gameplay screens, the results, the pause window — with the full-screen fade between them and
/// the music of each.
class UIManager : public SingleInstance<UIManager> {
public:
    /// Set at the first home screen of the run; every later one fades to black first.
    static inline bool initialized = false;
    /// The developer menu and keys (`--dev`): never in a player's game.
    static inline bool developerMode = false;

    engine::GameObject* mainMenu = nullptr;         ///< the world of the home screen
    engine::GameObject* mainMenuCanvas = nullptr;   ///< the home screen's menu
    engine::GameObject* bouncerNightClub = nullptr; ///< the club view
    engine::GameObject* bouncerJobOffer = nullptr;  ///< the phone view's bouncer
    engine::GameObject* bouncerSofa = nullptr;      ///< the bouncer on the sofa of the home screen
    /// The room of the home screen; its decorations are built into it.
    engine::GameObject* roomDecorations = nullptr;
    engine::GameObject* consentRoot = nullptr;
    engine::GameObject* bonusCanvas = nullptr;
    engine::GameObject* pauseWindow = nullptr;   ///< resume, home and settings over a frozen shift
    engine::GameObject* developerMenu = nullptr; ///< shown on the home screen under `--dev` only
    engine::Animator* moneyCounter = nullptr;    ///< the home screen's money counter (bool "Enter")
    engine::Animator* starCounterMain = nullptr; ///< the home screen's star counter (bool "Enter")
    engine::Text* playLevel = nullptr;           ///< the play control's label: the next day
    engine::Button* gameplaySkip = nullptr;      ///< the HUD's skip-level control
    PhoneViewUI* phoneView = nullptr;
    SettingsWindow* settings = nullptr;
    GDPRWindow* gdprWindow = nullptr;
    ScoreWindow* scoreWindowBonus = nullptr;
    /// The level the phone view and the club are being prepared for.
    Level* level = nullptr;
    /// The day index (a level's day - 1) of the job offer in preparation.
    int d = 0;
    /// Whether the club or home is waiting on its fades: the flow is between screens.
    bool inTransition = false;

    engine::Animator* fade = nullptr; ///< bool "Fade", states "Fade" and "FadeOut"
    engine::Image* fadeImage = nullptr;
    engine::GameObject* gameplayCanvas = nullptr;
    engine::GameObject* footer = nullptr; ///< child 3 of the gameplay canvas
    engine::Text* levelDay = nullptr;     ///< the HUD's night title
    engine::Text* levelTime = nullptr;    ///< the HUD's clock
    engine::Text* levelNumber = nullptr;  ///< the HUD's "LEVEL" and the current level's number
    ScoreWindow* scoreWindow = nullptr;
    StarPreview* starPreview = nullptr;
    RulesWindow* rulesWindow = nullptr;
    Id* id = nullptr;                  ///< the male bouncer's ID card
    Id* idFemale = nullptr;            ///< the female bouncer's ID card
    Requirements* req = nullptr;       ///< the male bouncer's rule board
    Requirements* reqFemale = nullptr; ///< the female bouncer's rule board
    GameplayVisualAid* visualAid = nullptr;

    engine::Slider* progressBar = nullptr;
    engine::Image* progressFill = nullptr;
    /// Fill colours of the bar's thirds: below a third of the maximum, up to two thirds, above.
    std::vector<engine::Color> sliderColors{
        {1.f, 0.f, 0.47f, 1.f}, {1.f, 0.8f, 0.f, 1.f}, {0.f, 0.85f, 0.4f, 1.f}};
    engine::Button* requirementsButton = nullptr; ///< the rule-board button that `LockRequirements` disables
    FadeButton* btnID = nullptr;                  ///< the ID button's look: selected while the card is up
    FadeButton* btnRequirements = nullptr; ///< the rule-board button's look: selected while the board is up

    // The home screen's windows.
    engine::GameObject* tutorialHomeCanvas = nullptr; ///< the home tutorial
    engine::GameObject* lookWindow = nullptr;         ///< the bouncer's look window
    engine::GameObject* lookScreen = nullptr;         ///< the look window's manager, up with the home screen
    engine::GameObject* bouncerOnSofa = nullptr;      ///< the bouncer the look window pictures
    int defaultLayer = 0;                             ///< the sofa bouncer's layer in the room
    int renderTextureLayer = 5;                       ///< its layer while the look window pictures it
    /// The decoration confirmation: child 1 the panel; in the panel child 2 the free-by-video marker,
    /// child 3's child 0 the price text, child 5 the buy button.
    engine::GameObject* confirmationCanvas = nullptr;

    /// Opens the home screen (the end of the splash, the phone view closed, the day over, Home from the
    /// results or the pause window). The screen stays covered until the consent question is settled.
    void ShowMain();
    engine::Routine WaitforMain();
    /// Opens the club view and, after its fades, starts `level` (tutorial: the first run, no fade-in and
    /// no HUD controls).
    void ShowNightClubBouncer(bool tutorial);
    engine::Routine WaitBouncer(bool tutorial);
    /// The day's job offer, or straight to the club when the day's job was taken already; -1 is the
    /// next level's day (the home screen's play control).
    void OpenPhoneView(int day);
    engine::Routine WaitPhoneView(int day);
    /// Back from the phone view to the home screen.
    void HidePhoneView();
    engine::Routine WaitHidePhoneView();
    /// Reports the start of the first tutorial shift.
    void StartTutorial();
    /// Labels the play control and the phone view with the next day.
    void ShowPlayLevel();
    void HideMain();
    void HideMainScreen();
    void ShowMainScreen();
    /// Shows the gameplay screen of a regular shift: the home world and the results go, the star preview
    /// restarts.
    void ShowGameplay();
    void HideGameplay();
    /// Shows the door's four controls (ID, rule board, hint, pause), which the first run's club hides.
    void ShowDoorControls();
    void ShowBonusGameplay();
    void HideBonusGameplay();
    /// Opens the results window at the end of a regular shift.
    void ShowGameOver();
    void ShowGameOverBonus();
    void HideGameOver();
    void HideGameOverBonus();
    void Deactivate(engine::GameObject* o);
    void SetBonusLevelName();
    void SetTextXRay();

    /// The pause window over a shift: game time stops and the door takes no decision until Resume.
    void Pause();
    void Resume();
    /// Leaves the paused shift for the home screen; the shift's result is not kept.
    void PauseHome();
    /// The settings window from the pause window; closing it comes back to the pause.
    void PauseSettings();
    bool IsPaused() const;
    /// Escape: opens the pause window during a shift, closes it when it is open.
    void TogglePause();

    /// Developer operation: unlocks every look, level and decoration and restarts at the home screen.
    void UnlockAll();
    /// Developer operation: the next finished shift is followed by the bonus level.
    void SetBonusLevel();

    /// Names a screen for the state dump. The screen named last that is active is the one on top, so a
    /// window over another is named after the one below it.
    void NameScreen(std::string name, engine::GameObject* root);
    /// The name of the screen on top: "home", "phone", "club", "gameplay", "results", "pause", ... and
    /// "splash" while the screen is covered before the first one.
    std::string ScreenName() const;
    /// Hides the ID card and both rule boards.
    void HideIDReq();
    /// The door view's ID button: the bouncer holds up the card.
    void OnClickID();
    /// The door view's rule-board button: the bouncer holds up the clipboard.
    void OnClickRequirements();
    /// Disables the rule-board button and shows the ID (a fake ID must be seen on the card).
    void LockRequirements();
    void UnlockRequirements();
    /// Bar value 0, the first fill colour, bar maximum `limit`.
    void InitProgress(int limit);
    /// Bar value `value`, coloured by the third of the maximum it reaches.
    void SetProgress(int value);
    /// The level title: "DAY" and the night on the HUD and the rules window, and the clock of the time of
    /// night (`t` a `Level::LEVELTIME` value).
    void SetLevelName(int day, int t);
    /// The clock text of a time of night ("09:00 PM"; the inside night is at 3 am); empty for any other.
    static std::string GetTime(int t);
    /// Shows the gameplay footer.
    void ResetFooter();
    /// Opens the look window, which pictures the sofa bouncer.
    void OpenLookView();
    void CloseLookView();
    /// A decoration of the shop was tapped: an owned one is shown at once; for another the room previews
    /// it and the confirmation offers it free by video (the first of its group) or for its price.
    void ShowConfirmation(int item);
    /// Closes the confirmation and gives the shop back; the group shows its equipped item again.
    void HideConfirmation(bool purchased);
    /// The fade image's colour with its alpha at 0 (the fade animation drives the alpha).
    void ChangeFadeColor(engine::Color c);
    /// Raises (`true`) or clears the screen fade.
    void SetFade(bool on);

protected:
    void Awake() override;
    void Update() override;

public:
    /// The music of a screen: clip 0 at home, a level's time of night (1 to 4) at the club and in its shift.
    void PlayMusic(int clip);

private:
    void SetHudControls(bool active);
    bool FadeReached(const char* state) const;
    std::vector<std::pair<std::string, engine::GameObject*>> screens_;
    float pausedTimeScale_ = 1;
    mutable std::string lastScreen_ = "splash";

public:
    // ---- The door's events: the fight's tap screen and the bribe screen (UIManagerDoorEvents.cpp). ----
    engine::GameObject* fightCanvas = nullptr;  ///< the tap screen
    engine::Component* fightInput = nullptr;    ///< the tap screen's raycaster: its input switch
    engine::Slider* fightSlider = nullptr;      ///< taps so far
    engine::GameObject* fightMessage = nullptr; ///< shown as the fight ends; its animator has "Boing"
    /// The countdown: "FightCounterBlink" on layer 0 for every second, "FightCounterFail" on layer 1;
    /// child 0 holds its text.
    engine::Animator* fightCanvasCounter = nullptr;
    engine::GameObject* bouncer = nullptr;       ///< the male bouncer's hands
    engine::GameObject* bouncerFemale = nullptr; ///< the female bouncer's arms (their parent shows them)
    GameManager* currentFightGame = nullptr;
    bool fightEnded = true;
    engine::RoutineHandle fightCounter;
    int fightCounterTime = 0; ///< seconds left on the countdown
    engine::RoutineHandle hideFightCanvas;
    /// 1: a fight shows its countdown (a remote variable).
    static inline int fightSceneCounter = 1;
    engine::GameObject* bribeCanvas = nullptr; ///< the bribe screen: take the money or refuse
    GameManager* bribeManager = nullptr;

    /// Opens the tap screen of a fight that needs `maxTaps` taps; with `fightSceneCounter` 1 a 5 s
    /// countdown runs.
    void ShowFightCanvas(float maxTaps, GameManager* manager);
    /// One tap on the fight: a shake, and the fight is broken up at the last tap needed.
    void FightTap();
    engine::Routine FightCanvasCounter(float startTime);
    engine::Routine FightCanvasFailMessage();
    engine::Routine HideFightCanvas();
    /// The countdown is on screen.
    bool FightCountdownShown() const;
    void ShowBribeCanvas(GameManager* manager);
    void HideBribeCanvas();
    /// The bribe screen's two buttons.
    void OnBribe(bool isYes);
    /// Closes both screens at once, for a shift that starts while one is up.
    void CloseDoorEvents();

private:
    void ShowFightCounter();
    void HideBouncers();
    void SetGameplayExit(bool exit);
};
