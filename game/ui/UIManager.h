#pragma once

#include "game/util/SingleInstance.h"

#include "engine/math/Color.h"
#include "engine/routine/Routine.h"

#include <string>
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

class GameManager;
class GameplayVisualAid;
class Id;
class Requirements;
class RulesWindow;
class ScoreWindow;
class StarPreview;

/// The screen flow. Only what a shift at the door calls exists so far: the gameplay screen, the progress
/// bar, the rule boards and their lock, the results window and the fade; the home screen, the club view
/// and the other screens come with the screen flow.
class UIManager : public SingleInstance<UIManager> {
public:
    engine::Animator* fade = nullptr; ///< bool "Fade", states "Fade" and "FadeOut"
    engine::Image* fadeImage = nullptr;
    engine::GameObject* gameplayCanvas = nullptr;
    engine::GameObject* footer = nullptr; ///< child 3 of the gameplay canvas
    engine::Text* levelDay = nullptr;     ///< the HUD's night title
    engine::Text* levelTime = nullptr;    ///< the HUD's clock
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

    /// Shows the gameplay screen of a regular shift: the results window goes, the star preview restarts.
    void ShowGameplay();
    void HideGameplay();
    /// Opens the results window at the end of a regular shift.
    void ShowGameOver();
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
    /// The fade image's colour with its alpha at 0 (the fade animation drives the alpha).
    void ChangeFadeColor(engine::Color c);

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
