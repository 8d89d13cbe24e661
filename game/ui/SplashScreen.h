#pragma once

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/signal/Signal.h"

class GDPRWindow;
class LevelSelection;
class UIManager;

/// The splash animation's state in the main scene. It builds the level list once, on the first frame
/// after 0.2 s; when the splash ends it opens the home screen through the consent check, or on a first
/// launch (no bouncer gender chosen yet) leaves the screen to the gender choice.
class SplashScreen : public engine::StateMachineBehaviour {
public:
    /// The name the behaviour is registered under for controllers.
    static constexpr const char* kName = "SplashScreen";

    UIManager* uiManager = nullptr;           ///< found on exit
    LevelSelection* levelSelection = nullptr; ///< found during the state
    float timer = 0;                          ///< seconds in the state
    int counter = 0;                          ///< how many times the level list was built

    /// Raised when a first launch's splash ends: the scene's gender choice comes on screen. The object
    /// tagged "GenderChoice" carries the scene's answer to it.
    static inline engine::Signal<> genderChoiceNeeded;

    /// Whether the bouncer's gender was ever chosen ("UnlockedGender" + 0 or + 1 saved), or there is nothing
    /// to ask: a save from before genders existed (the door tutorial played; the look screen makes that
    /// bouncer a man) or a scene without a gender choice.
    static bool GenderChosen();
    /// The rest of a launch once the bouncer has a gender: the consent steps (`StartConsent`) and the
    /// screen flow opening the home screen (or the first shift). The splash calls it when the gender is
    /// known; the first gender choice calls it when it is made.
    static void ContinueLaunch();
    /// The consent steps of every launch, taken as the splash hands over to the home screen (and by a
    /// launch that has no splash): a player who declined analytics or advertising and may be in a consent
    /// country, or whose country is not known yet, is asked again; then the consent window's load routine
    /// starts on `window`, which puts the question once the country is known.
    static void StartConsent(GDPRWindow* window);

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                       int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
};
