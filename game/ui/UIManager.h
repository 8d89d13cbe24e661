#pragma once

#include "game/util/SingleInstance.h"

#include "engine/math/Color.h"
#include "engine/routine/Routine.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Slider;
class Text;
} // namespace engine

class FadeButton;
class GameplayVisualAid;
class Id;
class Level;
class PhoneViewUI;
class SettingsWindow;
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
    engine::Text* levelNumber = nullptr;  ///< the HUD's "LEVEL" and the current level's number
    ScoreWindow* scoreWindow = nullptr;
    ScoreWindow* scoreWindowBonus = nullptr; ///< the bonus level's results, opened on its earnings page
    StarPreview* starPreview = nullptr;
    RulesWindow* rulesWindow = nullptr;
    Id* id = nullptr;                  ///< the male bouncer's ID card
    Id* idFemale = nullptr;            ///< the female bouncer's ID card
    Requirements* req = nullptr;       ///< the male bouncer's rule board
    Requirements* reqFemale = nullptr; ///< the female bouncer's rule board
    GameplayVisualAid* visualAid = nullptr;
    engine::RoutineHandle hideFightCanvas;
    /// 1: a fight shows its countdown (a remote variable).
    static inline int fightSceneCounter = 1;

    engine::Slider* progressBar = nullptr;
    engine::Image* progressFill = nullptr;
    /// Fill colours of the bar's thirds: below a third of the maximum, up to two thirds, above.
    std::vector<engine::Color> sliderColors{
        {1.f, 0.f, 0.47f, 1.f}, {1.f, 0.8f, 0.f, 1.f}, {0.f, 0.85f, 0.4f, 1.f}};
    engine::Button* requirementsButton = nullptr; ///< the rule-board button that `LockRequirements` disables
    FadeButton* btnID = nullptr;           ///< the ID button's look: selected while the card is up
    FadeButton* btnRequirements = nullptr; ///< the rule-board button's look: selected while the board is up

    // The home screen's windows.
    engine::GameObject* tutorialHomeCanvas = nullptr; ///< the home tutorial
    engine::GameObject* lookWindow = nullptr;         ///< the bouncer's look window
    engine::GameObject* bouncerOnSofa = nullptr;      ///< the bouncer the look window pictures
    int defaultLayer = 0;                             ///< the sofa bouncer's layer in the room
    int renderTextureLayer = 5;                       ///< its layer while the look window pictures it
    /// The decoration confirmation: child 1 the panel; in the panel child 2 the free-by-video marker,
    /// child 3's child 0 the price text, child 5 the buy button.
    engine::GameObject* confirmationCanvas = nullptr;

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

    // --- the day's start: phone view, job and club -------------------------------------------------
    // Until the home screen, the club view and the level flow are joined here, these open the phone
    // for the next day and start the day's level once a job is taken.
    PhoneViewUI* phoneView = nullptr;
    SettingsWindow* settings = nullptr;
    engine::GameObject* bouncerJobOffer = nullptr; ///< the phone view's scene
    Level* level = nullptr;                        ///< the level the phone and the club prepare
    int d = 0;                                     ///< day index (levelDay - 1) of the job in preparation

    /// Opens the home screen; for now that is the next day's phone (or its level, job taken).
    void ShowMain();
    /// The day's job offers, or straight on to the level when the day's job was taken (-1: the next
    /// level's day).
    void OpenPhoneView(int day);
    void HidePhoneView();
    /// Saves the job in force for the day if none is, then starts the level after the fades.
    void ShowNightClubBouncer(bool tutorial);

    /// Raises (`true`) or clears the screen fade.
    void SetFade(bool on);

private:
    engine::Routine WaitPhoneView(int day);
    engine::Routine WaitHidePhoneView();
    engine::Routine WaitBouncer(bool tutorial);
    engine::Routine WaitFade(const char* state);
};
