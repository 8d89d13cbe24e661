#pragma once

#include "engine/anim/StateMachineBehaviour.h"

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

    /// Whether the bouncer's gender was ever chosen ("UnlockedGender" + 0 or + 1 saved), or there is no
    /// gender choice in the scene to make.
    static bool GenderChosen();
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
